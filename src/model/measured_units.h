// SPDX-License-Identifier: GPL-3.0-or-later
// Units as labs write them, read from a table of spellings per dimension.
//
// A unit text is first brought to one plain spelling: blanks, "^", "·", "*"
// and "⋅" left out, superscripts made digits ("³" -> "3", "⁻" -> "-"), "µ"
// and "μ" made "u", "Ω" made "ohm", "℃" made "°c", and every letter lower
// case but a leading "M" of mega, which is kept apart from the "m" of milli
// ("MΩ" is "megohm", "mΩ" is "mohm"). That spelling is then looked up in the
// table of the dimension asked for; a text not in it is not guessed.
//
// Factors turn a value in the unit into the dimension's base unit:
//   temperature    K (°C: factor 1, offset 273.15)
//   density        cm^-3          Hall coefficient  cm^3/C
//   resistivity    Ohm cm         conductivity      S/cm
//   voltage        V              current           A
//   field          T              length            m
//   resistance     Ohm
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duva {

enum class UnitDimension {
    Temperature,
    Density,
    HallCoefficient,
    Resistivity,
    Conductivity,
    Voltage,
    Current,
    Field,
    Length,
    Resistance,
};

struct UnitReading {
    double factor = 1; // base unit per unit of the text
    double offset = 0; // added after the factor (°C -> K)
};

// The plain spelling of a unit text (see above).
std::string NormaliseUnit(std::string_view text);

// `text` as a unit of `dimension`; std::nullopt when the table does not
// hold it.
std::optional<UnitReading> ReadUnit(std::string_view text, UnitDimension dimension);

// Whether `text` is a unit of any dimension (a units row under a header is
// told from data by this).
bool IsKnownUnit(std::string_view text);

// A number with its unit, as a sample sheet gives it: "30mA", "300 mT",
// "1mm", "1e-3 m", "0.213 T". A bare number is in the base unit. The value
// in the base unit (A, T, m, ...); std::nullopt when the number or the unit
// is not one of `dimension`.
std::optional<double> ParseValueWithUnit(std::string_view text, UnitDimension dimension);

} // namespace duva
