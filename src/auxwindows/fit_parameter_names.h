// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's name and unit of each fitted parameter, one table for the
// rows, the messages and the result tables.
#pragma once

#include "model/doping_fit.h"

#include <QString>

struct FitParameterNames {
    QString name; // "Nd", "ΔEd", "me/m0"
    QString unit; // "cm^-3", "meV", "m0"; empty for a pure number ("rH")
    // The row label: the name with its unit in brackets ("Nd (cm^-3)"), or
    // the name alone where it is a ratio to its unit ("me/m0") or has none.
    QString label;
};

// In the language installed (context FitPanel).
FitParameterNames NamesOf(duva::FitParameter p);
