// The table text handed to the spreadsheet application: every row of the
// report and never fewer than 1000 lines, each made of the texts of columns
// 0..5, every cell followed by one TAB and the sixth cell's TAB followed by
// one LF. A short report gives exactly 1000 lines of six TABs; no CR
// anywhere.
#pragma once

#include <QString>

#include <functional>

// Text of the cell at (col, row); "" for a cell never written or outside the
// table.
using CellReader = std::function<QString(int col, int row)>;

// The fewest lines the text has.
inline constexpr int kExportRows = 1000;
inline constexpr int kExportColumns = 6;

// Lines of the text for a report of `reportRows` rows.
int ExportRowCount(int reportRows);

// Reads every cell of rows 0..rows-1 once, row by row, column 0 first.
QString BuildExportText(const CellReader& cellReader, int rows = kExportRows);
