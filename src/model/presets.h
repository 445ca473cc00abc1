// SPDX-License-Identifier: GPL-3.0-or-later
// Material presets and the example dopant values.
#pragma once

#include "model/input_fields.h"

#include <optional>
#include <string_view>

namespace duva {

struct MaterialPreset {
    const char* comboText; // " Si", " Ge", " GaAs" (leading blank included)
    const char* key;       // "si", "ge", "gaas"
    double gapAtZero;      // Edit10, eV
    double alpha;          // Edit11, 1e-4 eV/K
    double beta;           // Edit12, K
    double electronMass;   // Edit7
    double holeMass;       // Edit8
    double valleyCount;    // Edit9
    double index;          // Edit13
    double meltingLimit;   // K; the end temperature above which the sample melts
};

const MaterialPreset* MaterialPresets(); // three entries: Si, Ge, GaAs
inline constexpr int kMaterialPresetCount = 3;

// Exact, case-sensitive comparison with the combo texts.
const MaterialPreset* FindPresetByComboText(std::string_view text);
const MaterialPreset* FindPresetByKey(std::string_view key);
// "1" -> " Si", "2" -> " Ge", "3" -> " GaAs" (exact text equality).
const MaterialPreset* FindPresetByIndexText(std::string_view text);

// Writes the preset's seven texts (Edit10, Edit11, Edit12, Edit7, Edit8,
// Edit9, Edit13) with FormatGeneral.
void ApplyPreset(const MaterialPreset& preset, FieldTexts& texts);

// The dopant example values: "39", "1E16", "45", "10000000000".
void ApplyDopantExample(FieldTexts& texts);

// Step = 10 * ceil((end - start) * 0.001), as text.
std::string AutomaticStepText(double start, double end);

} // namespace duva
