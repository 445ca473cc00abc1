// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_walk.h"
#include "model/model_text.h"

#include "model/statistics.h"
#include "model/walk_balance.h"

namespace duva {

SweepError::SweepError(const std::string& what, double temperature, bool rowGrown)
    : std::runtime_error(what), temperature_(temperature), rowGrown_(rowGrown) {}

SweepWalk::SweepWalk(const RunParameters& parameters)
    : parameters_(parameters), temperature_(parameters.sweep.startTemperature) {}

std::optional<PointResult> SweepWalk::Next() {
    if (finished_)
        return std::nullopt;
    ClearUpperVectorState();
    if (!pendingError_.empty()) {
        // The previous point was delivered; the step after it failed.
        finished_ = true;
        throw SweepError(pendingError_, temperature_, false);
    }
    if (!(temperature_ <= parameters_.sweep.endTemperature)) {
        finished_ = true;
        return std::nullopt;
    }
    const double t = temperature_;
    bool rowGrown = false;
    PointResult p;
    try {
        BandState band;
        band.temperature = t;
        band.conductionDensity = ConductionDensity(t, parameters_.material);
        band.valenceDensity = ValenceDensity(t, parameters_.material);
        // The report table grows by this point's row before the search.
        rowGrown = true;
        solver_.iteration = 1.0;
        band.bandGap = BandGap(t, parameters_.material);
        const ChargeDensities c = SolveNeutralityWith(
            parameters_.statistics, t, band, parameters_.doping, solver_, TrialOverflow::Dominates);
        p = {t, c.electrons, c.holes, solver_.fermiLevel, band.bandGap, ChargeBalance(c)};
    } catch (const ArithmeticError& e) {
        finished_ = true;
        throw SweepError(e.what(), t, rowGrown);
    }
    try {
        const double nextT = checked::add(t, parameters_.sweep.temperatureStep);
        if (nextT > t)
            temperature_ = nextT;
        else
            pendingError_ = ModelText::Tr("変化幅が小さ過ぎて温度が上がりません");
    } catch (const ArithmeticError& e) {
        pendingError_ = e.what();
    }
    // The walk's own state carries on to the next temperature as it is.
    return ApplyFinish(p, parameters_);
}

EndpointResults SolveEndpoints(const RunParameters& parameters, NeutralityState& state,
                               double* current) {
    ClearUpperVectorState();
    EndpointResults r;
    const double t1 = parameters.sweep.startTemperature;
    if (current)
        *current = t1;
    BandState band = EvaluateBandState(t1, parameters.material);
    state.iteration = 1.0;
    state.fermiLevel = checked::div(checked::add(band.bandGap, kValenceEdge), 2.0);
    ChargeDensities c = SolveNeutralityWith(parameters.statistics, t1, band, parameters.doping,
                                            state, TrialOverflow::Dominates);
    r.start = ApplyFinish(
        {t1, c.electrons, c.holes, state.fermiLevel, band.bandGap, ChargeBalance(c)}, parameters);

    const double t2 = parameters.sweep.endTemperature;
    if (current)
        *current = t2;
    band = EvaluateBandState(t2, parameters.material);
    state.fermiLevel = checked::div(checked::add(band.bandGap, kValenceEdge), 2.0);
    c = SolveNeutralityWith(parameters.statistics, t2, band, parameters.doping, state,
                            TrialOverflow::Dominates);
    r.end = ApplyFinish(
        {t2, c.electrons, c.holes, state.fermiLevel, band.bandGap, ChargeBalance(c)}, parameters);
    return r;
}

} // namespace duva
