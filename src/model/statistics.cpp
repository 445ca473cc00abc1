// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/statistics.h"

#include "model/neutrality_walk.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_fermi_dirac.h>

#include <cfloat>
#include <cmath>

namespace duva {

namespace {
// GSL's default handler aborts the process on an error; its functions then
// report through their status instead.
const bool kGslHandlerOff = [] {
    gsl_set_error_handler_off();
    return true;
}();
} // namespace

double FermiHalf(double eta) {
    (void)kGslHandlerOff;
    if (std::isnan(eta))
        throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
    if (eta <= kExpLowerBound)
        return 0.0;
    gsl_sf_result r;
    const int status = gsl_sf_fermi_dirac_half_e(eta, &r);
    if (status == GSL_EUNDRFLW || (status == GSL_SUCCESS && r.val < DBL_MIN))
        return 0.0;
    if (status != GSL_SUCCESS || !std::isfinite(r.val))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return r.val;
}

ChargeDensities EvaluateChargesFermiDirac(double fermiLevel, const BandState& band,
                                          const DopingParameters& d) {
    // The Boltzmann n and p are never formed: far outside the gap their
    // exponentials overflow where F1/2 stays finite.
    return EvaluateChargesWith(fermiLevel, band, d, FermiHalf);
}

ChargeDensities SolveNeutralityWith(Statistics statistics, double temperature,
                                    const BandState& band, const DopingParameters& d,
                                    NeutralityState& state, TrialOverflow overflow) {
    if (statistics == Statistics::Boltzmann)
        return SolveNeutrality(temperature, band, d, state, overflow);
    const auto evaluate = [&band, &d](double fermiLevel) {
        return EvaluateChargesFermiDirac(fermiLevel, band, d);
    };
    if (overflow == TrialOverflow::Raise)
        return WalkToNeutrality(band, state, evaluate);
    ChargeDensities c;
    {
        // Every pass of this walk is checked: the whole walk saturates.
        const checked::SaturateOverflow saturate;
        c = WalkToNeutrality(band, state, evaluate);
    }
    RequireFiniteCarriers(c);
    return c;
}

bool IsDegenerate(const PointResult& p) {
    const double margin = kDegeneracyMargin * kBoltzmann * p.temperature;
    return p.bandGap - p.fermiLevel < margin || p.fermiLevel - kValenceEdge < margin;
}

} // namespace duva
