// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_columns.h"
#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

#include "import/measured_file.h"
#include "tools/common/tool_error.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace duva {
namespace {

// The options a raw quantity needs that were not given: "--current,
// --field"; empty when none is missing.
std::string MissingSampleOptions(const FitOptions& o, QuantityKind kind) {
    const SampleSheet& s = o.sample;
    std::vector<std::pair<const char*, double>> needed;
    if (kind == QuantityKind::HallVoltage)
        needed = {{"--current", s.current}, {"--field", s.field}, {"--thickness", s.thickness}};
    else if (kind == QuantityKind::SampleVoltage)
        needed = {{"--current", s.current},
                  {"--length", s.length},
                  {"--width", s.width},
                  {"--thickness", s.thickness}};
    else if (kind == QuantityKind::Resistance)
        needed = {{"--length", s.length}, {"--width", s.width}, {"--thickness", s.thickness}};
    else if (kind == QuantityKind::VanDerPauw)
        needed = {{"--thickness", s.thickness}};
    std::string missing;
    for (const auto& [name, value] : needed)
        if (!(value > 0))
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    return missing;
}

// "column 2 ("U_H")": a column of the file as a message names it.
std::string ColumnText(const MeasuredTable& table, int column) {
    std::string text = ModelText::Fill(Tr("column %1"), {std::to_string(column + 1)});
    if (std::size_t(column) < table.header.size() && !table.header[std::size_t(column)].empty())
        text += " (\"" + table.header[std::size_t(column)] + "\")";
    return text;
}

// The header's reading of a resistivity: rho itself, else the first of its
// raw quantities the header names.
HeaderReading ReadResistivityHeader(const std::vector<std::string>& header) {
    HeaderReading reading = ReadHeader(header, QuantityKind::Resistivity);
    for (QuantityKind kind : {QuantityKind::SampleVoltage, QuantityKind::Resistance,
                              QuantityKind::VanDerPauw, QuantityKind::Conductivity})
        if (reading.found.quantityColumn < 0)
            reading = ReadHeader(header, kind);
    return reading;
}

// The header's choice with the quantity --quantity asks for; a file without
// a header is read in its first two columns.
ColumnChoice HeaderChoice(const FitOptions& o, const MeasuredTable& table,
                          const HeaderReading& header) {
    ColumnChoice choice = header.found;
    if (table.header.empty()) {
        choice = ColumnChoice{};
        choice.quantity = o.quantity.value_or(QuantityKind::Electrons);
        // No header says the voltage's unit.
        if (choice.quantity == QuantityKind::HallVoltage ||
            choice.quantity == QuantityKind::SampleVoltage)
            choice.valueScale = 0;
    } else if (o.quantity &&
               !(*o.quantity == QuantityKind::Resistivity && choice.quantityColumn >= 0 &&
                 FittedQuantity(choice.quantity) == QuantityKind::Resistivity)) {
        // (A raw quantity of rho found for --quantity resistivity stays
        // what it is: a conductivity is no resistivity.)
        choice.quantity = *o.quantity;
    }
    return choice;
}

// Whether the temperature's or the value's unit is still not known.
struct UnsureUnits {
    bool temperature = false;
    bool value = false;
};

// The column and unit options put into `choice`: a column moved by an option
// takes the unit its header writes; a unit option settles its column's unit.
UnsureUnits TakeColumnOptions(const FitOptions& o, const MeasuredTable& table,
                              const HeaderReading& header, const std::string& file,
                              ColumnChoice& choice) {
    int columns = int(table.header.size());
    for (const CellRows::Row row : table.rows)
        columns = std::max(columns, int(row.size()));
    const auto column = [&](const char* option, const std::optional<int>& given, int& into) {
        if (!given)
            return false;
        if (*given >= columns)
            throw ToolError(kExitRefused, file + option + ": " +
                                              ModelText::Fill(Tr("the file has %1 columns"),
                                                              {std::to_string(columns)}));
        const bool changed = into != *given;
        into = *given;
        return changed;
    };
    const auto headerUnit = [&](int c) {
        return std::size_t(c) < table.header.size() ? HeaderUnitText(table.header[std::size_t(c)])
                                                    : std::string();
    };
    UnsureUnits unsure;
    unsure.temperature =
        header.unsureColumn >= 0 && header.unsureColumn == choice.temperatureColumn;
    unsure.value = header.unsureColumn >= 0 && header.unsureColumn == choice.quantityColumn;
    if (column("--temperature-column", o.temperatureColumn, choice.temperatureColumn))
        unsure.temperature = !SetTemperatureUnitText(choice, headerUnit(choice.temperatureColumn));
    if (column("--value-column", o.valueColumn, choice.quantityColumn)) {
        const std::string unit = headerUnit(choice.quantityColumn);
        unsure.value = !SetQuantityUnitText(choice, unit);
    }
    column("--second-column", o.secondColumn, choice.secondColumn);
    column("--offset-column", o.offsetColumn, choice.offsetColumn);
    if (o.temperatureUnit) {
        choice.temperatureUnit = *o.temperatureUnit;
        unsure.temperature = false;
    }
    if (o.valueUnit) {
        if (!SetQuantityUnitText(choice, *o.valueUnit))
            throw ToolError(kExitRefused,
                            ModelText::Fill(Tr("--value-unit: '%1' is no unit of this quantity"),
                                            {*o.valueUnit}));
        unsure.value = false;
    }
    return unsure;
}

// Refuses a choice without a temperature or a value column, naming a
// resistivity the header shows when it was not asked for.
void RefuseMissingColumns(const FitOptions& o, const MeasuredTable& table,
                          const ColumnChoice& choice, const std::string& file) {
    if (choice.temperatureColumn >= 0 && choice.quantityColumn >= 0)
        return;
    if (o.resistivity && (!o.quantity || *o.quantity == QuantityKind::Resistivity))
        throw ToolError(kExitRefused,
                        file + Tr("the headers do not show the temperature and "
                                  "resistivity columns (use headers such as T and rho)"));
    // A file of a resistivity alone is fitted only when asked to: it
    // needs the transport model.
    if (!o.quantity && choice.temperatureColumn >= 0)
        if (const HeaderReading rho = ReadResistivityHeader(table.header);
            rho.found.quantityColumn >= 0)
            throw ToolError(kExitRefused,
                            file + ModelText::Fill(Tr("%1 is a resistivity (or a quantity "
                                                      "of it): give --quantity resistivity "
                                                      "or its raw quantity"),
                                                   {ColumnText(table, rho.found.quantityColumn)}));
    throw ToolError(kExitRefused, file + Tr("the headers do not show the temperature and measured "
                                            "columns (use headers such as T and n, p, R_H)"));
}

// The columns to read: recognised from the header, then overridden by the
// column, unit and sample options. A unit the header writes and the reader
// does not know is refused unless an option gives it.
ColumnChoice ColumnsOf(const FitOptions& o, const MeasuredTable& table) {
    const std::string file = "'" + o.dataPath + "': ";
    // --quantity resistivity takes any column of the resistivity's family.
    const HeaderReading header = o.quantity == QuantityKind::Resistivity
                                     ? ReadResistivityHeader(table.header)
                                     : ReadHeader(table.header, o.quantity);
    ColumnChoice choice = HeaderChoice(o, table, header);
    const UnsureUnits unsure = TakeColumnOptions(o, table, header, file, choice);
    RefuseMissingColumns(o, table, choice, file);
    if (unsure.value || unsure.temperature || choice.valueScale == 0) {
        const int c = unsure.temperature ? choice.temperatureColumn : choice.quantityColumn;
        throw ToolError(
            kExitRefused,
            file + ModelText::Fill(Tr("%1: the unit is not known; give %2 "
                                      "(or write the unit in the header)"),
                                   {ColumnText(table, c),
                                    unsure.temperature ? "--temperature-unit" : "--value-unit"}));
    }
    if (choice.quantity == QuantityKind::VanDerPauw && choice.secondColumn < 0)
        throw ToolError(kExitRefused,
                        file + Tr("van der Pauw needs the R_B column: give --second-column"));
    if (const std::string missing = MissingSampleOptions(o, choice.quantity); !missing.empty())
        throw ToolError(kExitRefused,
                        file +
                            ModelText::Fill(Tr("%1 needs %2"),
                                            {ColumnText(table, choice.quantityColumn), missing}));
    choice.sample = o.sample;
    choice.hallSign = o.hallSign;
    choice.hallFactor = o.hallFactor;
    return choice;
}

// The resistivity column of --joint beside the Hall one of `hall`: found by
// its header, or --resistivity-column with the unit its header writes.
ColumnChoice ResistivityColumnOf(const FitOptions& o, const MeasuredTable& table,
                                 const ColumnChoice& hall) {
    const std::string file = "'" + o.dataPath + "': ";
    const HeaderReading header = ReadResistivityHeader(table.header);
    ColumnChoice choice = header.found;
    bool unsure = header.unsureColumn >= 0 && header.unsureColumn == choice.quantityColumn;
    if (o.resistivityColumn) {
        choice.quantityColumn = *o.resistivityColumn;
        choice.quantity = QuantityKind::Resistivity;
        choice.valueScale = 1;
        const std::string unit =
            std::size_t(choice.quantityColumn) < table.header.size()
                ? HeaderUnitText(table.header[std::size_t(choice.quantityColumn)])
                : std::string();
        unsure = !SetQuantityUnitText(choice, unit);
    }
    if (choice.quantityColumn < 0 || choice.quantityColumn == hall.quantityColumn)
        throw ToolError(kExitRefused,
                        file + Tr("--joint: no resistivity column beside the Hall one (use a "
                                  "header such as rho, or --resistivity-column)"));
    if (unsure || choice.valueScale == 0)
        throw ToolError(kExitRefused,
                        file + ModelText::Fill(Tr("%1: the unit is not known; write the unit in "
                                                  "the header"),
                                               {ColumnText(table, choice.quantityColumn)}));
    if (const std::string missing = MissingSampleOptions(o, choice.quantity); !missing.empty())
        throw ToolError(kExitRefused,
                        file +
                            ModelText::Fill(Tr("%1 needs %2"),
                                            {ColumnText(table, choice.quantityColumn), missing}));
    choice.temperatureColumn = hall.temperatureColumn;
    choice.temperatureUnit = hall.temperatureUnit;
    choice.uncertaintyColumn = -1;
    choice.sample = o.sample;
    return choice;
}

} // namespace

MeasuredInput ReadSeries(const FitOptions& o) {
    try {
        const MeasuredTable table = ReadMeasuredFile(o.dataPath, o.sheet);
        const ColumnChoice choice = ColumnsOf(o, table);
        const QuantityKind fitted = FittedQuantity(choice.quantity);
        if (o.transport && fitted != QuantityKind::Hall && fitted != QuantityKind::Resistivity)
            throw ToolError(kExitRefused,
                            "'" + o.dataPath + "': " +
                                Tr("the transport model is for measured Hall coefficients or "
                                   "resistivities"));
        MeasuredInput input{ReadMeasuredSeries(table, choice), std::nullopt, table.decimalComma};
        if (o.joint) {
            if (fitted != QuantityKind::Hall)
                throw ToolError(kExitRefused,
                                "'" + o.dataPath + "': " +
                                    Tr("--joint needs a Hall coefficient or Hall voltage column"));
            input.resistivity = ReadMeasuredSeries(table, ResistivityColumnOf(o, table, choice));
        }
        return input;
    } catch (const TableError& e) {
        throw ToolError(kExitRefused, "'" + o.dataPath + "': " + e.what());
    }
}

} // namespace duva
