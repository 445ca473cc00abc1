// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen input fields of the main window, held as the texts the user
// typed. The order of the enumeration is the order of the text result's
// first fourteen lines and of the report header's column 0.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace duva {

enum class Field : std::size_t {
    DonorLevel,       // Edit1: donor level, meV
    DonorDensity,     // Edit2: donor density, cm^-3
    AcceptorLevel,    // Edit3: acceptor level, meV
    AcceptorDensity,  // Edit4: acceptor density, cm^-3
    ElectronMass,     // Edit7: electron effective mass me/m0
    HoleMass,         // Edit8: hole effective mass mh/m0
    ConductionMinima, // Edit9: Mc, equivalent conduction-band minima
    GapAtZero,        // Edit10: Eg(0), eV
    GapAlpha,         // Edit11: alpha, 1e-4 eV/K
    GapBeta,          // Edit12: beta, K
    MaterialIndex,    // Edit13: material index (1 Si, 2 Ge, 3 GaAs), hidden
    StartTemperature, // Edit14: sweep start, K
    EndTemperature,   // Edit15: sweep end, K
    TemperatureStep,  // Edit16: sweep step, K
};
inline constexpr std::size_t kFieldCount = 14;

// The form's object name of each field ("Edit1" ... "Edit16"), as the
// comments above map them.
const char* FieldName(Field f);

struct FieldTexts {
    std::array<std::string, kFieldCount> text;

    std::string& operator[](Field f) { return text[static_cast<std::size_t>(f)]; }
    const std::string& operator[](Field f) const { return text[static_cast<std::size_t>(f)]; }

    // The window's texts at start-up.
    static FieldTexts Defaults();
};

} // namespace duva
