// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_model_curve.h"

#include "model/transport_fit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// rho (Ohm cm), or |R_H| (cm^3/C) where the model's R_H has the sign of
// `carrier`'s (NaN elsewhere).
double TransportCurveValue(duva::TransportQuantity quantity, duva::MeasuredQuantity carrier,
                           const duva::RunParameters& run,
                           const duva::TransportParameters& transport, double temperature) {
    const duva::TransportPoint t = duva::ModelTransport(run, transport, temperature);
    if (quantity == duva::TransportQuantity::Resistivity)
        return t.resistivity;
    const bool negative = carrier == duva::MeasuredQuantity::Electrons;
    // An R_H of the other sign, or exactly zero, becomes NaN, which Update drops as not finite;
    // the curve thus ends at a sign reversal.
    return (negative ? t.hallCoefficient < 0 : t.hallCoefficient > 0) ? std::fabs(t.hallCoefficient)
                                                                      : std::nan("");
}

} // namespace

void FitModelCurve::SetRange(double lowTemperature, double highTemperature) {
    low_ = std::min(lowTemperature, highTemperature);
    high_ = std::max(lowTemperature, highTemperature);
}

void FitModelCurve::Update(const FitMeasurement& measurement, const duva::RunParameters& run,
                           duva::MeasuredQuantity carrier,
                           const std::optional<duva::TransportParameters>& transport) {
    // The range of SetRange is the default: Span overwrites it only when there are points.
    double low = low_, high = high_;
    measurement.Span(low, high);
    x_.clear();
    y_.clear();
    // Both ends are divisors below and must be positive. The condition is written as a negated
    // "all good", so a NaN also ends here, with the curve already emptied.
    if (!(low > 0 && high > 0 && std::isfinite(low) && std::isfinite(high)))
        return;
    // Without `transport` the curve is the carrier density, whatever the measurement asks for; a
    // set `quantity` therefore also guarantees that `*transport` below is valid.
    const std::optional<duva::TransportQuantity> quantity =
        transport ? measurement.TransportModel() : std::nullopt;
    x_.reserve(kPoints);
    y_.reserve(kPoints);
    // Evenly spaced in 1000/T, from the highest temperature (smallest x).
    const double x0 = 1000 / high, x1 = 1000 / low;
    for (int i = 0; i < kPoints; ++i) {
        // With 10 to 1000 K, x runs from 1 to 100 in steps of 99/199, about 0.497; i = 0 gives
        // 1000 K and i = 199 gives 10 K.
        const double x = x0 + (x1 - x0) * i / (kPoints - 1);
        try {
            const double y =
                quantity ? TransportCurveValue(*quantity, carrier, run, *transport, 1000 / x)
                         : std::exp(duva::ModelLogDensity(carrier, run, 1000 / x));
            if (std::isfinite(y)) {
                x_.push_back(x);
                y_.push_back(y);
            }
        } catch (const std::domain_error&) {
        }
        // Points at a single temperature make every x equal, so one pass is enough.
        if (x1 == x0)
            break;
    }
}

void FitModelCurve::Resistivity(const duva::RunParameters& run,
                                const duva::TransportParameters& transport, QVector<double>& x,
                                QVector<double>& y) const {
    x.clear();
    y.clear();
    // Walks the x kept by the last Update, so that must have run first. A temperature the model
    // rejects or gives no positive rho for is skipped, and the result can be shorter than the
    // curve.
    for (double at : x_) {
        try {
            const double rho = duva::ModelTransport(run, transport, 1000 / at).resistivity;
            if (rho > 0 && std::isfinite(rho)) {
                x.push_back(at);
                y.push_back(rho);
            }
        } catch (const std::domain_error&) {
        }
    }
}
