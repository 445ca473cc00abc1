// SPDX-License-Identifier: GPL-3.0-or-later
// Activation energy read off the slope of ln n against 1/T.
//
//   E = -k d(ln n) / d(1/T)      least squares over the points of a range
//
// and what E says in each regime, with the temperature prefactor of that
// regime taken out at the mean temperature T of the range:
//   uncompensated freeze-out, n ~ T^(3/4) exp(-dEd / 2kT):  dEd = 2 (E - 3/4 kT)
//   compensated freeze-out,   n ~ T^(3/2) exp(-dEd / kT):   dEd = E - 3/2 kT
//   intrinsic range,          ni ~ T^(3/2) exp(-Eg / 2kT):  Eg  = 2 (E - 3/2 kT)
// (a slope of ln x against 1/T picks up -a kT from a prefactor T^a).
#pragma once

#include <vector>

namespace duva {

struct ActivationReading {
    int pointCount = 0;
    double meanTemperature = 0;    // K, mean of the range's temperatures
    double energy = 0;             // E, eV
    double uncompensatedDonor = 0; // dEd if the range is uncompensated freeze-out, eV
    double compensatedDonor = 0;   // dEd if it is compensated freeze-out, eV
    double intrinsicGap = 0;       // Eg if it is the intrinsic range, eV
};

// From (temperature K, density > 0) pairs; points whose density is not
// positive and finite are left out. Throws std::invalid_argument when fewer
// than two points with different temperatures remain.
ActivationReading ReadActivation(const std::vector<double>& temperatures,
                                 const std::vector<double>& densities);

} // namespace duva
