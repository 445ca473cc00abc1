// SPDX-License-Identifier: GPL-3.0-or-later
// Carrier model of a doped semiconductor.
//
// Units: temperatures in K, energies in eV measured from the valence-band
// edge (Ev = 0), densities in cm^-3. Every quantity is a 64-bit double and
// every formula keeps the operation order written next to it, so the same
// inputs give the same bits on the same machine.
//
// Arithmetic is checked: a finite product or sum that overflows, a division
// by zero and an invalid operation (a negative base of the 1.5 power, 0/0,
// inf - inf, 0 * inf) throw ArithmeticError. The exponential saturates
// instead: +inf at arguments >= 709.7822265625, exactly 0 at
// arguments <= -708.39599609375; that is not an error.
#pragma once

#include <stdexcept>
#include <string>

namespace duva {

// Physical constants.
inline constexpr double kBoltzmann = 8.617e-5;    // eV/K
inline constexpr double kValenceEdge = 0.0;       // Ev, eV
inline constexpr double kDensityPrefactor = 4.83; // times kDensityScale: 4.83e15 cm^-3
inline constexpr double kDensityScale = 1e15;     // applied as a second factor
inline constexpr double kDensityExponent = 1.5;
inline constexpr double kDonorFactor = 0.5;    // g_D of the original model
inline constexpr double kAcceptorFactor = 4.0; // g_A of the original model
inline constexpr double kMilli = 0.001;        // meV -> eV for the impurity levels
inline constexpr double kAlphaUnit = 0.0001;   // alpha is entered in 1e-4 eV/K

inline constexpr double kExpUpperBound = 709.7822265625;   // exp >= this -> +inf
inline constexpr double kExpLowerBound = -708.39599609375; // exp <= this -> 0

// The degeneracy factors of the impurity levels, g_D and g_A in
//   Nd+ = Nd / (1 + g_D exp((EF - Ed) / kT))
//   Na- = Na / (1 + g_A exp((Ea - EF) / kT))
// The original model's are 0.5 and 4 (degeneracy.h has the choices).
struct DegeneracyFactors {
    double donor = kDonorFactor;       // g_D
    double acceptor = kAcceptorFactor; // g_A
};

struct DopingParameters {
    // {dEd, Nd, dEa, Na} keeps the original factors unless given.
    constexpr DopingParameters(double donorLevel_ = 0, double donorDensity_ = 0,
                               double acceptorLevel_ = 0, double acceptorDensity_ = 0,
                               DegeneracyFactors degeneracy_ = {})
        : donorLevel(donorLevel_), donorDensity(donorDensity_), acceptorLevel(acceptorLevel_),
          acceptorDensity(acceptorDensity_), degeneracy(degeneracy_) {}

