// SPDX-License-Identifier: GPL-3.0-or-later
// Carrier statistics: the Boltzmann densities of the carrier model, or the
// same densities with Fermi-Dirac occupancy of the bands.
//
// Fermi-Dirac, with kT = k T and Ev = 0:
//   n = Nc F1/2((EF - Eg) / kT)
//   p = Nv F1/2((Ev - EF) / kT)
// where F1/2 is the complete Fermi-Dirac integral of order 1/2, normalised
// so that F1/2(eta) -> exp(eta) for eta -> -inf:
//   F1/2(eta) = 2/sqrt(pi) * integral_0^inf sqrt(x) / (1 + exp(x - eta)) dx
// Na- and Nd+ keep the formulas of the carrier model. The search walk, its
// pass cap and its ratio threshold are those of SolveNeutrality.
#pragma once

#include "model/carrier_model.h"
#include "model/neutrality.h"

namespace duva {

// F1/2(eta). Exactly 0 at or below kExpLowerBound (as the exponential of
// the Boltzmann formulas); finite above it (it grows as eta^1.5, there is no
// +inf). A NaN argument throws ArithmeticError (InvalidOperation).
double FermiHalf(double eta);

// n, p from the Fermi-Dirac integral; Na-, Nd+ as EvaluateCharges gives them.
ChargeDensities EvaluateChargesFermiDirac(double fermiLevel, const BandState& band,
                                          const DopingParameters& d);

// The neutrality search of SolveNeutrality with the densities of the given
// statistics. Boltzmann calls SolveNeutrality itself.
ChargeDensities SolveNeutralityWith(Statistics statistics, double temperature,
                                    const BandState& band, const DopingParameters& d,
                                    NeutralityState& state,
                                    TrialOverflow overflow = TrialOverflow::Raise);

// The Fermi level lies closer than 3 kT to a band edge (Eg - EF < 3kT or
// EF - Ev < 3kT): the Boltzmann formulas no longer describe the carriers.
inline constexpr double kDegeneracyMargin = 3.0; // in units of kT
bool IsDegenerate(const PointResult& point);

} // namespace duva
