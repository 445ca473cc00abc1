// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of one worksheet of the stand-in spreadsheet application.
//
// A cell is empty, a number (64-bit double) or a text. Every non-empty cell
// also keeps the text it was pasted from, so a text format (CSV) writes the
// piece exactly as it stood while a binary format (.xls) writes the number.
#pragma once

#include <QString>

#include <map>
#include <utility>

struct SheetCell {
    enum class Kind { Number, Text };
    Kind kind = Kind::Text;
    double number = 0.0; // Kind::Number only
    QString text;        // the pasted piece, for both kinds
};

// Smallest rectangle holding every non-empty cell; `empty` when there is none.
struct UsedRange {
    bool empty = true;
    int firstRow = 0;
    int lastRow = -1;
    int firstCol = 0;
    int lastCol = -1;
};

class SheetData {
  public:
    // Cells in row order, then column order; only non-empty cells are held.
    using CellMap = std::map<std::pair<int, int>, SheetCell>; // key (row, col)

    // Pastes tab-separated text with its top-left piece at (topRow, leftCol):
    // one row per LF-separated line (a CR before the LF is dropped, and a LF
    // at the very end does not start another row), one cell per TAB-separated
    // piece. A piece that duva::TryParseNumber reads becomes a number, any
    // other non-empty piece a text, an empty piece an empty cell.
    void PasteText(const QString& text, int topRow = 0, int leftCol = 0);

    // Typing of a single pasted piece, as PasteText applies it.
    static SheetCell CellFromPiece(const QString& piece);

    // Cells at a negative row or column are not held.
    void SetCell(int row, int col, const SheetCell& cell);
    void ClearCell(int row, int col);
    const SheetCell* CellAt(int row, int col) const;

    const CellMap& Cells() const { return cells_; }
    UsedRange Used() const;

  private:
    CellMap cells_;
};
