// SPDX-License-Identifier: GPL-3.0-or-later
// The run's own columns of a curve table (T, 1000/T, n, p, EF, Eg,
// degenerate), as the batch tools' csv and tsv and the window's curve export
// write them: the columns, how a cell writes its number.
#pragma once

#include "model/carrier_model.h"

#include <span>
#include <string>

namespace duva {

using NumberWriter = void (*)(std::string& out, double value);

// 15 significant digits, as the report table shows them.
void AppendReportNumber(std::string& out, double value);

// The shortest text that reads back as the same double ("28.571428571428573",
// "1e+16"). INF and NAN are written as the report writes them.
void AppendRoundTripNumber(std::string& out, double value);

// A column of the rows, in order. Each appends its cell for one point; a new
// column is one more entry.
struct TableColumn {
    const char* title;
    void (*append)(std::string& out, const PointResult& p, NumberWriter number);
};

// T(K), 1000/T(1/K), n(cm^-3), p(cm^-3), EF(eV), Eg(eV), degenerate.
std::span<const TableColumn> TableColumns();

// The header row and one point's row, each ending in a line feed.
std::string TableHeader(char separator);
std::string TableRow(const PointResult& p, char separator, NumberWriter number);

} // namespace duva
