// SPDX-License-Identifier: GPL-3.0-or-later
// The optional columns of a curve table, after the run's own columns (T,
// 1000/T, n, p, EF, Eg, degenerate): the teaching aids, the transport
// quantities and the charge balance of each point. The batch tool and the window's curve export
// write the same cells through here.
#pragma once

#include "model/carrier_model.h"
#include "model/transport.h"

#include <span>
#include <string>

namespace duva {

using CellNumberWriter = void (*)(std::string& out, double value);

// Which groups of optional columns a table has.
struct CurveColumnSet {
    bool aids = false;
    bool transport = false;
    bool check = false;
    bool Any() const { return aids || transport || check; }
};

// Ec(eV), Ed(eV), Ea(eV), Ei(eV), ni(cm^-3), Nd+(cm^-3), Na-(cm^-3)
std::span<const char* const> AidColumnTitles();
// mu_n(cm^2/Vs), mu_p(cm^2/Vs), sigma(S/cm), rho(Ohm cm), R_H(cm^3/C)
std::span<const char* const> TransportColumnTitles();
// balance: ((Nd+ + p) - (n + Na-)) / max(Nd+ + p, n + Na-) of the point
// (walk_balance.h), whose size is over 1e-6 where the walk fell short.
std::span<const char* const> CheckColumnTitles();

struct AidValues {
    double conductionEdge = 0; // Ec = Eg, eV above Ev
    double donorLevel = 0;     // Ed = Eg - dEd, eV
    double acceptorLevel = 0;  // Ea = dEa, eV
    double intrinsicLevel = 0; // Ei, eV
    double intrinsicDensity = 0;
    double ionisedDonors = 0;    // Nd+ at the point's Fermi level, cm^-3
    double ionisedAcceptors = 0; // Na-, cm^-3
};

// The aids of a computed point of `run` (band state and ionised densities
// evaluated afresh at its temperature and Fermi level). NaN where they
// cannot be evaluated.
AidValues EvaluateAids(const PointResult& point, const RunParameters& run);

// The transport quantities of a computed point, with N_I = Nd+ + Na- of
// EvaluateAids.
TransportPoint EvaluatePointTransport(const PointResult& point, const RunParameters& run,
                                      const TransportParameters& transport);

// Appends, for each column of `set`, the separator and the cell.
void AppendCurveCells(std::string& row, char separator, const CurveColumnSet& set,
                      const PointResult& point, const RunParameters& run,
                      const TransportParameters& transport, CellNumberWriter number);
// Appends the separator and the title of each column of `set`.
void AppendCurveTitles(std::string& row, char separator, const CurveColumnSet& set);

} // namespace duva
