// SPDX-License-Identifier: GPL-3.0-or-later
// The text result of a run: the fourteen input texts as they stood when the
// run started, then one line per computed temperature: T, three blanks, the
// Fermi level, both written with FormatGeneral. On file every line, the last
// one included, ends in CR LF.
#pragma once

#include "model/carrier_model.h"
#include "model/input_fields.h"

#include <string>
#include <vector>

namespace duva {

inline constexpr const char* kPointSeparator = "   ";
inline constexpr const char* kLineEnd = "\r\n";

std::vector<std::string> TextResultHeader(const FieldTexts& texts);

// A run under Fermi-Dirac statistics says so in one line after the fourteen
// input texts (and in the report table, row 16 of column 0); a Boltzmann run
// has no such line.
inline constexpr const char* kFermiDiracStatisticsLine = "統計: フェルミ・ディラック";
// The line for `statistics`, or "" when there is none.
std::string StatisticsLine(Statistics statistics);
std::string TextResultPointLine(const PointResult& point);
// Appends the point line to `out` without building a temporary string.
void AppendTextResultPointLine(std::string& out, const PointResult& point);

// The bytes of a whole file: every line followed by CR LF.
std::string TextResultBytes(const std::vector<std::string>& lines);

} // namespace duva
