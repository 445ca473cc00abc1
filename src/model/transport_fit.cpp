// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/transport_fit.h"

#include "model/exact_neutrality.h"
#include "model/teaching_aids.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace duva {

TransportPoint ModelTransport(const RunParameters& run, const TransportParameters& transport,
                              double temperature) {
    const ExactPoint point =
        SolveNeutralityExact(run.statistics, temperature, run.material, run.doping);
    const ChargeDensities c =
        EvaluateChargesWith(run.statistics, point.fermiLevel, point.band, run.doping);
    return EvaluateTransport(temperature, std::exp(point.logElectrons), std::exp(point.logHoles),
                             c.ionisedDonors, c.ionisedAcceptors,
                             run.doping.donorDensity + run.doping.acceptorDensity, transport);
}

double ModelLogTransport(TransportQuantity quantity, MeasuredQuantity carrier,
                         const RunParameters& run, const TransportParameters& transport,
                         double temperature) {
    const TransportPoint t = ModelTransport(run, transport, temperature);
    if (quantity == TransportQuantity::Resistivity)
        return std::log(t.resistivity);
    const bool negative = carrier == MeasuredQuantity::Electrons;
    if (!(negative ? t.hallCoefficient < 0 : t.hallCoefficient > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return std::log(transport.hallFactor / (kElementaryCharge * std::fabs(t.hallCoefficient)));
}

std::vector<double> HallCoefficients(const std::vector<MeasuredPoint>& points,
                                     MeasuredQuantity carrier, double hallFactor) {
    std::vector<double> r;
    r.reserve(points.size());
    const double sign = carrier == MeasuredQuantity::Electrons ? -1 : 1;
    for (const MeasuredPoint& p : points)
        r.push_back(p.hallCoefficient != 0 || !(p.density > 0)
                        ? p.hallCoefficient
                        : sign * hallFactor / (kElementaryCharge * p.density));
    return r;
}

double HallScale(const std::vector<double>& hallCoefficients) {
    std::vector<double> sizes;
    for (double r : hallCoefficients)
        if (r != 0 && std::isfinite(r))
            sizes.push_back(std::fabs(r));
    if (sizes.empty())
        return 1;
    const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return *middle / 10;
}

namespace {

// The residual of a point of a transport fit: the signed Hall residual of
// the header, or ln rho (the plain (rho - rho_model)/sigma when weighted).
struct TransportResidual {
    double scale = 1;      // s of the Hall residual
    bool weighted = false; // every point has an uncertainty

    double operator()(const RunParameters& run, const TransportParameters& transport,
                      const MeasuredPoint& point) const {
        const TransportPoint t = ModelTransport(run, transport, point.temperature);
        if (point.resistivity) {
            const double r = std::log(point.density) - std::log(t.resistivity);
            return weighted ? r * point.density / point.sigma : r;
        }
        const double model = t.hallCoefficient;
        const double r = point.hallCoefficient;
        if (weighted)
            return (r - model) / (std::fabs(r) * point.sigma / point.density);
        return std::asinh(r / scale) - std::asinh(model / scale);
    }
};

// The Hall points of `request` with their R_H; whether every one has an
// uncertainty.
bool TakeHallCoefficients(FitRequest& request) {
    const std::vector<double> measured =
        HallCoefficients(request.points, request.quantity, request.transport.hallFactor);
    bool weighted = !request.points.empty();
    for (std::size_t i = 0; i < request.points.size(); ++i) {
        request.points[i].hallCoefficient = measured[i];
        weighted = weighted && request.points[i].sigma > 0 && request.points[i].density > 0;
    }
    return weighted;
}

} // namespace

FitRequest WithTransportModel(FitRequest request, TransportQuantity quantity,
                              const TransportParameters& transport) {
    request.transport = transport;
    if (quantity == TransportQuantity::Resistivity) {
        request.logModel = [](const RunParameters& run, const TransportParameters& t,
                              double temperature) {
            return ModelLogTransport(TransportQuantity::Resistivity, MeasuredQuantity::Holes, run,
                                     t, temperature);
        };
        return request;
    }
    const bool weighted = TakeHallCoefficients(request);
    std::vector<double> measured;
    for (const MeasuredPoint& p : request.points)
        measured.push_back(p.hallCoefficient);
    request.residual = TransportResidual{HallScale(measured), weighted};
    return request;
}

FitRequest WithJointTransportModel(FitRequest request,
                                   const std::vector<MeasuredPoint>& resistivity,
                                   const TransportParameters& transport) {
    request.transport = transport;
    bool weighted = TakeHallCoefficients(request);
    std::vector<double> measured;
    for (const MeasuredPoint& p : request.points)
        measured.push_back(p.hallCoefficient);
    const double scale = HallScale(measured);
    for (MeasuredPoint p : resistivity) {
        p.resistivity = true;
        p.hallCoefficient = 0;
        weighted = weighted && p.sigma > 0 && p.density > 0;
        request.points.push_back(p);
    }
    request.residual = TransportResidual{scale, weighted};
    return request;
}

bool HasBothHallSigns(const std::vector<MeasuredPoint>& points) {
    bool negative = false, positive = false;
    for (const MeasuredPoint& p : points) {
        negative = negative || p.hallCoefficient < 0;
        positive = positive || p.hallCoefficient > 0;
    }
    return negative && positive;
}

std::optional<double> DataHallReversal(const std::vector<MeasuredPoint>& points) {
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return points[a].temperature < points[b].temperature;
    });
    int previousSign = 0;
    double previousT = 0, previousR = 0;
    for (std::size_t i : order) {
        const double r = points[i].hallCoefficient, t = points[i].temperature;
        const int sign = r > 0 ? 1 : r < 0 ? -1 : 0;
        if (sign == 0) {
            if (previousSign != 0)
                return t;
            continue;
        }
        if (previousSign != 0 && sign != previousSign)
            return previousT + (t - previousT) * previousR / (previousR - r);
        previousSign = sign;
        previousT = t;
        previousR = r;
    }
    return std::nullopt;
}

