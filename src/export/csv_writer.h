// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/sheet_data.h"

#include <QByteArray>
#include <QString>

// Comma-separated text of a sheet's used range.
//
// UTF-8 with a byte-order mark; every row, the last one included, ends in
// CR LF. The rows and columns run from the first cell (A1) to the last used
// row and column, so each cell keeps its place; every row has the same number
// of fields. A field is the cell's pasted text; it is put in double quotes
// only when it holds a comma, a double quote, a CR or a LF, and a double quote
// inside it is doubled. An empty sheet gives the byte-order mark alone.
class CsvWriter {
  public:
    static QByteArray Encode(const SheetData& sheet);

    // One field, quoted as RFC 4180 needs it.
    static QString QuoteField(const QString& field);
};
