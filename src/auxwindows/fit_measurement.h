// SPDX-License-Identifier: GPL-3.0-or-later
// What the fit panel's model is compared with: the measured points, a
// resistivity measured beside Hall points (of the same file) and the
// window's transport model.
//
// A measured resistivity, and a measured Hall coefficient while the window
// computes transport with the two-carrier formula, are compared with the
// transport model (TransportModel); a density, and a Hall coefficient read
// as one, with the carrier model.
#pragma once

#include "model/measured_table.h"
#include "model/transport_fit.h"

#include <QString>

#include <optional>
#include <vector>

class FitMeasurement {
  public:
    // The measured points; an empty series: none.
    const duva::MeasuredSeries& Points() const { return points_; }
    void SetPoints(const duva::MeasuredSeries& series) { points_ = series; }
    // The resistivity beside the Hall points (rho in Ohm cm in `density`).
    const duva::MeasuredSeries& Resistivity() const { return resistivity_; }
    void SetResistivity(const duva::MeasuredSeries& series) { resistivity_ = series; }

    // The window's transport values, or none with `problem` saying why
    // they cannot be used; `twoCarrierHall`: a Hall coefficient is compared
    // with the two-carrier formula rather than as a carrier density.
    void SetTransport(std::optional<duva::TransportParameters> parameters, bool twoCarrierHall,
                      const QString& problem);
    const std::optional<duva::TransportParameters>& Transport() const { return transport_; }
    const QString& TransportProblem() const { return transportProblem_; }

    // The transport quantity the points are compared with; none for a
    // density (and a Hall coefficient read as one) and without points.
    std::optional<duva::TransportQuantity> TransportModel() const;
    // Hall points compared with the transport model, and a resistivity
    // beside them: the two can be fitted together.
    bool JointPossible() const;

    // The lowest and highest temperature of the points, K; false without.
    bool Span(double& low, double& high) const;
    // The points of [low, high] as the fit compares them. The model's Hall
    // density has the Hall factor of `transport`, the values the model
    // uses: Hall points compared with the transport model are read with the
    // same factor, so that the fit compares the R_H themselves.
    std::vector<duva::MeasuredPoint>
    PointsInRange(double low, double high,
                  const std::optional<duva::TransportParameters>& transport) const;
    std::vector<duva::MeasuredPoint> ResistivityInRange(double low, double high) const;

  private:
    duva::MeasuredSeries points_;
    duva::MeasuredSeries resistivity_;
    std::optional<duva::TransportParameters> transport_;
    bool twoCarrierHall_ = false;
    QString transportProblem_;
};
