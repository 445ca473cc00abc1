// SPDX-License-Identifier: GPL-3.0-or-later
// The neutrality search's passes in checked arithmetic, with the charge
// densities supplied by the caller. WalkToNeutrality makes exactly the
// passes of SolveNeutrality (see neutrality.h); `evaluate(fermiLevel)`
// returns the four densities at a trial level. SolveNeutrality makes the
// same passes in plain arithmetic first and falls back on CheckedPass.
#pragma once

#include "model/neutrality.h"

namespace duva {

enum class PassEnd { Continue, Stop };

// Steps 5 to 8 of a pass: the new step and ratio from the imbalance of `c`.
inline PassEnd CheckedBalance(const ChargeDensities& c, double halfGap, NeutralityState& s) {
    using namespace checked;
    const double positive = add(c.ionisedDonors, c.holes);
    const double negative = add(c.electrons, c.ionisedAcceptors);
    if (positive == negative)
        return PassEnd::Stop;
    if (positive > negative) {
        s.step = div(halfGap, s.iteration);
        s.ratio = negative == 0.0 ? kZeroSumRatio : div(positive, negative);
    } else {
        s.step = -div(halfGap, s.iteration);
        s.ratio = positive == 0.0 ? kZeroSumRatio : div(negative, positive);
    }
    return s.ratio >= kRatioThreshold ? PassEnd::Continue : PassEnd::Stop;
}

// One whole pass: may throw, leaving `s` as far as the pass had got.
template <class Evaluate>
PassEnd CheckedPass(Evaluate&& evaluate, double halfGap, NeutralityState& s, ChargeDensities& c) {
    s.iteration = s.iteration + 1.0;
    s.fermiLevel = checked::add(s.fermiLevel, s.step);
    c = evaluate(s.fermiLevel);
    if (s.iteration >= kPassCap)
        return PassEnd::Stop;
    return CheckedBalance(c, halfGap, s);
}

// (Eg + Ev) / 2, the numerator of every step.
inline double HalfGap(const BandState& band) {
    return checked::div(checked::add(band.bandGap, kValenceEdge), 2.0);
}

template <class Evaluate>
ChargeDensities WalkToNeutrality(const BandState& band, NeutralityState& s, Evaluate evaluate) {
    const double halfGap = HalfGap(band);
    ChargeDensities c;
    while (CheckedPass(evaluate, halfGap, s, c) == PassEnd::Continue) {
    }
    return c;
}

} // namespace duva
