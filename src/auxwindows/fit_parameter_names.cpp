// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_parameter_names.h"

#include "model/parameter_catalogue.h"

#include <QCoreApplication>

// Builds the texts from the parameter's catalogue entry, adding the unit in brackets only where
// the entry asks for it. A number outside 0 .. kFitParameterCount - 1 gives empty strings without
// a lookup.
FitParameterNames NamesOf(duva::FitParameter p) {
    const int i = int(p);
    if (i < 0 || i >= duva::kFitParameterCount)
        return {};
    // Symbols and units are written the same in every language.
    const duva::ParameterEntry& e = duva::ParameterOfFit(p);
    FitParameterNames names;
    names.name = QString::fromUtf8(e.symbol);
    names.unit = QString::fromUtf8(e.unit);
    names.label = e.unitInLabel ? names.name + QStringLiteral(" (") + names.unit + QLatin1Char(')')
                                : names.name;
    return names;
}
