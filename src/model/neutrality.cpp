#include "model/neutrality.h"

namespace duva {

ChargeDensities SolveNeutrality(double /*temperature*/, const BandState& band,
                                const DopingParameters& d, NeutralityState& s) {
    using namespace checked;
    const double halfGap = div(add(band.bandGap, kValenceEdge), 2.0);
    for (;;) {
        s.iteration = s.iteration + 1.0;
        s.fermiLevel = add(s.fermiLevel, s.step);
        const ChargeDensities c = EvaluateCharges(s.fermiLevel, band, d);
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
