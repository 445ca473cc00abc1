// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fit_start.h"

#include "model/activation_energy.h"
#include "model/statistics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace duva {
namespace {

struct Sample {
    double temperature;
    double density;
};

// The slope reading of samples [first, last); none with too few.
std::optional<ActivationReading> Reading(const std::vector<Sample>& s, std::size_t first,
                                         std::size_t last) {
    std::vector<double> ts, ys;
    for (std::size_t i = first; i < last && i < s.size(); ++i) {
        ts.push_back(s[i].temperature);
        ys.push_back(s[i].density);
    }
    try {
        return ReadActivation(ts, ys);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool IsLevel(FitParameter p) {
    return p == FitParameter::DonorLevel || p == FitParameter::AcceptorLevel;
}

// Better: converged before anything else, then the lower chi2.
bool Better(const FitResult& a, const FitResult& b) {
    const bool aConverged = a.status == FitResult::Status::Converged;
    const bool bConverged = b.status == FitResult::Status::Converged;
    if (aConverged != bConverged)
        return aConverged;
    const bool aUsable = a.status != FitResult::Status::Failed && std::isfinite(a.chi2);
    const bool bUsable = b.status != FitResult::Status::Failed && std::isfinite(b.chi2);
    if (aUsable != bUsable)
        return aUsable;
    return aUsable && a.chi2 < b.chi2;
}

} // namespace

std::optional<StartEstimate> EstimateStart(const RunParameters& run,
                                           const std::vector<MeasuredPoint>& points,
                                           MeasuredQuantity carrier) {
    std::vector<MeasuredPoint> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.temperature < b.temperature; });
    StartEstimate estimate;
    estimate.start = run;
    estimate.carrier = carrier;
    int sign = 0; // the majority's sign of R_H; 0 for densities
    for (const MeasuredPoint& p : sorted)
        if (p.hallCoefficient != 0) {
            sign = p.hallCoefficient > 0 ? 1 : -1;
            estimate.carrier = sign > 0 ? MeasuredQuantity::Holes : MeasuredQuantity::Electrons;
            break;
        }
    std::vector<Sample> s;
    bool reversal = false;
    for (const MeasuredPoint& p : sorted) {
        if (sign != 0 && p.hallCoefficient * sign < 0) {
            reversal = true; // past it, n_H is no density
            break;
        }
        if (p.temperature > 0 && p.density > 0 && std::isfinite(p.density))
            s.push_back({p.temperature, p.density});
    }
    if (s.size() < 2)
        return std::nullopt;

    // The plateau: the smallest local slope, over a window of neighbours.
    const std::size_t half = std::max<std::size_t>(1, s.size() / 10);
    std::size_t plateau = 0;
    double flattest = INFINITY;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t first = i >= half ? i - half : 0;
        const std::size_t last = std::min(s.size(), i + half + 1);
        const std::optional<ActivationReading> r = Reading(s, first, last);
        if (r && std::fabs(r->energy) < flattest) {
            flattest = std::fabs(r->energy);
            plateau = i;
        }
    }
    estimate.plateau = s[plateau].density;
    // A plateau no fit could reach gives no start.
    const FitBounds range = FitParameterBounds(FitParameter::DonorDensity, run);
    if (!(estimate.plateau > range.low && estimate.plateau < range.high))
        return std::nullopt;

    // Freeze-out below the plateau, intrinsic range above it.
    std::size_t frozen = 0;
    while (frozen < plateau && s[frozen].density < 0.5 * estimate.plateau)
        ++frozen;
    if (frozen >= 2)
        if (const auto r = Reading(s, 0, frozen); r && r->uncompensatedDonor > 0)
            estimate.level = r->uncompensatedDonor;
    std::size_t intrinsic = s.size();
    while (intrinsic > plateau + 1 && s[intrinsic - 1].density > 2 * estimate.plateau)
        --intrinsic;
    // Towards a reversal n_H diverges: no intrinsic slope there.
    if (!reversal && s.size() - intrinsic >= 2)
        if (const auto r = Reading(s, intrinsic, s.size()); r && r->intrinsicGap > 0)
            estimate.gap = r->intrinsicGap;

    DopingParameters& d = estimate.start.doping;
    const bool electrons = estimate.carrier == MeasuredQuantity::Electrons;
    (electrons ? d.donorDensity : d.acceptorDensity) = estimate.plateau;
    (electrons ? d.acceptorDensity : d.donorDensity) = 0;
    double& level = electrons ? d.donorLevel : d.acceptorLevel;
    if (estimate.level && *estimate.level < run.material.gapAtZero / 2)
        level = *estimate.level;
    else if (!(level > 0 && level < run.material.gapAtZero))
        level = 0.01 * run.material.gapAtZero; // shallow: 1 % of the gap
    return estimate;
}

FitResult FitWithRestarts(const FitRequest& request, int* restarts) {
    if (restarts)
        *restarts = 0;
    FitResult best = FitDoping(request);
    // A refusal (such as a start the model cannot evaluate) is said as it
    // is, not hidden behind a fit from elsewhere.
    if (best.status == FitResult::Status::Converged || best.status == FitResult::Status::Stopped ||
        best.status == FitResult::Status::Failed)
        return best;
    int tried = 0;
    for (FitParameter parameter : request.fitted) {
        const double value = FitParameterValue(parameter, request.start, request.transport);
        const bool density = IsLogarithmicParameter(parameter);
        const double low = density ? 0.1 : IsLevel(parameter) ? 0.5 : 0.8;
        const double high = density ? 10 : IsLevel(parameter) ? 2 : 1.25;
        for (double factor : {low, high}) {
            if (tried >= kMaxRestarts)
                break;
            if (request.stop && request.stop->load(std::memory_order_relaxed))
                return best;
            const FitBounds bounds = FitParameterBounds(parameter, request.start);
            const double moved =
                std::clamp(value > 0 ? value * factor : bounds.low, bounds.low, bounds.high);
            FitRequest again = request;
            SetFitParameterValue(parameter, moved, again.start, again.transport);
            FitResult result = FitDoping(again);
            ++tried;
            if (Better(result, best))
                best = std::move(result);
        }
    }
    if (restarts)
        *restarts = tried;
    return best;
}

} // namespace duva