namespace {

struct ReversalProblem {
    const RunParameters* run;
    const TransportParameters* transport;
};

double HallAt(double t, void* params) {
    const auto& p = *static_cast<const ReversalProblem*>(params);
    try {
        return ModelTransport(*p.run, *p.transport, t).hallCoefficient;
    } catch (const std::domain_error&) {
        return NAN;
    }
}

} // namespace

std::optional<double> ModelHallReversal(const RunParameters& run,
                                        const TransportParameters& transport, double low,
                                        double high) {
    if (!(low > 0) || !(high > low) || !std::isfinite(high))
        return std::nullopt;
    gsl_set_error_handler_off();
    ReversalProblem problem{&run, &transport};
    constexpr int kSteps = 200;
    double previousT = low, previous = HallAt(low, &problem);
    for (int i = 1; i <= kSteps; ++i) {
        const double t = low + (high - low) * i / kSteps;
        const double r = HallAt(t, &problem);
        if (std::isfinite(previous) && std::isfinite(r) && previous != 0 &&
            (r == 0 || (r > 0) != (previous > 0))) {
            if (r == 0)
                return t;
            gsl_function f{&HallAt, &problem};
            std::unique_ptr<gsl_root_fsolver, decltype(&gsl_root_fsolver_free)> solver(
                gsl_root_fsolver_alloc(gsl_root_fsolver_brent), &gsl_root_fsolver_free);
            if (gsl_root_fsolver_set(solver.get(), &f, previousT, t) != GSL_SUCCESS)
                return std::nullopt;
            for (int k = 0; k < 100; ++k) {
                if (gsl_root_fsolver_iterate(solver.get()) != GSL_SUCCESS)
                    return std::nullopt;
                const double a = gsl_root_fsolver_x_lower(solver.get());
                const double b = gsl_root_fsolver_x_upper(solver.get());
                if (gsl_root_test_interval(a, b, 1e-6, 0) == GSL_SUCCESS)
                    return gsl_root_fsolver_root(solver.get());
            }
            return gsl_root_fsolver_root(solver.get());
        }
        previousT = t;
        previous = r;
    }
    return std::nullopt;
}

} // namespace duva
