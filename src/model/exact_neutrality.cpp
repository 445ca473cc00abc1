// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exact_neutrality.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>
#include <gsl/gsl_sf_fermi_dirac.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace duva {
namespace {

// Finds the Fermi level at which positive and negative charge cancel, and returns it with ln n and
// ln p there. SolveNeutralityExact checks the inputs, packs them into a Balance, widens a bracket
// until the balance changes sign, and hands that bracket to GSL's Brent solver, which calls back
// through BalanceAt. Densities stay in logarithms through the search, so carriers too few for a
// double still compare correctly. Unusable input, or a balance without a sign change, ends in
// std::domain_error, which the fit counts as a point without a value.
constexpr double kNegInf = -std::numeric_limits<double>::infinity();

// ln(e^a + e^b), exact for either term -inf.
double LogAddExp(double a, double b) {
    if (a < b)
        std::swap(a, b);
    // With both terms -inf, b - a below would be NaN.
    if (b == kNegInf)
        return a;
    return a + std::log1p(std::exp(b - a));
}

// ln(1 + e^y) without overflow.
double Softplus(double y) {
    // For y = 1000, exp(y) would overflow; the first branch gives 1000 + log1p(exp(-1000)) = 1000.
    return y > 0 ? y + std::log1p(std::exp(-y)) : std::log1p(std::exp(y));
}

// A density of zero becomes -inf, which LogAddExp then drops from its sum, so an absent dopant
// needs no case of its own.
double LogOrNegInf(double x) {
    return x > 0 ? std::log(x) : kNegInf;
}

// ln F1/2(eta), F1/2 normalised to exp(eta) for eta -> -inf.
double LogFermiHalf(double eta) {
    if (eta < -40)
        return eta; // F1/2 = e^eta (1 - e^eta / 2^1.5 + ...): the rest is below 1e-17
    gsl_sf_result r;
    if (gsl_sf_fermi_dirac_half_e(eta, &r) != GSL_SUCCESS || !(r.val > 0))
        return eta;
    return std::log(r.val);
}

// Filled by position in SolveNeutralityExact. Nearly all fields are double, so a reordering here
// compiles silently and swaps values. Energies and kT share one unit.
struct Balance {
    Statistics statistics;
    double kT;
    double gap;
    double logNc, logNv;
    double logNd, logNa;
    double donorLevel, acceptorLevel;
    double logDonorFactor, logAcceptorFactor; // ln g_D, ln g_A

    double LogElectrons(double ef) const {
        const double eta = (ef - gap) / kT;
        return logNc + (statistics == Statistics::FermiDirac ? LogFermiHalf(eta) : eta);
    }
    double LogHoles(double ef) const {
        const double eta = (kValenceEdge - ef) / kT;
        return logNv + (statistics == Statistics::FermiDirac ? LogFermiHalf(eta) : eta);
    }
    // Nd+ = Nd / (1 + g_D exp((EF - Eg + dEd)/kT)), Na- = Na / (1 + g_A exp((dEa - EF)/kT))
    double LogIonisedDonors(double ef) const {
        // With g_D = 2 and EF at gap - donorLevel, Softplus(ln 2) = ln 3, so a third of the donors
        // are ionised.
        return logNd - Softplus((ef - gap + donorLevel) / kT + logDonorFactor);
    }
    double LogIonisedAcceptors(double ef) const {
        return logNa - Softplus((acceptorLevel - ef) / kT + logAcceptorFactor);
    }
    // ln(Nd+ + p) - ln(n + Na-): zero at neutrality, positive when EF is too low. Undoped, with Nc
    // = Nv, the root lies midway between the band edges.
    double operator()(double ef) const {
        return LogAddExp(LogIonisedDonors(ef), LogHoles(ef)) -
               LogAddExp(LogElectrons(ef), LogIonisedAcceptors(ef));
    }
};

// GSL's default handler aborts the process; its functions report through
// their status instead.
const bool kGslHandlerOff = [] {
    // This setting is process-wide, so other GSL callers must check their status codes too.
    gsl_set_error_handler_off();
    return true;
}();

double BalanceAt(double ef, void* params) {
    return (*static_cast<const Balance*>(params))(ef);
}

bool FinitePositive(double x) {
    return std::isfinite(x) && x > 0;
}

} // namespace

