// The table text handed to the spreadsheet application: rows 0..999, each
// made of the texts of columns 0..5, every cell followed by one TAB and the
// sixth cell's TAB followed by one LF. Always exactly 1000 lines of six TABs,
// whatever the size of the report; no CR anywhere.
#pragma once

#include <QString>

#include <functional>

// Text of the cell at (col, row); "" for a cell never written or outside the
// table.
using CellReader = std::function<QString(int col, int row)>;

inline constexpr int kExportRows = 1000;
inline constexpr int kExportColumns = 6;

// Reads every cell once, row by row, column 0 first.
QString BuildExportText(const CellReader& cellReader);
