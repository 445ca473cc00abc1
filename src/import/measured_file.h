// SPDX-License-Identifier: GPL-3.0-or-later
// Measured data files: text tables and spreadsheets read into one table.
//
// ".xls" (Excel 97-2003) is read with libfreexl, ".xlsx" with libgsf and
// libxml2 (xlsx_book.h), ".ods" with liborcus; every other name as a text
// table (measured_table.h). A
// spreadsheet's cells become the table's text cells: numbers written with 17
// significant digits, so they read back to the same double, text as UTF-8,
// empty cells empty. Links no Qt.
#pragma once

#include "model/measured_table.h"
#include "model/regular_file.h"

#include <string>
#include <vector>

namespace duva {

// The names of a spreadsheet's sheets, in order; one empty name for a text
// file. Throws TableError when the file cannot be read.
std::vector<std::string> MeasuredSheetNames(const std::string& path);

// The table of sheet `sheet` (0-based; text files have only sheet 0), its
// units row read (TakeUnitsRow). Throws TableError, whose message says why
// in the language of the model's messages (model_text.h).
MeasuredTable ReadMeasuredFile(const std::string& path, int sheet = 0);

// Files larger than this are refused before they are read.
inline constexpr long long kMeasuredFileLimit = kWholeFileLimit;

} // namespace duva
