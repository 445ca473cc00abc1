// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_parameter_names.h"

#include <QCoreApplication>

namespace {

struct Entry {
    const char* name;
    const char* unit;
    bool unitInLabel;
};

// By the order of duva::FitParameter.
constexpr Entry kEntries[] = {
    {QT_TRANSLATE_NOOP("FitPanel", "Nd"), QT_TRANSLATE_NOOP("FitPanel", "cm^-3"), true},
    {QT_TRANSLATE_NOOP("FitPanel", "Na"), QT_TRANSLATE_NOOP("FitPanel", "cm^-3"), true},
    {QT_TRANSLATE_NOOP("FitPanel", "ΔEd"), QT_TRANSLATE_NOOP("FitPanel", "meV"), true},
    {QT_TRANSLATE_NOOP("FitPanel", "ΔEa"), QT_TRANSLATE_NOOP("FitPanel", "meV"), true},
    {QT_TRANSLATE_NOOP("FitPanel", "me/m0"), QT_TRANSLATE_NOOP("FitPanel", "m0"), false},
    {QT_TRANSLATE_NOOP("FitPanel", "mh/m0"), QT_TRANSLATE_NOOP("FitPanel", "m0"), false},
    {QT_TRANSLATE_NOOP("FitPanel", "Eg(0)"), QT_TRANSLATE_NOOP("FitPanel", "eV"), true},
    {QT_TRANSLATE_NOOP("FitPanel", "μn(300 K)"), QT_TRANSLATE_NOOP("FitPanel", "cm^2/(V·s)"), true},
    {QT_TRANSLATE_NOOP("FitPanel", "μp(300 K)"), QT_TRANSLATE_NOOP("FitPanel", "cm^2/(V·s)"), true},
    // The exponents and the Hall factor are pure numbers.
    {QT_TRANSLATE_NOOP("FitPanel", "an"), "", false},
    {QT_TRANSLATE_NOOP("FitPanel", "ap"), "", false},
    {QT_TRANSLATE_NOOP("FitPanel", "rH"), "", false},
};

static_assert(std::size(kEntries) == duva::kFitParameterCount);

} // namespace

FitParameterNames NamesOf(duva::FitParameter p) {
    const int i = int(p);
    if (i < 0 || i >= int(std::size(kEntries)))
        return {};
    const Entry& e = kEntries[i];
    FitParameterNames names;
    names.name = QCoreApplication::translate("FitPanel", e.name);
    names.unit = *e.unit ? QCoreApplication::translate("FitPanel", e.unit) : QString();
    names.label = e.unitInLabel ? names.name + QStringLiteral(" (") + names.unit + QLatin1Char(')')
                                : names.name;
    return names;
}
