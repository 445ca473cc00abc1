// SPDX-License-Identifier: GPL-3.0-or-later
// Transport quantities of a computed point: carrier mobilities, conductivity,
// resistivity and the Hall coefficient.
//
// For electrons and holes separately, Matthiessen's rule
//   1/mu = 1/mu_L + 1/mu_I
// with lattice scattering
//   mu_L(T) = mu_L300 (T / 300 K)^(-a)
// and ionised-impurity scattering after Conwell and Weisskopf, in SI units,
//   mu_I = 64 sqrt(pi) eps^2 (2kT)^(3/2) / (N_I q^3 sqrt(m_c))
//          / ln[1 + (12 pi eps kT / (q^2 N_I^(1/3)))^2]
// where eps = eps_r eps_0, m_c = (m_c/m0) m0 and N_I = Nd+ + Na- (m^-3).
// ln(1 + y) is evaluated as log1p(y). With N_I = 0 there is no impurity
// term and mu = mu_L.
//
// The other choice of the mobility (Si only) is Masetti, Severi and Solmi's
// fit of the total mobility of Si against the dopant density N = Nd + Na at
// 300 K (IEEE Trans. Electron Devices 30, 764 (1983); reference_data.h),
// with the lattice mobility at T in place of the paper's mu_max:
//   mu(N, T) = mu_min1 exp(-Pc / N) + (mu_L(T) - mu_min2) / (1 + (N / Cr)^alpha)
//              - mu_1 / (1 + (Cs / N)^beta)
// phosphorus's (or arsenic's) coefficients for electrons, boron's for holes.
// This is the form device simulators use for Masetti's model (mu_max taken
// as mu_max (T/300)^-a), and it is chosen over Masetti's mu(N) as the
// impurity part combined by Matthiessen's rule because the paper fits the
// total mobility: Matthiessen's rule would count the lattice scattering a
// second time (mu_L / 2 at low N). At 300 K with mu_L300 = the paper's mu_max
// (1414 and 470.5 cm^2/(V s)) it gives the paper's values; the defaults of
// the 移動度 page (1350, 450) lower the low-doping end by 4.5 %. The
// minimum mobilities do not change with T, so below about 200 K, where
// impurity scattering grows as T falls, the form says less than
// Conwell-Weisskopf; N counts every dopant, ionised or not, as the paper's
// abscissa does. With the paper's coefficients the sum stays above 0 unless
// mu_L(T) is vanishingly small; a sum not above 0 is NaN (no value).
//
//   sigma = q (n mu_n + p mu_p)              S/cm
//   rho   = 1 / sigma                         Ohm cm
//   R_H   = r_H (p mu_p^2 - n mu_n^2) / (q (n mu_n + p mu_p)^2)   cm^3/C
//   mu_H  = |R_H| sigma                       cm^2/(V s)
// and with a hole Hall factor r_Hp of its own (r_Hn = r_H)
//   R_H   = (p r_Hp mu_p^2 - n r_Hn mu_n^2) / (q (n mu_n + p mu_p)^2)
//
// Densities in cm^-3, mobilities in cm^2/(V s). The arithmetic is plain IEEE:
// with no carriers at all (sigma = 0) rho is +inf and R_H is NaN.
#pragma once

#include <limits>
#include <string>