ExactPoint SolveNeutralityExact(Statistics statistics, double temperature,
                                const MaterialParameters& material,
                                const DopingParameters& doping) {
    if (!FinitePositive(temperature))
        throw std::domain_error("temperature must be positive");
    if (!FinitePositive(material.electronMass) || !FinitePositive(material.holeMass) ||
        !FinitePositive(material.valleyCount))
        throw std::domain_error("masses and valley count must be positive");
    // Written as !(x >= 0) so that NaN is refused as well; zero is allowed.
    if (!(doping.donorDensity >= 0) || !(doping.acceptorDensity >= 0) ||
        !std::isfinite(doping.donorDensity) || !std::isfinite(doping.acceptorDensity))
        throw std::domain_error("densities must not be negative");
    if (!FinitePositive(doping.degeneracy.donor) || !FinitePositive(doping.degeneracy.acceptor))
        throw std::domain_error("degeneracy factors must be positive");

    ExactPoint point;
    point.band.temperature = temperature;
    point.band.bandGap = BandGap(temperature, material);
    // Nc = (me T)^1.5 * 4.83e15 * Mc, Nv = (mh T)^1.5 * 4.83e15, in logarithms.
    const double logPrefactor = std::log(kDensityPrefactor) + std::log(kDensityScale);
    const double logNc = 1.5 * std::log(material.electronMass * temperature) + logPrefactor +
                         std::log(material.valleyCount);
    const double logNv = 1.5 * std::log(material.holeMass * temperature) + logPrefactor;
    point.band.conductionDensity = std::exp(logNc);
    point.band.valenceDensity = std::exp(logNv);

    const Balance balance{statistics,
                          kBoltzmann * temperature,
                          point.band.bandGap,
                          logNc,
                          logNv,
                          LogOrNegInf(doping.donorDensity),
                          LogOrNegInf(doping.acceptorDensity),
                          doping.donorLevel,
                          doping.acceptorLevel,
                          std::log(doping.degeneracy.donor),
                          std::log(doping.degeneracy.acceptor)};
    if (!std::isfinite(balance.gap))
        throw std::domain_error("band gap is not finite");

    // f falls with EF: more holes below, more electrons above. Widen the
    // bracket around the gap until it holds the root.
    double lo = -0.1, hi = balance.gap + 0.1;
    // For a gap of 1.1, lo starts at -0.1 and span at 2.3, so lo moves to -2.4, then -7.0 as span
    // doubles.
    double span = hi - lo + 1;
    for (int i = 0; i < 64 && balance(lo) <= 0; ++i, span *= 2)
        lo -= span;
    span = hi - lo + 1;
    for (int i = 0; i < 64 && balance(hi) >= 0; ++i, span *= 2)
        hi += span;
    const double flo = balance(lo), fhi = balance(hi);
    // Brent needs opposite signs at the ends. The negated tests also catch NaN, which ends the
    // widening loops early.
    if (!(flo > 0) || !(fhi < 0))
        throw std::domain_error("no Fermi level balances the charge");

    // GSL takes a non-const void*; BalanceAt restores the const, so the balance is never modified.
    gsl_function fn{&BalanceAt, const_cast<Balance*>(&balance)};
    std::unique_ptr<gsl_root_fsolver, decltype(&gsl_root_fsolver_free)> solver(
        gsl_root_fsolver_alloc(gsl_root_fsolver_brent), &gsl_root_fsolver_free);
    (void)kGslHandlerOff;
    gsl_root_fsolver_set(solver.get(), &fn, lo, hi);
    double root = 0.5 * (lo + hi);
    for (int i = 0; i < 200; ++i) {
        if (gsl_root_fsolver_iterate(solver.get()) != GSL_SUCCESS)
            break;
        root = gsl_root_fsolver_root(solver.get());
        const double a = gsl_root_fsolver_x_lower(solver.get());
        const double b = gsl_root_fsolver_x_upper(solver.get());
        // The absolute tolerance is negligible, so the bracket must shrink to about 4.4e-16 of EF.
        // The fit differentiates this result by finite differences, and a looser root would put
        // noise in its Jacobian. If the test is never met, the last root after 200 steps is used.
        if (gsl_root_test_interval(a, b, 1e-300, 2 * DBL_EPSILON) == GSL_SUCCESS)
            break;
    }

    point.fermiLevel = root;
    // Returned as a logarithm because exp would underflow to 0 near -800, and the fit needs ln y.
    point.logElectrons = balance.LogElectrons(root);
    point.logHoles = balance.LogHoles(root);
    return point;
}

} // namespace duva
