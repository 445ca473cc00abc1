// SPDX-License-Identifier: GPL-3.0-or-later
// Fermi level by charge neutrality at one temperature.
//
// A walk driven by the sign of the imbalance between the positive charge
// (Nd+ + p) and the negative charge (n + Na-). Each pass:
//   1. iteration += 1
//   2. fermiLevel += step
//   3. evaluate n, p, Na-, Nd+ at fermiLevel
//   4. stop if iteration >= 3333
//   5. stop if positive == negative exactly
//   6. positive > negative: step = +(Eg + Ev) / 2 / iteration,
//                           ratio = positive / negative (2.0 if negative == 0)
//   7. positive < negative: step = -(Eg + Ev) / 2 / iteration,
//                           ratio = negative / positive (2.0 if positive == 0)
//   8. another pass while ratio >= 1.000001
// The caller owns the state and seeds it; the search never resets it.
//
// At a few kelvin a trial level far from the root can make a density that
// the double range cannot hold (Nc exp((EF - Eg)/kT) with the exponential
// still finite, 4 exp((dEa - EF)/kT), or the ratio of the two sums). By
// default that ends the search with ArithmeticError (Overflow). With
// TrialOverflow::Dominates the overflowing quantity counts as +inf, as the
// saturated exponential already does: the side it belongs to dominates the
// balance, the step turns towards the root and the walk goes on. Every pass
// that does not overflow is the same bit for bit either way. A search that
// still ends on a level whose n or p is not finite raises Overflow.
#pragma once

#include "model/carrier_model.h"

namespace duva {

inline constexpr double kPassCap = 3333;
inline constexpr double kRatioThreshold = 1.000001;
inline constexpr double kZeroSumRatio = 2.0;

struct NeutralityState {
    double fermiLevel = 0; // eV above Ev; the result when the search stops
    double step = 0;       // eV, signed; applied at the start of the next pass
    double iteration = 0;  // pass counter (whole numbers)
    double ratio = 0;      // larger sum over smaller, from the latest pass that set it
};

// What an overflow at a trial level does (see above).
enum class TrialOverflow { Raise, Dominates };

// Returns the four densities of the last pass; the Fermi level found is
// state.fermiLevel. Throws ArithmeticError from the density formulas.
ChargeDensities SolveNeutrality(double temperature, const BandState& band,
                                const DopingParameters& d, NeutralityState& state,
                                TrialOverflow overflow = TrialOverflow::Raise);

// Under TrialOverflow::Dominates: throws ArithmeticError (Overflow) when the
// search ended on a level whose electron or hole density is not finite.
void RequireFiniteCarriers(const ChargeDensities& c);

} // namespace duva