namespace duva {

// CODATA 2018 values (exact for q and k).
inline constexpr double kElementaryCharge = 1.602176634e-19;    // q, C
inline constexpr double kBoltzmannSI = 1.380649e-23;            // k, J/K
inline constexpr double kVacuumPermittivity = 8.8541878128e-12; // eps_0, F/m
inline constexpr double kElectronMass = 9.1093837015e-31;       // m0, kg
inline constexpr double kMobilityReferenceTemperature = 300.0;  // K

// The impurity-limited part of the mobility: Conwell-Weisskopf (the original
// model's), or Masetti's fit for Si with phosphorus's or arsenic's
// coefficients for electrons (boron's for holes in both).
enum class MobilityModel { ConwellWeisskopf, MasettiPhosphorus, MasettiArsenic };

struct TransportParameters {
    double permittivity = 0;             // eps_r
    double electronMobility = 0;         // mu_L300 of electrons, cm^2/(V s)
    double holeMobility = 0;             // mu_L300 of holes, cm^2/(V s)
    double electronMobilityExponent = 0; // a of electrons
    double holeMobilityExponent = 0;     // a of holes
    double electronConductivityMass = 0; // m_c/m0 of electrons
    double holeConductivityMass = 0;     // m_c/m0 of holes
    double hallFactor = 1;               // r_H (r_Hn when r_Hp is given)
    // r_Hp; NaN (not given): r_H for both carriers.
    double holeHallFactor = std::numeric_limits<double>::quiet_NaN();
    MobilityModel mobility = MobilityModel::ConwellWeisskopf;
};

// The defaults of material 1 (Si), 2 (Ge) or 3 (GaAs); nullptr for any other.
// eps_r, m_c and mu(300 K): Kasap, Principles of Electronic Materials and
// Devices, 2nd ed. (2002), Table 5.1. The exponents a of Ge: Ioffe NSM
// archive (mu_n ~ T^-1.66, 77-300 K; mu_p ~ T^-2.33, 100-300 K). The
// exponents of Si (2.4, 2.2) and GaAs (1.0, 2.1) are typical textbook values
// not checked against a source.
const TransportParameters* TransportDefaults(int materialIndex);

// mu_L300 (T / 300)^(-a), cm^2/(V s).
double LatticeMobility(double temperature, double mobility300, double exponent);
// Conwell-Weisskopf, cm^2/(V s); +inf when impurityDensity (cm^-3) is 0.
double ImpurityMobility(double temperature, double impurityDensity, double permittivity,
                        double conductivityMass);
// Matthiessen's rule of the two; mu_L alone when impurityDensity is 0.
double CombinedMobility(double temperature, double impurityDensity, double mobility300,
                        double exponent, double permittivity, double conductivityMass);
// Masetti's form at T (see above) for dopant density N (cm^-3), electrons
// (`electrons`) or holes; mu_L alone when N is 0, NaN where the sum is not
// above 0.
double MasettiMobilityAt(MobilityModel model, bool electrons, double temperature,
                         double dopantDensity, double mobility300, double exponent);

// The model can be used for the material index: Conwell-Weisskopf for any,
// Masetti for 1 (Si) alone. false with a Japanese message otherwise.
bool CheckMobilityModel(MobilityModel model, int materialIndex, std::string& message);

struct TransportPoint {
    double electronMobility = 0; // mu_n, cm^2/(V s)
    double holeMobility = 0;     // mu_p, cm^2/(V s)
    double conductivity = 0;     // sigma, S/cm
    double resistivity = 0;      // rho, Ohm cm
    double hallCoefficient = 0;  // R_H, cm^3/C
    double hallMobility = 0;     // |R_H| sigma, cm^2/(V s)
};

// The transport quantities at T for the densities n, p, Nd+, Na- and the
// dopant density Nd + Na (cm^-3; only Masetti's form reads it).
TransportPoint EvaluateTransport(double temperature, double electrons, double holes,
                                 double ionisedDonors, double ionisedAcceptors,
                                 double dopantDensity, const TransportParameters& parameters);

// The parameters in the order of the members above (the order of the input
// fields and of the batch tool's options).
enum class TransportField {
    Permittivity,
    ElectronMobility,
    HoleMobility,
    ElectronMobilityExponent,
    HoleMobilityExponent,
    ElectronConductivityMass,
    HoleConductivityMass,
    HallFactor,
    HoleHallFactor,
};
inline constexpr int kTransportFieldCount = 9;
double& TransportValue(TransportParameters& parameters, TransportField field);
double TransportValue(const TransportParameters& parameters, TransportField field);

// The first value that cannot be used: every value must be finite, and all
// but the two exponents greater than 0; r_Hp may also be NaN (not given).
// `message` is Japanese, e.g.
// "比誘電率は０より大きくしてください". false when one is refused.
bool CheckTransportParameters(const TransportParameters& parameters, TransportField& field,
                              std::string& message);

} // namespace duva
