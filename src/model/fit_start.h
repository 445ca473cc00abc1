// SPDX-License-Identifier: GPL-3.0-or-later
// Start values of a fit read off the measured points, and a fit that tries a
// few other starts when the first ends badly.
//
// The points (densities, or Hall densities with R_H in hallCoefficient) are
// read in temperature order as a Hall plot is:
//  - the carrier type is the sign of R_H at the lowest temperature (for a
//    density series, the series' own);
//  - the plateau (extrinsic range) is where ln y changes least with 1/T:
//    the local slope E = -k d ln y / d(1/T) over a window of neighbours is
//    smallest there, and y there is |Nd - Na|, taken as the majority
//    dopant's density (the other dopant 0);
//  - the freeze-out slope, from the points below the plateau that lie well
//    under it, gives the majority dopant's level as dE = 2 (E - 3/4 kT)
//    (uncompensated freeze-out, activation_energy.h);
//  - the intrinsic slope, from the points above the plateau that lie well
//    over it, gives Eg = 2 (E - 3/2 kT) at their mean temperature. It is
//    reported only: the material's Eg(0) stays the start, since Eg(T) at the
//    points is not Eg(0).
// Hall points of the minority sign (past a reversal) are left out, and with
// a reversal there is no intrinsic reading (n_H diverges towards it).
#pragma once

#include "model/doping_fit.h"

#include <optional>
#include <vector>

namespace duva {

struct StartEstimate {
    RunParameters start; // `run` with the dopants estimated
    MeasuredQuantity carrier = MeasuredQuantity::Electrons;
    double plateau = 0;          // |Nd - Na|, cm^-3
    std::optional<double> level; // from the freeze-out slope, eV
    std::optional<double> gap;   // from the intrinsic slope, eV
};

// From `run` (the material and statistics; its dopant values are kept
// where the data say nothing, such as a level without a freeze-out range).
// None with fewer than two usable points, or a plateau outside the range
// a fitted density may take.
std::optional<StartEstimate> EstimateStart(const RunParameters& run,
                                           const std::vector<MeasuredPoint>& points,
                                           MeasuredQuantity carrier);

// FitDoping; when it ends neither converged nor stopped nor refused
// (Failed, returned as it is), again from a few
// starts around the request's (each fitted density times 0.1 and 10, each
// level times 0.5 and 2, a mass or Eg(0) times 0.8 and 1.25; at most
// kMaxRestarts), and the best is returned: a converged result before any
// other, then the lowest chi2. `restarts` counts the extra fits.
FitResult FitWithRestarts(const FitRequest& request, int* restarts = nullptr);

inline constexpr int kMaxRestarts = 8;

} // namespace duva
