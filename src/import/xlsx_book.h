// SPDX-License-Identifier: GPL-3.0-or-later
// An Excel 2007+ workbook (.xlsx, Office Open XML) read as cells of text.
//
// The zip container is opened with libgsf (GsfInfileZip) and its XML parts
// are read with libxml2's streaming reader: the package relationships
// (_rels/.rels) name the workbook, the workbook's relationships name its
// sheets and shared strings. Relationship targets may be relative to the
// part's folder ("worksheets/sheet1.xml", as Excel and LibreOffice write
// them) or absolute within the package ("/xl/worksheets/sheet1.xml", as
// openpyxl, and so pandas, write them). Cells are read whatever their type:
// shared strings (t="s", rich-text runs joined, phonetic guides left out),
// inline strings (t="inlineStr"), formula strings (t="str"), booleans
// (t="b", as TRUE or FALSE), numbers (t="n" or none, the text of <v> as
// written) and errors (t="e", their text, such as #DIV/0!).
#pragma once

#include <string>
#include <vector>

namespace duva {

struct XlsxCells {
    std::vector<std::vector<std::string>> rows; // by row and column, 0-based
    std::vector<bool> rowHasText;               // a cell of the row is text
};

// The sheets' names in workbook order. Throws TableError.
std::vector<std::string> XlsxSheetNames(const std::string& path);
// The cells of sheet `sheet` (0-based). Throws TableError.
XlsxCells ReadXlsxSheet(const std::string& path, int sheet);

} // namespace duva
