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
#pragma once

#include "model/doping_fit.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

struct MeasuredTable {
    std::vector<std::string> header;            // empty when the file has none
    std::vector<std::vector<std::string>> rows; // cells as text, UTF-8
    std::vector<int> rowNumbers;                // file line of each row, 1-based
};

// The file is not a table of text; what() is a Japanese sentence.
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Splits text into a table. Throws TableError for a file that is empty,
// binary (a NUL byte or bytes that are neither UTF-8 nor Shift_JIS), or has
// no row of two or more cells.
MeasuredTable ParseMeasuredTable(std::string_view bytes);

// Latin and Japanese text of a cell as UTF-8; Shift_JIS (CP932) when the
// bytes are not valid UTF-8. std::nullopt when they are neither.
std::optional<std::string> DecodeTableText(std::string_view bytes);

enum class TemperatureUnit { Kelvin, Celsius };
enum class QuantityKind { Electrons, Holes, Hall, Resistivity };
// m^-3, m^3/C or Ohm m likewise.
enum class QuantityUnit { PerCubicCentimetre, PerCubicMetre };
enum class UncertaintyKind { Absolute, Percent };

struct ColumnChoice {
    int temperatureColumn = 0; // 0-based
    TemperatureUnit temperatureUnit = TemperatureUnit::Kelvin;
    int quantityColumn = 1;
    QuantityKind quantity = QuantityKind::Electrons;
    QuantityUnit unit = QuantityUnit::PerCubicCentimetre;
    double hallFactor = 1.0;    // r_H
    int uncertaintyColumn = -1; // -1: none
    UncertaintyKind uncertainty = UncertaintyKind::Absolute;
};

// Columns recognised from the header: the sweep tool's own ("T(K)",
// "n(cm^-3)", "p(cm^-3)") and common names (T, Temp, 温度, n, p, RH, R_H,
// 電子濃度, 正孔濃度), with a unit in brackets where given. std::nullopt when
// no temperature or no quantity column is recognised.
// With `wanted`, only a column of that quantity counts. A resistivity column
// (rho, ρ, resistivity, 抵抗率) counts only when it is wanted. A column
// named like an uncertainty counts as one only without a unit or with one
// of a measured quantity or "%" (so "sigma(S/cm)" is no uncertainty).
std::optional<ColumnChoice> RecogniseColumns(const std::vector<std::string>& header,
                                             std::optional<QuantityKind> wanted = std::nullopt);

struct MeasuredSeries {
    MeasuredQuantity carrier = MeasuredQuantity::Electrons;
    // The column read: a density, a Hall coefficient (points hold its Hall
    // density r_H / (q |R_H|)) or a resistivity (points hold rho in Ohm cm;
    // `carrier` means nothing then).
    QuantityKind quantity = QuantityKind::Electrons;
    double hallFactor = 1.0;           // r_H the Hall densities were read with
    std::vector<MeasuredPoint> points; // cm^-3 (or Ohm cm), K; in file order
    int skippedEmpty = 0;              // rows with an empty cell in a chosen column
    int refusedNonPositive = 0;        // rows with a temperature or density <= 0
    int mixedSign = 0;                 // Hall rows whose sign differs from the first one (kept)
};

// Reads the chosen columns. A cell that is not a number throws TableError
// naming its row and column ("5 行目の 2 列目「abc」は数値ではありません").
MeasuredSeries ReadMeasuredSeries(const MeasuredTable& table, const ColumnChoice& choice);

inline constexpr double kElementaryCharge = 1.602176634e-19; // C

} // namespace duva
