// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a finished fit misses its data systematically (doping_fit.cpp
// adds the warning to the result).
#pragma once

#include "model/doping_fit.h"

#include <gsl/gsl_vector.h>

#include <string>

namespace duva {

// The warning that the model misses the data systematically, or empty: the
// residuals f (weighted, in the points' order) are large (rms over
// kMisfitRms, or chi^2/dof over kMisfitReducedChi2 when weighted) and their
// signs, taken in temperature order (each quantity of a joint fit on its
// own), form far fewer runs than chance would (Wald-Wolfowitz: z < -3).
std::string MisfitWarning(const FitRequest& request, const gsl_vector* f, const FitResult& result);

} // namespace duva
