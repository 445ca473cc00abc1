// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/presets.h"

#include "model/numtext.h"

#include <cmath>

namespace duva {

namespace {
const MaterialPreset kPresets[kMaterialPresetCount] = {
    {" Si", "si", 1.17, 4.73, 636, 0.33, 0.55, 6, 1, 1415},
    {" Ge", "ge", 0.7437, 4.774, 235, 0.22, 0.29, 4, 2, 937},
    {" GaAs", "gaas", 1.519, 5.405, 204, 0.067, 0.47, 1, 3, 1238},
};
} // namespace

const MaterialPreset* MaterialPresets() {
    return kPresets;
}

const MaterialPreset* FindPresetByComboText(std::string_view text) {
    for (const auto& p : kPresets)
        if (text == p.comboText)
            return &p;
    return nullptr;
}

const MaterialPreset* FindPresetByKey(std::string_view key) {
    for (const auto& p : kPresets)
        if (key == p.key)
            return &p;
    return nullptr;
}

const MaterialPreset* FindPresetByIndexText(std::string_view text) {
    for (const auto& p : kPresets)
        if (text == FormatGeneral(p.index))
            return &p;
    return nullptr;
}

void ApplyPreset(const MaterialPreset& p, FieldTexts& t) {
    t[Field::GapAtZero] = FormatGeneral(p.gapAtZero);
    t[Field::GapAlpha] = FormatGeneral(p.alpha);
    t[Field::GapBeta] = FormatGeneral(p.beta);
    t[Field::ElectronMass] = FormatGeneral(p.electronMass);
    t[Field::HoleMass] = FormatGeneral(p.holeMass);
    t[Field::ConductionMinima] = FormatGeneral(p.valleyCount);
    t[Field::MaterialIndex] = FormatGeneral(p.index);
}

void ApplyDopantExample(FieldTexts& t) {
    t[Field::DonorLevel] = FormatGeneral(39);
    t[Field::DonorDensity] = FormatGeneral(1e16);
    t[Field::AcceptorLevel] = FormatGeneral(45);
    t[Field::AcceptorDensity] = FormatGeneral(1e10);
}

std::string AutomaticStepText(double start, double end) {
    const double scaled = (end - start) * 0.001;
    return FormatGeneral(10.0 * std::ceil(scaled));
}

} // namespace duva