    double donorLevel;      // dEd, depth below the conduction-band edge, eV
    double donorDensity;    // Nd, cm^-3
    double acceptorLevel;   // dEa, height above the valence-band edge, eV
    double acceptorDensity; // Na, cm^-3
    DegeneracyFactors degeneracy;
};

struct MaterialParameters {
    double gapAtZero = 0;    // Eg(0), eV
    double alpha = 0;        // alpha of Eg(T) = Eg(0) - alpha T^2 / (T + beta), eV/K
    double beta = 0;         // beta, K
    double electronMass = 0; // me/m0
    double holeMass = 0;     // mh/m0
    double valleyCount = 0;  // Mc, equivalent conduction-band minima; used unrounded
};

struct SweepRange {
    double startTemperature = 0; // K
    double endTemperature = 0;   // K
    double temperatureStep = 0;  // K
};

// How the band carriers are counted: the Boltzmann formulas of this file, or
// the Fermi-Dirac integral (statistics.h).
enum class Statistics { Boltzmann, FermiDirac };

// What a point does when the walk has not balanced the charges to one part
// in a million: keeps the walk's level (it is marked), or takes the
// machine-precision solve of exact_neutrality.h (walk_balance.h).
enum class WalkFinish { Walk, Exact };

struct RunParameters {
    DopingParameters doping;
    MaterialParameters material;
    SweepRange sweep;
    Statistics statistics = Statistics::Boltzmann;
    WalkFinish finish = WalkFinish::Walk;
};

struct BandState {
    double temperature = 0;       // T, K
    double conductionDensity = 0; // Nc, cm^-3
    double valenceDensity = 0;    // Nv, cm^-3
    double bandGap = 0;           // Eg, eV
};

struct ChargeDensities {
    double electrons = 0;        // n, cm^-3
    double holes = 0;            // p, cm^-3
    double ionisedAcceptors = 0; // Na-, cm^-3
    double ionisedDonors = 0;    // Nd+, cm^-3
};

struct PointResult {
    double temperature = 0; // K
    double electrons = 0;   // n, cm^-3
    double holes = 0;       // p, cm^-3
    double fermiLevel = 0;  // eV above Ev
    double bandGap = 0;     // eV
    // ((Nd+ + p) - (n + Na-)) / max(Nd+ + p, n + Na-) at the point's level
    // (ChargeBalance, walk_balance.h); 0 where it was not computed.
    double balance = 0;
    // n, p, EF and the balance come from the exact solve (WalkFinish::Exact).
    bool finishedExactly = false;
};

class ArithmeticError : public std::runtime_error {
  public:
    enum class Kind { Overflow, DivideByZero, InvalidOperation };
    ArithmeticError(Kind kind);
    Kind ErrorKind() const { return kind_; }

  private:
    Kind kind_;
};

// Checked arithmetic used by every formula of the model.
namespace checked {
double mul(double a, double b);
double div(double a, double b);
double add(double a, double b);
double sub(double a, double b);
double pow15(double x); // x^1.5
double exp(double x);   // saturating exponential, see the bounds above

// While one lives on this thread, a product, sum, difference, quotient or
// power of finite operands that overflows gives +-inf, as IEEE arithmetic
// does, instead of raising Overflow; every other error is raised as always.
// The neutrality search holds one over its passes when a trial level whose
// densities overflow is to count as dominated by the overflowing side
// (neutrality.h).
class SaturateOverflow {
  public:
    SaturateOverflow();
    ~SaturateOverflow();
    SaturateOverflow(const SaturateOverflow&) = delete;
    SaturateOverflow& operator=(const SaturateOverflow&) = delete;

  private:
    bool previous_;
};
} // namespace checked

// Clears the upper halves of the AVX registers on x86 processors that have
// them (a no-op elsewhere). Code outside this program, run earlier on the
// same thread or on the thread that created it, can leave them dirty; plain
// SSE arithmetic then runs several times slower until they are cleared. The
// sweep and the end-point searches call this before they start computing.
void ClearUpperVectorState();

// Nc = (me T)^1.5 * 4.83 * Mc * 1e15           (factors in this order)
// Nv = (mh T)^1.5 * 4.83 * 1e15
double ConductionDensity(double temperature, const MaterialParameters& m);
double ValenceDensity(double temperature, const MaterialParameters& m);
// Eg = Eg(0) - (alpha T) T / (T + beta)         (Varshni form)
double BandGap(double temperature, const MaterialParameters& m);

// Nc, Nv and Eg at T.
BandState EvaluateBandState(double temperature, const MaterialParameters& m);

// With kT = k T:
//   n   = Nc exp((EF - Eg) / kT)
//   p   = Nv exp((Ev - EF) / kT)
//   Na- = Na / (1 + g_A exp((dEa - EF) / kT))
//   Nd+ = Nd / (1 + g_D exp(((EF - Eg) + dEd) / kT))
// with g_D and g_A from d.degeneracy (0.5 and 4 unless chosen otherwise).
ChargeDensities EvaluateCharges(double fermiLevel, const BandState& band,
                                const DopingParameters& d);

// The same four densities with `occupancy` in place of exp in n and p (the
// Fermi-Dirac integral of statistics.h); Na- and Nd+ as above.
ChargeDensities EvaluateChargesWith(double fermiLevel, const BandState& band,
                                    const DopingParameters& d, double (*occupancy)(double));

} // namespace duva
