// SPDX-License-Identifier: GPL-3.0-or-later
// Measured data as a table of text cells, and the points read from it.
//
// A lab's file is a table: comma, tab or blank separated text (UTF-8 with or
// without a byte-order mark, or Shift_JIS as spreadsheet programs write CSV
// on Japanese Windows), or a spreadsheet whose cells the import layer turns
// into the same table. The first row is a header when any of its cells is
// not a number. The columns are then chosen (or recognised by their header):
// the temperature in K or degrees Celsius, and the measured quantity: n or p
// in cm^-3 or m^-3, or the Hall coefficient R_H in cm^3/C or m^3/C, whose
// density is r_H / (q |R_H|) with the Hall factor r_H and whose sign gives
// the carrier type (negative: electrons), or the resistivity rho in Ohm cm
// or Ohm m. An optional column holds the uncertainty, absolute (in the
// quantity's unit) or in percent.
//
// The quantities a lab records are read too and turned into R_H or rho with
// the sample sheet (raw_quantities.h): the Hall voltage U_H, the sample
// voltage U_p, the bar's resistance R, the van der Pauw resistances R_A and
// R_B, and the conductivity sigma.
//
// Units are read from the header in the spellings of measured_units.h,
// written in brackets ("T [K]", "n(cm^-3)") or after a slash ("T/°C",
// "U_H/mV"), or from a units row right under the header ("T,R_H" then
// "K,m^3/C"). A `;`-separated file may write decimal commas ("25,185").
#pragma once

#include "model/cell_rows.h"
#include "model/doping_fit.h"
#include "model/raw_quantities.h"
#include "model/transport.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

struct MeasuredTable {
    std::vector<std::string> header; // empty when the file has none
    CellRows rows;                   // cells as text, UTF-8
    std::vector<int> rowNumbers;     // file line of each row, 1-based
    // A units row under the header was read: each header cell holds its
    // unit in brackets ("T [K]"), as if the header had written it so.
    bool unitsRow = false;
    // The file writes decimal commas; the cells hold them as points.
    bool decimalComma = false;
};

// The file is not a table of text; what() is a Japanese sentence.
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `text` without the blanks, tabs and carriage returns around it.
std::string TrimBlanks(std::string_view text);

// Splits text into a table. Throws TableError for a file that is empty,
// binary (a NUL byte or bytes that are neither UTF-8 nor Shift_JIS), or has
// no row of two or more cells.
MeasuredTable ParseMeasuredTable(std::string_view bytes);

// Reads the first row of `table` as a units row when it is one (every cell
// empty or a unit of measured_units.h, at least one a unit, none a number):
// its units go into the header's cells and the row leaves the table.
// ParseMeasuredTable does this; the spreadsheet readers call it too.
void TakeUnitsRow(MeasuredTable& table);

// A spreadsheet's cells written as text with a decimal comma ("24,9", as a
// semicolon file opened by a spreadsheet program set for points keeps
// them) read as numbers, and the table marked `decimalComma`. A spreadsheet
// number has no comma: a text with one is no thousands separator. The
// spreadsheet readers call it.
void TakeDecimalCommaCells(MeasuredTable& table);

// Latin and Japanese text of a cell as UTF-8; Shift_JIS (CP932) when the
// bytes are not valid UTF-8. std::nullopt when they are neither.
std::optional<std::string> DecodeTableText(std::string_view bytes);

enum class TemperatureUnit { Kelvin, Celsius };
// The first four are the quantities the fit uses; the others are read into
// one of them: HallVoltage into Hall, the rest into Resistivity.
enum class QuantityKind {
    Electrons,
    Holes,
    Hall,
    Resistivity,
    HallVoltage,   // U_H, with I, B, d
    SampleVoltage, // U_p along a bar, with I, L, w, d
    Resistance,    // R of a bar, with L, w, d
    VanDerPauw,    // R_A (quantity column) and R_B (second column), with d
    Conductivity,  // sigma
};
inline constexpr int kQuantityKinds = 9;
// m^-3, m^3/C, Ohm m or S/m likewise.
enum class QuantityUnit { PerCubicCentimetre, PerCubicMetre };
enum class UncertaintyKind { Absolute, Percent };

// The quantity the fit uses for `kind`: Hall for a Hall voltage,
// Resistivity for the resistivity's raw quantities, else `kind`.
QuantityKind FittedQuantity(QuantityKind kind);
// Whether `kind` is read with the sample sheet or turned into rho.
bool IsRawQuantity(QuantityKind kind);

struct ColumnChoice {
    int temperatureColumn = 0; // 0-based
    TemperatureUnit temperatureUnit = TemperatureUnit::Kelvin;
    int quantityColumn = 1;
    QuantityKind quantity = QuantityKind::Electrons;
    QuantityUnit unit = QuantityUnit::PerCubicCentimetre;
    double hallFactor = 1.0;    // r_H
    int uncertaintyColumn = -1; // -1: none
    UncertaintyKind uncertainty = UncertaintyKind::Absolute;

    // The raw quantities: the voltage's or resistance's unit in V or Ohm
    // (1e-3 for mV).
    double valueScale = 1;
    int secondColumn = -1; // R_B of van der Pauw
    int offsetColumn = -1; // U_H at B = 0, subtracted; -1: none
    HallSign hallSign = HallSign::AsMeasured;
    SampleSheet sample;
};

