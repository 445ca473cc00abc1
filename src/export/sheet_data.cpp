// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/sheet_data.h"

#include "model/numtext.h"

#include <QList>
#include <QStringView>

#include <algorithm>

SheetCell SheetData::CellFromPiece(const QString& piece) {
    SheetCell cell;
    cell.text = piece;
    const QByteArray utf8 = piece.toUtf8();
    double value = 0.0;
    if (duva::TryParseNumber(std::string_view(utf8.constData(), utf8.size()), value)) {
        cell.kind = SheetCell::Kind::Number;
        cell.number = value;
    } else {
        cell.kind = SheetCell::Kind::Text;
    }
    return cell;
}

void SheetData::PasteText(const QString& text, int topRow, int leftCol) {
    if (text.isEmpty())
        return;
    QStringView rest(text);
    if (rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    int row = topRow;
    for (QStringView line : rest.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        int col = leftCol;
        for (QStringView piece : line.split(QLatin1Char('\t'))) {
            if (piece.isEmpty())
                ClearCell(row, col);
            else
                SetCell(row, col, CellFromPiece(piece.toString()));
            ++col;
        }
        ++row;
    }
}

void SheetData::SetCell(int row, int col, const SheetCell& cell) {
    if (row < 0 || col < 0)
        return;
    cells_[{row, col}] = cell;
}

void SheetData::ClearCell(int row, int col) {
    cells_.erase({row, col});
}

const SheetCell* SheetData::CellAt(int row, int col) const {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

UsedRange SheetData::Used() const {
    UsedRange range;
    if (cells_.empty())
        return range;
    range.empty = false;
    range.firstRow = cells_.begin()->first.first;
    range.lastRow = cells_.rbegin()->first.first;
    range.firstCol = cells_.begin()->first.second;
    range.lastCol = range.firstCol;
    for (const auto& [key, cell] : cells_) {
        range.firstCol = std::min(range.firstCol, key.second);
        range.lastCol = std::max(range.lastCol, key.second);
    }
    return range;
}
