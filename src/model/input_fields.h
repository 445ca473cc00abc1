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
    Edit1,  // donor level, meV
    Edit2,  // donor density, cm^-3
    Edit3,  // acceptor level, meV
    Edit4,  // acceptor density, cm^-3
    Edit7,  // electron effective mass me/m0
    Edit8,  // hole effective mass mh/m0
    Edit9,  // Mc, equivalent conduction-band minima
    Edit10, // Eg(0), eV
    Edit11, // alpha, 1e-4 eV/K
    Edit12, // beta, K
    Edit13, // material index (1 Si, 2 Ge, 3 GaAs), hidden
    Edit14, // sweep start, K
    Edit15, // sweep end, K
    Edit16, // sweep step, K
};
inline constexpr std::size_t kFieldCount = 14;

// "Edit1" ... "Edit16": the control's object name.
const char* FieldName(Field f);

struct FieldTexts {
    std::array<std::string, kFieldCount> text;

    std::string& operator[](Field f) { return text[static_cast<std::size_t>(f)]; }
    const std::string& operator[](Field f) const { return text[static_cast<std::size_t>(f)]; }

    // The window's texts at start-up.
    static FieldTexts Defaults();
};

} // namespace duva
