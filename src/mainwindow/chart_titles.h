// SPDX-License-Identifier: GPL-3.0-or-later
// Titles of the carrier-density chart: the doping type of the last captured
// run and which of the two curves are shown.
#pragma once

#include <QString>

enum class DopingType { NType, PType, Intrinsic };

// Nd > Na: n-type; else Na > Nd: p-type; else intrinsic (equal, both 0 too).
DopingType DopingTypeOf(double donorDensity, double acceptorDensity);

struct CarrierChartTexts {
    QString leftAxisTitle;
    QString title;
};

// The row for the pair (electron curve shown, hole curve shown) and the
// column for the doping type.
CarrierChartTexts CarrierChartTextsFor(bool electronsShown, bool holesShown, DopingType type);
