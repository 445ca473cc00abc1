// SPDX-License-Identifier: GPL-3.0-or-later
// Fermi level by charge neutrality, solved to machine precision.
//
// The sweep walks the Fermi level with a shrinking step and stops at a ratio
// of 1.000001, which leaves it about 1e-4 eV from the root; a fit that varied
// the doping would see that as a staircase. Here the same balance
//   Nd+ + p = n + Na-
// is solved with GSL's Brent bracketing root finder on
//   f(EF) = ln(Nd+ + p) - ln(n + Na-),
// which falls monotonically with EF. Every density is taken in logarithms
// (ln n = ln Nc + (EF - Eg)/kT, ...), so no exponential overflows or
// underflows at any temperature; the densities of the model (carrier_model.h,
// statistics.h) are the same formulas, only not rounded through exp.
#pragma once

#include "model/carrier_model.h"

namespace duva {

struct ExactPoint {
    double fermiLevel = 0;   // eV above Ev
    double logElectrons = 0; // ln(n / cm^-3)
    double logHoles = 0;     // ln(p / cm^-3)
    BandState band;
};

// Throws std::domain_error for a temperature or a mass that is not positive
// and finite, a negative density or a degeneracy factor that is not
// positive and finite.
ExactPoint SolveNeutralityExact(Statistics statistics, double temperature,
                                const MaterialParameters& material, const DopingParameters& doping);

} // namespace duva
