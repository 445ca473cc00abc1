// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's model curve, which the window draws over the measured
// points: kPoints points evenly spaced in x = 1000/T, ascending, over the
// measured temperatures (or over a range given while none are open),
// solved with the exact (bracketing) solver. y is the density of the
// measured carrier in cm^-3; compared with the transport model, rho
// (Ohm cm) or |R_H| (cm^3/C) where the model's R_H has the measured sign.
// Points where the model has no finite value are left out.
#pragma once

#include "auxwindows/fit_measurement.h"
#include "model/carrier_model.h"
#include "model/transport.h"

#include <QVector>

#include <optional>

class FitModelCurve {
  public:
    static constexpr int kPoints = 200;

    // The temperatures, K, the curve spans while no points are open.
    void SetRange(double lowTemperature, double highTemperature);
    // Recomputes the curve of `run` for `measurement`'s points and carrier
    // `carrier`; with `transport`, the values of the transport model, as
    // the measurement's TransportModel.
    void Update(const FitMeasurement& measurement, const duva::RunParameters& run,
                duva::MeasuredQuantity carrier,
                const std::optional<duva::TransportParameters>& transport);

    const QVector<double>& X() const { return x_; }
    const QVector<double>& Y() const { return y_; }
    // The model's rho (Ohm cm) at the curve's x, where it has one.
    void Resistivity(const duva::RunParameters& run, const duva::TransportParameters& transport,
                     QVector<double>& x, QVector<double>& y) const;

  private:
    double low_ = 10, high_ = 1000;
    QVector<double> x_, y_;
};
