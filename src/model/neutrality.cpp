// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/neutrality.h"

#include "model/charges_unchecked.h"
#include "model/neutrality_walk.h"

#include <cmath>
#include <optional>

namespace duva {

namespace {

// Why each pass is first computed in plain arithmetic:
//
// The checked operations of the model cost two to three times the arithmetic
// they guard (a call and a few tests per operation), yet they can only fire
// when a density, a quotient or a ratio leaves the double range, which takes
// temperatures of a few kelvin. So a pass is computed first in plain double
// arithmetic, with the same operations in the same order (the model is built
// without floating-point contraction, so no multiply-add is fused), and then
// verified: if every value that a checked operation would have tested is
// finite, no checked operation could have thrown, and the plain results are
// the checked results bit for bit (a checked operation returns the plain
// result whenever it does not throw). If one of them is not finite, the pass
// is thrown away and made again from the same state with the checked
// operations, which then raise exactly the error they always raise, from the
// same place and with the same partly updated state, or, where an infinite
// value is legitimate (the exponential saturates to +inf), give the same
// result as before.
//
// The test is one sum per pass of the values in question, finite only if
// every term is, and one comparison. Testing the floating-point
// status flags (overflow, divide-by-zero, invalid) once per pass would work
// as well, but it means saving, clearing and reading the status register
// around every pass, which costs more than the sum, and it would make the
// result depend on how the library's exp reports its own flags.
//
// A different set of carrier formulas plugs in beside BoltzmannCharges with
// its own checked and plain evaluation; the search around them stays as it
// is.

// The carrier formulas the search solves: the Boltzmann densities, checked
// and plain. Another set of formulas plugs into Search with the same two
// members; one without a plain form returns NaN from Plain, and every pass is
// then made in checked arithmetic as before.
struct BoltzmannCharges {
    const BandState& band;
    const DopingParameters& doping;

    ChargeDensities Checked(double fermiLevel) const {
        return EvaluateCharges(fermiLevel, band, doping);
    }
    // A probe that is finite only where Checked would give the same values
    // without an error.
    double Plain(double fermiLevel, ChargeDensities& c) const {
        return unchecked::EvaluateBoltzmannCharges(fermiLevel, band, doping, c);
    }
};

template <class Charges>
ChargeDensities Search(const Charges& charges, const BandState& band, NeutralityState& s,
                       TrialOverflow overflow) {
    const double halfGap = HalfGap(band);
    // The state as of the last finished pass, kept in locals; `s` is brought
    // up to date before a checked pass (which may throw) and at the end.
    double fermiLevel = s.fermiLevel;
    double step = s.step;
    double iteration = s.iteration;
    double ratio = s.ratio;
    ChargeDensities c;
    for (;;) {
        // The pass in plain arithmetic, into candidates.
        const double nextIteration = iteration + 1.0;
        const double nextFermiLevel = fermiLevel + step;
        double nextStep = step;
        double nextRatio = ratio;
        double probe = charges.Plain(nextFermiLevel, c) + nextFermiLevel;
        PassEnd end = PassEnd::Stop;
        if (nextIteration < kPassCap) {
            const double positive = c.ionisedDonors + c.holes;
            const double negative = c.electrons + c.ionisedAcceptors;
            probe = probe + (positive + negative);
            if (positive != negative) {
                if (positive > negative) {
                    nextStep = halfGap / nextIteration;
                    nextRatio = negative == 0.0 ? kZeroSumRatio : positive / negative;
                } else {
                    nextStep = -(halfGap / nextIteration);
                    nextRatio = positive == 0.0 ? kZeroSumRatio : negative / positive;
                }
                probe = probe + (nextStep + nextRatio);
                if (nextRatio >= kRatioThreshold)
                    end = PassEnd::Continue;
            }
        }
        if (unchecked::Finite(probe)) [[likely]] {
            iteration = nextIteration;
            fermiLevel = nextFermiLevel;
            step = nextStep;
            ratio = nextRatio;
        } else {
            // The same pass again, checked, from the same state.
            s = {fermiLevel, step, iteration, ratio};
            std::optional<checked::SaturateOverflow> saturate;
            if (overflow == TrialOverflow::Dominates)
                saturate.emplace();
            end = CheckedPass([&charges](double ef) { return charges.Checked(ef); }, halfGap, s, c);
            fermiLevel = s.fermiLevel;
            step = s.step;
            iteration = s.iteration;
            ratio = s.ratio;
        }
        if (end == PassEnd::Stop) {
            s = {fermiLevel, step, iteration, ratio};
            return c;
        }
    }
}

} // namespace

ChargeDensities SolveNeutrality(double /*temperature*/, const BandState& band,
                                const DopingParameters& d, NeutralityState& s,
                                TrialOverflow overflow) {
    const ChargeDensities c = Search(BoltzmannCharges{band, d}, band, s, overflow);
    if (overflow == TrialOverflow::Dominates)
        RequireFiniteCarriers(c);
    return c;
}

void RequireFiniteCarriers(const ChargeDensities& c) {
    if (!std::isfinite(c.electrons) || !std::isfinite(c.holes))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
}

} // namespace duva
