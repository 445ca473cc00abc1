// The neutrality search's walk with the charge densities supplied by the
// caller. It makes exactly the passes of SolveNeutrality (see neutrality.h);
// `evaluate(fermiLevel)` returns the four densities at a trial level.
#pragma once

#include "model/neutrality.h"

namespace duva {

template <class Evaluate>
ChargeDensities WalkToNeutrality(const BandState& band, NeutralityState& s, Evaluate evaluate) {
    using namespace checked;
    const double halfGap = div(add(band.bandGap, kValenceEdge), 2.0);
    for (;;) {
        s.iteration = s.iteration + 1.0;
        s.fermiLevel = add(s.fermiLevel, s.step);
        const ChargeDensities c = evaluate(s.fermiLevel);
        if (s.iteration >= kPassCap)
            return c;
        const double positive = add(c.ionisedDonors, c.holes);
        const double negative = add(c.electrons, c.ionisedAcceptors);
        if (positive == negative)
            return c;
        if (positive > negative) {
            s.step = div(halfGap, s.iteration);
            s.ratio = negative == 0.0 ? kZeroSumRatio : div(positive, negative);
        } else {
            s.step = -div(halfGap, s.iteration);
            s.ratio = positive == 0.0 ? kZeroSumRatio : div(negative, positive);
        }
        if (!(s.ratio >= kRatioThreshold))
            return c;
    }
}

} // namespace duva
