// SPDX-License-Identifier: GPL-3.0-or-later
// Published empirical values the model is held against (ヘルプ →
// 測定値との比較). Masetti's mobility is also the transport model's choice
// beside Conwell-Weisskopf (transport.h), with mu_max replaced by the lattice
// mobility at T.
//
// Intrinsic density, cm^-6, as usually quoted from Morin and Maita:
//   Ge: n_i^2 = 1.76e32 T^3 exp(-0.785 eV / kT)   Phys. Rev. 94, 1525 (1954)
//   Si: n_i^2 = 1.5e33  T^3 exp(-1.21 eV / kT)    Phys. Rev. 96, 28 (1954)
//
// Mobility of Si at 300 K against the dopant density N (cm^-3), Masetti,
// Severi and Solmi, IEEE Trans. Electron Devices 30, 764 (1983):
//   mu(N) = mu_min1 exp(-Pc / N) + (mu_max - mu_min2) / (1 + (N / Cr)^alpha)
//           - mu_1 / (1 + (Cs / N)^beta)                      cm^2/(V s)
// with the paper's coefficients for arsenic, phosphorus (electrons) and
// boron (holes):
//              mu_min1 mu_min2 mu_1  mu_max  Pc      Cr       Cs       alpha  beta
//   As         52.2    52.2    43.4  1417    0       9.68e16  3.43e20  0.680  2.0
//   P          68.5    68.5    56.1  1414    0       9.20e16  3.41e20  0.711  1.98
//   B          44.9    0       29.0  470.5   9.23e16 2.23e17  6.10e20  0.719  2.0
#pragma once

#include <optional>

namespace duva {

// Morin and Maita's n_i (cm^-3) of material 1 (Si) or 2 (Ge) at
// `temperature` (K); std::nullopt for any other material.
std::optional<double> MorinMaitaIntrinsicDensity(int materialIndex, double temperature);

enum class MasettiDopant { Arsenic, Phosphorus, Boron };

// Masetti's mobility of Si at 300 K, cm^2/(V s), for a dopant density
// `density` > 0 (cm^-3).
double MasettiMobility(MasettiDopant dopant, double density);
// The same formula with `maximum` (cm^2/(V s)) in place of the paper's
// mu_max; mu_max itself (`maximum`) at density 0.
double MasettiMobility(MasettiDopant dopant, double density, double maximum);
// The paper's mu_max of the dopant (1417, 1414, 470.5 cm^2/(V s)).
double MasettiMaximum(MasettiDopant dopant);

} // namespace duva
