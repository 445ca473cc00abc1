// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measured_units.h"

#include "model/numtext.h"

#include <cmath>
#include <cstddef>

namespace duva {
namespace {

// Turns unit texts into a factor and an offset to a base unit by searching a fixed table from top
// to bottom. ReadUnit and IsKnownUnit bring the text to its plain spelling with NormaliseUnit and
// then compare it exactly, so a table entry is found only if it is written as NormaliseUnit would
// output it. ParseValueWithUnit splits off the number and hands the rest to ReadUnit. The tables
// are constant and nothing is kept between calls, so calls need no order.
struct Spelling {
    UnitDimension dimension;
    const char* text; // plain spelling (NormaliseUnit)
    double factor;
    double offset = 0;
};

// Added after the factor, so 25 °C reads as 25 * 1 + 273.15 = 298.15 K.
constexpr double kCelsius = 273.15;

// Every spelling the reader knows, by dimension, in the plain spelling.
const Spelling kSpellings[] = {
    {UnitDimension::Temperature, "k", 1},
    {UnitDimension::Temperature, "kelvin", 1},
    {UnitDimension::Temperature, "°k", 1},
    {UnitDimension::Temperature, "°c", 1, kCelsius},
    {UnitDimension::Temperature, "c", 1, kCelsius},
    {UnitDimension::Temperature, "degc", 1, kCelsius},
    {UnitDimension::Temperature, "deg.c", 1, kCelsius},
    {UnitDimension::Temperature, "celsius", 1, kCelsius},
    {UnitDimension::Temperature, "gradc", 1, kCelsius},

    {UnitDimension::Density, "cm-3", 1},
    {UnitDimension::Density, "1/cm3", 1},
    {UnitDimension::Density, "/cm3", 1},
    {UnitDimension::Density, "m-3", 1e-6},
    {UnitDimension::Density, "1/m3", 1e-6},
    {UnitDimension::Density, "/m3", 1e-6},

    {UnitDimension::HallCoefficient, "cm3/c", 1},
    {UnitDimension::HallCoefficient, "cm3c-1", 1},
    {UnitDimension::HallCoefficient, "cm3/as", 1},
    {UnitDimension::HallCoefficient, "m3/c", 1e6},
    {UnitDimension::HallCoefficient, "m3c-1", 1e6},
    {UnitDimension::HallCoefficient, "m3/as", 1e6},

    {UnitDimension::Resistivity, "ohmcm", 1},
    {UnitDimension::Resistivity, "ohm-cm", 1},
    {UnitDimension::Resistivity, "ohm.cm", 1},
    {UnitDimension::Resistivity, "mohmcm", 1e-3},
    {UnitDimension::Resistivity, "ohmm", 100},
    {UnitDimension::Resistivity, "ohm-m", 100},
    {UnitDimension::Resistivity, "ohm.m", 100},

    {UnitDimension::Conductivity, "s/cm", 1},
    {UnitDimension::Conductivity, "scm-1", 1},
    {UnitDimension::Conductivity, "1/ohmcm", 1},
    {UnitDimension::Conductivity, "ohm-1cm-1", 1},
    {UnitDimension::Conductivity, "(ohmcm)-1", 1},
    {UnitDimension::Conductivity, "1/(ohmcm)", 1},
    {UnitDimension::Conductivity, "s/m", 0.01},
    {UnitDimension::Conductivity, "sm-1", 0.01},
    {UnitDimension::Conductivity, "1/ohmm", 0.01},
    {UnitDimension::Conductivity, "ohm-1m-1", 0.01},
    {UnitDimension::Conductivity, "(ohmm)-1", 0.01},
    {UnitDimension::Conductivity, "1/(ohmm)", 0.01},

    {UnitDimension::Voltage, "v", 1},
    {UnitDimension::Voltage, "mv", 1e-3},
    {UnitDimension::Voltage, "uv", 1e-6},
    {UnitDimension::Voltage, "nv", 1e-9},

    {UnitDimension::Current, "a", 1},
    {UnitDimension::Current, "ma", 1e-3},
    {UnitDimension::Current, "ua", 1e-6},
    {UnitDimension::Current, "na", 1e-9},

    {UnitDimension::Field, "t", 1},
    {UnitDimension::Field, "mt", 1e-3},
    {UnitDimension::Field, "g", 1e-4},
    {UnitDimension::Field, "gauss", 1e-4},
    {UnitDimension::Field, "kg", 0.1},

    {UnitDimension::Length, "m", 1},
    {UnitDimension::Length, "cm", 1e-2},
    {UnitDimension::Length, "mm", 1e-3},
    {UnitDimension::Length, "um", 1e-6},
    {UnitDimension::Length, "nm", 1e-9},

    {UnitDimension::Resistance, "ohm", 1},
    {UnitDimension::Resistance, "ohms", 1},
    {UnitDimension::Resistance, "mohm", 1e-3},
    {UnitDimension::Resistance, "kohm", 1e3},
    {UnitDimension::Resistance, "megohm", 1e6},
};

// Characters written several ways, in UTF-8, and their plain spelling.
struct Replacement {
    const char* from;
    const char* to;
};
// The first match wins, and what it writes is not scanned again, so each `to` must already be
// plain, lower-case spelling.
const Replacement kReplacements[] = {
    {"\u00B3", "3"}, {"\u00B2", "2"}, {"\u00B9", "1"},   {"\u207B", "-"},   {"\u2212", "-"},
    {"\u00B5", "u"}, {"\u03BC", "u"}, {"\u03A9", "ohm"}, {"\u2126", "ohm"}, {"\u2103", "°c"},
    {"\u00B7", ""},  {"\u22C5", ""},  {"\u00BA", "°"},   {"^", ""},         {"*", ""},
    {" ", ""},       {"\t", ""},
};

} // namespace

std::string NormaliseUnit(std::string_view text) {
    std::string out;
    // A leading "M" followed by a letter is mega; "m" is milli.
    const unsigned char second = text.size() >= 2 ? static_cast<unsigned char>(text[1]) : 0;
    // Lower-casing would merge mega with milli, so the prefix is written out first: "MΩ" gives
    // "meg" and then "ohm". A byte from 0x80 up counts as a letter because Ω is several bytes in
    // UTF-8. A lone "M" just becomes "m".
    if (text.size() >= 2 && text[0] == 'M' &&
        ((second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z') || second >= 0x80)) {
        out = "meg";
        text.remove_prefix(1);
    }
    // Each turn removes at least one byte, so the loop ends. "cm⁻³" passes "c" and "m" through,
    // then appends "-" and "3", giving "cm-3".
    while (!text.empty()) {
        bool replaced = false;
        for (const Replacement& r : kReplacements) {
            const std::string_view from(r.from);
            // substr stops at the end of the text, so a spelling longer than what is left simply
            // fails to match.
            if (text.substr(0, from.size()) == from) {
                out += r.to;
                text.remove_prefix(from.size());
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        char c = text.front();
        // Only ASCII letters change. The bytes of a multi-byte character pass through one by one,
        // which keeps the degree sign of "°C" whole.
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        out += c;
        text.remove_prefix(1);
    }
    return out;
}

// The dimension must match as well as the spelling: "m^3/C" becomes "m3/c" and gives 1e6 as a Hall
// coefficient, but nothing as a density. An empty text matches no entry.
std::optional<UnitReading> ReadUnit(std::string_view text, UnitDimension dimension) {
    const std::string plain = NormaliseUnit(text);
    for (const Spelling& s : kSpellings)
        if (s.dimension == dimension && plain == s.text)
            return UnitReading{s.factor, s.offset};
    return std::nullopt;
}

bool IsKnownUnit(std::string_view text) {
    const std::string plain = NormaliseUnit(text);
    for (const Spelling& s : kSpellings)
        if (plain == s.text)
            return true;
    return false;
}

std::optional<double> ParseValueWithUnit(std::string_view text, UnitDimension dimension) {
    // A text of blanks alone becomes empty here, skips the loop below and ends as std::nullopt.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // The longest start that reads as a number; the rest is the unit.
    for (std::size_t split = text.size(); split > 0; --split) {
        // Going from long to short keeps an exponent with its number: "1e-3 m" splits after
        // "1e-3", not after "1" with "e-3 m" left as the unit.
        double value = 0;
        if (!TryParseNumber(text.substr(0, split), value))
            continue;
        const std::string_view unit = text.substr(split);
        // ReadUnit would reject an empty unit, so a bare number is returned here as it stands,
        // without factor or offset.
        if (unit.find_first_not_of(" \t") == std::string_view::npos)
            return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
        const std::optional<UnitReading> reading = ReadUnit(unit, dimension);
        // The first split that reads as a number decides; an unknown unit ends the search instead
        // of trying a shorter number.
        if (!reading)
            return std::nullopt;
        // "30mA" gives 30 * 1e-3 + 0 = 0.03 A. A finite number can still overflow when scaled up,
        // hence the test on the result.
        const double base = value * reading->factor + reading->offset;
        return std::isfinite(base) ? std::optional<double>(base) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace duva
