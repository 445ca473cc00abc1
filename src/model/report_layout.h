// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the report table: a header block that repeats the inputs, a row
// of column titles, then one row per sweep point from row 23 on.
#pragma once

#include "model/carrier_model.h"
#include "model/input_fields.h"

#include <array>
#include <string>

namespace duva {

inline constexpr int kReportColumns = 5;
inline constexpr int kReportInitialRowCount = 117;
inline constexpr int kReportTitleRow = 20;
inline constexpr int kReportFirstResultRow = 23;
inline constexpr int kReportHeaderRows = 16; // rows 0..15 of column 0
// Column 0 of row 16 holds the statistics line (text_result.h), of row 17
// the degeneracy line (impurity_degeneracy.h), each only when there is one.
inline constexpr int kReportDegeneracyRow = kReportHeaderRows + 1;
inline constexpr int kReportLabelRows = 13; // rows 0..12 of column 1
inline constexpr std::array<int, kReportColumns> kReportColumnWidths{55, 150, 150, 128, 128};
inline constexpr int kReportRowHeight = 14;

// Column titles of row 20.
const std::array<std::string, kReportColumns>& ReportTitles();

// Column 0 of header row 0..15: rows 0..13 hold FormatGeneral(ParseNumber())
// of the fields in enumeration order (throws ParseError), rows 14 and 15 "".
std::string ReportHeaderNumber(const FieldTexts& texts, int row);

// Column 1 of header row 0..12: the label, the field's text unchanged, the
// unit. From row 10 on the labels speak of the sweep fields.
std::string ReportHeaderLabel(const FieldTexts& texts, int row);

} // namespace duva
