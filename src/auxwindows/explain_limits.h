// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window's section on how large the model's limits are, with
// the numbers the model gives for them computed when the page is made: the
// presets' n_i at 300 K against the accepted values, the donors the model
// leaves neutral in heavily doped Si, the gap an intrinsic slope reads, and
// the unit of the Conwell-Weisskopf formula.
#pragma once

#include <QString>

// HTML of the section, with the formula face as "@FAMILY@" classes f and m
// of the page's style sheet.
QString LimitSizesHtml();

struct LimitSizes {
    // n_i at 300 K of the Si, Ge and GaAs presets, cm^-3.
    double presetIntrinsic[3] = {};
    // Si, Nd = 1e19 cm^-3, dEd = 45 meV, Fermi-Dirac statistics, 300 K:
    // the share of the donors the model leaves neutral.
    double neutralDonors = 0;
    // The Ge preset's n_i read as an intrinsic slope over 400-700 K, and its
    // Eg(0), eV.
    double slopeGap = 0;
    double gapAtZero = 0;
};
LimitSizes ComputeLimitSizes();
