// SPDX-License-Identifier: GPL-3.0-or-later
// The carrier densities of EvaluateCharges in plain double arithmetic, for
// the inner loop of the Fermi-level search.
//
// Every value is computed by the same operations in the same order as the
// checked evaluation, with the same saturating exponential, so whenever the
// checked evaluation returns, this one returns the same bits. It never
// throws: instead it returns a probe, the sum of every value that a checked
// operation would have tested, which is infinite or NaN if any of them is.
// When the probe is finite, the checked evaluation of the same inputs would
// not have thrown either (a checked operation throws only on a non-finite
// result, see Check in carrier_model.cpp), and these results can be used as
// they are. When it is not, the caller must redo the work with the checked
// evaluation, which then throws (or not) exactly as it always does.
//
// Which values must be tested: every value from which a non-finite result
// could be absorbed on the way to the four densities, not just the four
// densities themselves. A quotient that overflowed to -inf disappears in the
// exponential (exp(-inf) = 0), an overflowed 1 + 4 exp(...) disappears in
// Na / inf = 0 and an infinite kT in x / kT = 0. So kT, the four exponential
// arguments and the two denominators are tested besides the densities; the
// differences before each division cannot hide (a non-finite difference
// gives a non-finite quotient, which is tested), nor can the exponentials or
// the products with g_A and g_D (they feed the tested denominators or
// densities unchanged in kind).
#pragma once

#include "model/carrier_model.h"
#include "model/portable_math.h"

#include <cmath>
#include <limits>

namespace duva::unchecked {

// False for +-inf and NaN.
inline bool Finite(double x) {
    return std::fabs(x) <= std::numeric_limits<double>::max();
}

// checked::exp without the NaN test: a NaN argument gives NaN here, which the
// caller's finiteness test of that argument catches.
inline double exp(double x) {
    if (x >= kExpUpperBound)
        return HUGE_VAL;
    if (x <= kExpLowerBound)
        return 0.0;
    return portable::ModelExp(x);
}

// Writes the four densities to `c` and returns a probe: a sum of every value
// the checked evaluation tests. Where the probe is finite, the checked
// evaluation would have returned the same values without an error.
[[gnu::always_inline]] inline double EvaluateBoltzmannCharges(double fermiLevel,
                                                              const BandState& band,
                                                              const DopingParameters& d,
                                                              ChargeDensities& c) {
    // A sum is finite only if every term is (an infinite term makes it
    // infinite or NaN, a NaN term NaN); a sum of finite terms that overflows
    // only sends the caller to the checked evaluation needlessly. One running
    // sum keeps a single value alive across the calls of exp.
    const double kT = kBoltzmann * band.temperature;
    const double eg = band.bandGap;
    const double xn = (fermiLevel - eg) / kT;
    c.electrons = band.conductionDensity * unchecked::exp(xn);
    double all = (kT + xn) + c.electrons;
    const double xp = (kValenceEdge - fermiLevel) / kT;
    c.holes = band.valenceDensity * unchecked::exp(xp);
    all = all + (xp + c.holes);
    const double xa = (d.acceptorLevel - fermiLevel) / kT;
    const double acceptorDenominator = 1.0 + d.degeneracy.acceptor * unchecked::exp(xa);
    c.ionisedAcceptors = d.acceptorDensity / acceptorDenominator;
    all = all + ((xa + acceptorDenominator) + c.ionisedAcceptors);
    const double xd = ((fermiLevel - eg) + d.donorLevel) / kT;
    const double donorDenominator = 1.0 + d.degeneracy.donor * unchecked::exp(xd);
    c.ionisedDonors = d.donorDensity / donorDenominator;
    all = all + ((xd + donorDenominator) + c.ionisedDonors);
    return all;
}

} // namespace duva::unchecked
