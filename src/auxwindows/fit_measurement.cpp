// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_measurement.h"

#include <algorithm>

// Holds what a model is compared with and picks which model that is. TransportModel makes the
// choice from the quantity of the points and the two-carrier switch stored here; JointPossible and
// PointsInRange ask it again on each call, so their answers follow any new points or transport
// without a refresh. The range functions hand out copies and leave the stored series as measured.
void FitMeasurement::SetTransport(std::optional<duva::TransportParameters> parameters,
                                  bool twoCarrierHall, const QString& problem) {
    transport_ = parameters;
    twoCarrierHall_ = twoCarrierHall;
    transportProblem_ = problem;
}

std::optional<duva::TransportQuantity> FitMeasurement::TransportModel() const {
    if (points_.points.empty())
        return std::nullopt;
    if (points_.quantity == duva::QuantityKind::Resistivity)
        return duva::TransportQuantity::Resistivity;
    if (points_.quantity == duva::QuantityKind::Hall && twoCarrierHall_)
        return duva::TransportQuantity::Hall;
    return std::nullopt;
}

bool FitMeasurement::JointPossible() const {
    return !resistivity_.points.empty() && points_.quantity == duva::QuantityKind::Hall &&
           TransportModel() == duva::TransportQuantity::Hall;
}

// Without points `low` and `high` are left untouched; FitModelCurve::Update relies on this to keep
// its own range as the default.
bool FitMeasurement::Span(double& low, double& high) const {
    if (points_.points.empty())
        return false;
    low = high = points_.points.front().temperature;
    for (const duva::MeasuredPoint& p : points_.points) {
        low = std::min(low, p.temperature);
        high = std::max(high, p.temperature);
    }
    return true;
}

std::vector<duva::MeasuredPoint>
FitMeasurement::PointsInRange(double low, double high,
                              const std::optional<duva::TransportParameters>& transport) const {
    // A Hall density is proportional to the Hall factor it was read with, so the ratio of factors
    // converts it: points read with 1.0 against a model using 1.2 are multiplied by 1.2. Anything
    // else keeps a scale of 1.
    const double hallScale = TransportModel() == duva::TransportQuantity::Hall && transport
                                 ? transport->hallFactor / points_.hallFactor
                                 : 1.0;
    std::vector<duva::MeasuredPoint> points;
    for (duva::MeasuredPoint p : points_.points)
        if (p.temperature >= low && p.temperature <= high) {
            p.density *= hallScale;
            // Scaled like the density, so the relative uncertainty stays the same.
            p.sigma *= hallScale;
            points.push_back(p);
        }
    return points;
}

std::vector<duva::MeasuredPoint> FitMeasurement::ResistivityInRange(double low, double high) const {
    std::vector<duva::MeasuredPoint> points;
    for (const duva::MeasuredPoint& p : resistivity_.points)
        if (p.temperature >= low && p.temperature <= high)
            points.push_back(p);
    return points;
}
