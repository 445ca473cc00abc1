// SPDX-License-Identifier: GPL-3.0-or-later
// The header of a measured table: which column holds what, in which unit.
#include "model/measured_table.h"
#include "model/measured_units.h"

#include "model/numtext.h"

#include <algorithm>

namespace duva {
namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// "n(cm^-3)" -> name "n", unit "cm^-3"; "T [K]" -> "t", "K"; "U_H/mV" ->
// "u_h", "mV"; "温度℃" -> "温度", "℃". The name is lower case without
// blanks; the unit keeps its case (mega and milli differ).
void SplitName(const std::string& header, std::string& name, std::string& unit) {
    std::string h = TrimBlanks(header);
    unit.clear();
    const size_t open = h.find_first_of("([");
    if (open != std::string::npos) {
        // The last closing bracket: "sigma (1/(Ohm cm))" has one inside.
        size_t close = h.find_last_of(")]");
        if (close == std::string::npos || close < open)
            close = h.size();
        unit = TrimBlanks(h.substr(open + 1, close - open - 1));
        h = TrimBlanks(h.substr(0, open));
    } else if (const size_t slash = h.find('/'); slash != std::string::npos && slash > 0) {
        unit = TrimBlanks(h.substr(slash + 1));
        h = TrimBlanks(h.substr(0, slash));
    }
    static const std::string kCelsiusSign = "\u2103";
    if (unit.empty() && h.size() > kCelsiusSign.size() &&
        h.compare(h.size() - kCelsiusSign.size(), kCelsiusSign.size(), kCelsiusSign) == 0) {
        unit = kCelsiusSign;
        h.resize(h.size() - kCelsiusSign.size());
    }
    h = Lower(h);
    h.erase(std::remove(h.begin(), h.end(), ' '), h.end());
    name = h;
}

bool OneOf(const std::string& s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

struct QuantityName {
    const char* name;
    QuantityKind kind;
};

// Names of the measured columns, lower case without blanks.
const QuantityName kQuantityNames[] = {
    {"n", QuantityKind::Electrons},
    {"電子濃度", QuantityKind::Electrons},
    {"electrondensity", QuantityKind::Electrons},
    {"p", QuantityKind::Holes},
    {"正孔濃度", QuantityKind::Holes},
    {"holedensity", QuantityKind::Holes},
    {"rh", QuantityKind::Hall},
    {"r_h", QuantityKind::Hall},
    {"hall", QuantityKind::Hall},
    {"ホール係数", QuantityKind::Hall},
    {"hallcoefficient", QuantityKind::Hall},
    {"rho", QuantityKind::Resistivity},
    {"ρ", QuantityKind::Resistivity},
    {"resistivity", QuantityKind::Resistivity},
    {"抵抗率", QuantityKind::Resistivity},
    {"uh", QuantityKind::HallVoltage},
    {"u_h", QuantityKind::HallVoltage},
    {"vh", QuantityKind::HallVoltage},
    {"v_h", QuantityKind::HallVoltage},
    {"hallvoltage", QuantityKind::HallVoltage},
    {"ホール電圧", QuantityKind::HallVoltage},
    {"up", QuantityKind::SampleVoltage},
    {"u_p", QuantityKind::SampleVoltage},
    {"vp", QuantityKind::SampleVoltage},
    {"v_p", QuantityKind::SampleVoltage},
    {"samplevoltage", QuantityKind::SampleVoltage},
    {"試料電圧", QuantityKind::SampleVoltage},
    {"r", QuantityKind::Resistance},
    {"rxx", QuantityKind::Resistance},
    {"r_xx", QuantityKind::Resistance},
    {"resistance", QuantityKind::Resistance},
    {"抵抗", QuantityKind::Resistance},
    {"ra", QuantityKind::VanDerPauw},
    {"r_a", QuantityKind::VanDerPauw},
    {"conductivity", QuantityKind::Conductivity},
    {"導電率", QuantityKind::Conductivity},
};

const char* const kTemperatureNames[] = {"t",   "temp", "temperature", "温度", "tp",
                                         "t_p", "θ",    "theta",       "t/k",  "temperatur"};
const char* const kUncertaintyNames[] = {"err", "error", "sigma", "σ",  "uncertainty", "誤差",
                                         "dn",  "dp",    "drh",   "δn", "δp"};

// The dimension of a column of `kind`.
UnitDimension DimensionOf(QuantityKind kind) {
    switch (kind) {
    case QuantityKind::Electrons:
    case QuantityKind::Holes:
        return UnitDimension::Density;
    case QuantityKind::Hall:
        return UnitDimension::HallCoefficient;
    case QuantityKind::Resistivity:
        return UnitDimension::Resistivity;
    case QuantityKind::HallVoltage:
    case QuantityKind::SampleVoltage:
        return UnitDimension::Voltage;
    case QuantityKind::Resistance:
    case QuantityKind::VanDerPauw:
        return UnitDimension::Resistance;
    case QuantityKind::Conductivity:
        return UnitDimension::Conductivity;
    }
    return UnitDimension::Density;
}

// The m-based unit's factor of the dimensions read as cm or m.
double MetreFactor(UnitDimension dimension) {
    switch (dimension) {
    case UnitDimension::Density:
        return 1e-6;
    case UnitDimension::HallCoefficient:
        return 1e6;
    case UnitDimension::Resistivity:
        return 100;
    case UnitDimension::Conductivity:
        return 0.01;
    default:
        return 0;
    }
}

// Sets `choice`'s unit for a column of `kind` with unit text `unit`; false
// when the unit is not one the column can have.
bool SetQuantityUnit(ColumnChoice& choice, QuantityKind kind, const std::string& unit) {
    const UnitDimension dimension = DimensionOf(kind);
    choice.unit = QuantityUnit::PerCubicCentimetre;
    choice.valueScale = 1;
    if (unit.empty())
        // A voltage has no usual unit: V and mV are both common.
        return dimension != UnitDimension::Voltage;
    const std::optional<UnitReading> reading = ReadUnit(unit, dimension);
    if (!reading)
        return false;
    if (dimension == UnitDimension::Voltage || dimension == UnitDimension::Resistance) {
        choice.valueScale = reading->factor;
        return true;
    }
    if (reading->factor == 1)
        return true;
    if (reading->factor == MetreFactor(dimension)) {
        choice.unit = QuantityUnit::PerCubicMetre;
        return true;
    }
    return false;
}

// A unit an uncertainty of a measured quantity can have: none, percent, or
// one of a measured quantity's. A column named like an uncertainty with
// another unit holds something else, as "sigma(S/cm)", a conductivity, does.
bool IsUncertaintyUnit(const std::string& unit) {
    if (unit.empty() || unit == "%")
        return true;
    for (UnitDimension d :
         {UnitDimension::Density, UnitDimension::HallCoefficient, UnitDimension::Resistivity,
          UnitDimension::Voltage, UnitDimension::Resistance})
        if (ReadUnit(unit, d))
            return true;
    return false;
}

bool IsResistivityFamily(QuantityKind kind) {
    return FittedQuantity(kind) == QuantityKind::Resistivity;
}

} // namespace

QuantityKind FittedQuantity(QuantityKind kind) {
    switch (kind) {
    case QuantityKind::HallVoltage:
        return QuantityKind::Hall;
    case QuantityKind::SampleVoltage:
    case QuantityKind::Resistance:
    case QuantityKind::VanDerPauw:
    case QuantityKind::Conductivity:
        return QuantityKind::Resistivity;
    default:
        return kind;
    }
}

bool IsRawQuantity(QuantityKind kind) {
    return FittedQuantity(kind) != kind;
}

std::string HeaderUnitText(const std::string& cell) {
    std::string name, unit;
    SplitName(cell, name, unit);
    return unit;
}

bool SetTemperatureUnitText(ColumnChoice& choice, const std::string& text) {
    if (text.empty()) {
        choice.temperatureUnit = TemperatureUnit::Kelvin;
        return true;
    }
    const std::optional<UnitReading> t = ReadUnit(text, UnitDimension::Temperature);
    if (!t)
        return false;
    choice.temperatureUnit = t->offset != 0 ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
    return true;
}

bool SetQuantityUnitText(ColumnChoice& choice, const std::string& text) {
    ColumnChoice trial = choice;
    if (!SetQuantityUnit(trial, choice.quantity, text))
        return false;
    choice = trial;
    return true;
}

HeaderReading ReadHeader(const std::vector<std::string>& header,
                         std::optional<QuantityKind> wanted) {
    HeaderReading reading;
    ColumnChoice& choice = reading.found;
    choice.temperatureColumn = choice.quantityColumn = -1;
    const auto unsure = [&](int column) {
        if (reading.unsureColumn < 0) {
            reading.unsureColumn = column;
            reading.unsureHeader = header[size_t(column)];
        }
    };
    std::vector<std::pair<std::string, std::string>> split(header.size());
    for (size_t i = 0; i < header.size(); ++i)
        SplitName(header[i], split[i].first, split[i].second);

    for (int i = 0; i < int(header.size()); ++i) {
        const std::string& name = split[size_t(i)].first;
        const std::string& unit = split[size_t(i)].second;
        if (choice.temperatureColumn < 0 &&
            std::any_of(std::begin(kTemperatureNames), std::end(kTemperatureNames),
                        [&](const char* n) { return name == n; })) {
            choice.temperatureColumn = i;
            const std::string& u = name == "t/k" && unit.empty() ? std::string("K") : unit;
            reading.temperatureUnitGiven = !u.empty();
            if (!SetTemperatureUnitText(choice, u))
                unsure(i);
            continue;
        }
        if (choice.quantityColumn < 0) {
            std::optional<QuantityKind> kind;
            for (const QuantityName& q : kQuantityNames)
                if (name == q.name)
                    kind = q.kind;
            // sigma in a conductivity's unit is a conductivity.
            if (!kind && OneOf(name, {"sigma", "σ"}) && !unit.empty() &&
                ReadUnit(unit, UnitDimension::Conductivity))
                kind = QuantityKind::Conductivity;
            const bool counts = kind && (wanted ? *kind == *wanted : !IsResistivityFamily(*kind));
            if (counts) {
                choice.quantityColumn = i;
                choice.quantity = *kind;
                if (!SetQuantityUnitText(choice, unit))
                    unsure(i);
                continue;
            }
            if (kind && *kind != QuantityKind::Conductivity)
                continue; // a measured column of another quantity
        }
        if (choice.uncertaintyColumn < 0 && IsUncertaintyUnit(unit) &&
            std::any_of(std::begin(kUncertaintyNames), std::end(kUncertaintyNames),
                        [&](const char* n) { return name == n; })) {
            choice.uncertaintyColumn = i;
            choice.uncertainty = unit == "%" ? UncertaintyKind::Percent : UncertaintyKind::Absolute;
        }
    }
    // R_B beside R_A, and U_H at B = 0 beside U_H.
    for (int i = 0; i < int(header.size()); ++i) {
        const std::string& name = split[size_t(i)].first;
        if (choice.quantity == QuantityKind::VanDerPauw && choice.secondColumn < 0 &&
            OneOf(name, {"rb", "r_b"}))
            choice.secondColumn = i;
        if (choice.quantity == QuantityKind::HallVoltage && choice.offsetColumn < 0 &&
            OneOf(name, {"uh0", "u_h0", "u0", "u_0", "offset"}))
            choice.offsetColumn = i;
    }
    if (choice.temperatureColumn < 0 || choice.quantityColumn < 0)
        return reading;
    if (choice.quantity == QuantityKind::VanDerPauw && choice.secondColumn < 0)
        return reading;
    if (reading.unsureColumn >= 0)
        return reading;
    reading.choice = choice;
    return reading;
}

std::optional<ColumnChoice> RecogniseColumns(const std::vector<std::string>& header,
                                             std::optional<QuantityKind> wanted) {
    return ReadHeader(header, wanted).choice;
}

std::optional<ResistivityColumn> ResistivityBeside(const std::vector<std::string>& header,
                                                   const ColumnChoice& hall) {
    if (FittedQuantity(hall.quantity) != QuantityKind::Hall)
        return std::nullopt;
    const QuantityKind kinds[] = {QuantityKind::Resistivity, QuantityKind::SampleVoltage,
                                  QuantityKind::Resistance, QuantityKind::VanDerPauw,
                                  QuantityKind::Conductivity};
    const auto taken = [&](int column) {
        return column == hall.temperatureColumn || column == hall.quantityColumn ||
               column == hall.uncertaintyColumn || column == hall.offsetColumn;
    };
    for (QuantityKind kind : kinds) {
        const HeaderReading reading = ReadHeader(header, kind);
        const ColumnChoice& found = reading.found;
        if (found.quantityColumn < 0 || taken(found.quantityColumn) ||
            (kind == QuantityKind::VanDerPauw &&
             (found.secondColumn < 0 || taken(found.secondColumn))))
            continue;
        ResistivityColumn column;
        column.choice = found;
        column.unsure =
            (reading.unsureColumn >= 0 && reading.unsureColumn == found.quantityColumn) ||
            found.valueScale == 0;
        column.choice.temperatureColumn = hall.temperatureColumn;
        column.choice.temperatureUnit = hall.temperatureUnit;
        column.choice.uncertaintyColumn = -1;
        column.choice.offsetColumn = -1;
        column.choice.sample = hall.sample;
        return column;
    }
    return std::nullopt;
}

void TakeUnitsRow(MeasuredTable& table) {
    if (table.header.empty() || table.rows.empty())
        return;
    const std::vector<std::string> units = table.rows.front().ToStrings();
    bool anyUnit = false;
    for (const std::string& cell : units) {
        double value = 0;
        if (cell.empty())
            continue;
        if (TryParseNumber(cell, value))
            return;
        anyUnit = anyUnit || IsKnownUnit(cell);
    }
    if (!anyUnit)
        return;
    for (size_t i = 0; i < units.size() && i < table.header.size(); ++i) {
        std::string name, unit;
        SplitName(table.header[i], name, unit);
        if (!units[i].empty() && unit.empty())
            table.header[i] = TrimBlanks(table.header[i]) + " [" + TrimBlanks(units[i]) + "]";
    }
    table.rows.pop_front();
    if (!table.rowNumbers.empty())
        table.rowNumbers.erase(table.rowNumbers.begin());
    table.unitsRow = true;
}

} // namespace duva