// What the header says about its columns. `choice` is std::nullopt when no
// temperature or quantity column is recognised, or when one of the columns
// taken writes a unit the reader does not know or that does not fit the
// quantity: `unsureColumn` (0-based) then names it and `unsureHeader` gives
// its header text, so the user is asked rather than a unit guessed.
struct HeaderReading {
    std::optional<ColumnChoice> choice;
    int unsureColumn = -1;
    std::string unsureHeader;
    bool temperatureUnitGiven = false; // the header wrote K or °C
    // What was recognised, also when `choice` is std::nullopt: a column not
    // found is -1, a unit not read is the default.
    ColumnChoice found;
};

HeaderReading ReadHeader(const std::vector<std::string>& header,
                         std::optional<QuantityKind> wanted = std::nullopt);

// The unit a header cell writes ("T/°C" -> "°C", "n (cm^-3)" -> "cm^-3");
// empty when it writes none.
std::string HeaderUnitText(const std::string& cell);
// Sets the temperature's unit, or the unit of `choice.quantity`'s column,
// from a unit text as a header or a user writes it; false (and `choice`
// unchanged) when the text is no unit of that column. An empty text is the
// column's default unit, where it has one.
bool SetTemperatureUnitText(ColumnChoice& choice, const std::string& text);
bool SetQuantityUnitText(ColumnChoice& choice, const std::string& text);

// Columns recognised from the header: the sweep tool's own ("T(K)",
// "n(cm^-3)", "p(cm^-3)") and common names (T, Temp, Tp, 温度, n, p, RH,
// R_H, 電子濃度, 正孔濃度, U_H, UH), with a unit in brackets or after a slash
// where given. std::nullopt when no temperature or no quantity column is
// recognised, or a unit is unsure (ReadHeader says which).
// With `wanted`, only a column of that quantity counts. A resistivity column
// (rho, ρ, resistivity, 抵抗率) and its raw quantities (U_p, R, R_A with
// R_B, sigma with a unit S/cm or S/m, conductivity) count only when wanted.
// A column named like an uncertainty counts as one only without a unit or
// with one of a measured quantity or "%" (so "sigma(S/cm)" is no
// uncertainty). A Hall or sample voltage without a unit is unsure; a
// temperature without one is in K, a density in cm^-3, R_H in cm^3/C, rho in
// Ohm cm, sigma in S/cm and a resistance in Ohm.
std::optional<ColumnChoice> RecogniseColumns(const std::vector<std::string>& header,
                                             std::optional<QuantityKind> wanted = std::nullopt);

// The resistivity measured beside a Hall quantity in the same table: the
// column the header names rho, or one of its raw quantities (U_p, R, R_A
// with R_B, sigma), tried in that order. `choice` reads it at the Hall
// choice's temperature column and unit, with its sample sheet and without
// an uncertainty column. `unsure` when the header writes a unit the reader
// does not know for it (the column is then not to be read as it is).
struct ResistivityColumn {
    ColumnChoice choice;
    bool unsure = false;
};
// std::nullopt when `hall` is no Hall coefficient or voltage, or the header
// names no such column apart from the Hall choice's own columns.
std::optional<ResistivityColumn> ResistivityBeside(const std::vector<std::string>& header,
                                                   const ColumnChoice& hall);

struct MeasuredSeries {
    MeasuredQuantity carrier = MeasuredQuantity::Electrons;
    // The quantity read: a density, a Hall coefficient (points hold its Hall
    // density r_H / (q |R_H|) and the signed R_H) or a resistivity (points
    // hold rho in Ohm cm; `carrier` means nothing then). FittedQuantity of
    // the column's kind.
    QuantityKind quantity = QuantityKind::Electrons;
    QuantityKind source = QuantityKind::Electrons; // the column's own kind
    double hallFactor = 1.0;                       // r_H the Hall densities were read with
    std::vector<MeasuredPoint> points;             // cm^-3 (or Ohm cm), K; in file order
    int skippedEmpty = 0;                          // rows with an empty cell in a chosen column
    // Rows with a temperature <= 0, a density or rho <= 0, or (Hall) an R_H
    // that is not finite.
    int refusedNonPositive = 0;
    // Hall rows whose sign differs from the first one; they are kept in
    // `points` with their sign. `carrier` is the sign of the first row.
    int mixedSign = 0;
    SampleSheet sample; // the sheet a raw quantity was read with
};

// Reads the chosen columns. A cell that is not a number throws TableError
// naming its row and column ("5 行目の 2 列目「abc」は数値ではありません");
// so does a raw quantity whose sample sheet lacks a value it needs.
MeasuredSeries ReadMeasuredSeries(const MeasuredTable& table, const ColumnChoice& choice);

// The message naming the first sample sheet value `choice` needs and does
// not have ("試料の電流 I がありません"); empty when nothing is missing.
std::string MissingSampleValue(const ColumnChoice& choice);

// The points of a Hall series that have the first row's sign (R_H != 0), as
// the one-carrier model reads them; every point of other series.
std::vector<MeasuredPoint> SameSignPoints(const MeasuredSeries& series);

// Warnings about values that are unlikely for what was chosen: a density
// (or Hall density) below 1e5 or above 1e23 cm^-3, a resistivity below
// 1e-6 or above 1e12 Ohm cm, a temperature of 0-2 K or above 2000 K, and,
// when the header did not write the temperature's unit, temperatures in K
// that start at 15-35 K and stay at or below 250 K, as room temperature and
// a heating run in °C read as K do. Sentences in the language set, empty when
// nothing looks wrong. They refuse nothing.
std::vector<std::string> PlausibilityWarnings(const MeasuredSeries& series,
                                              const ColumnChoice& choice,
                                              bool temperatureUnitGiven);

} // namespace duva
