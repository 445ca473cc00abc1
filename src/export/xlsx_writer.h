// SPDX-License-Identifier: GPL-3.0-or-later
// Excel 2007 and later workbook (Office Open XML, .xlsx) holding one
// worksheet "Sheet1" with the cells of a sheet: a number cell as a number, a
// text cell as a text, each in its own row and column. Written with
// libxlsxwriter.
//
// Limits of the format: 1,048,576 rows, 16,384 columns, 32,767 characters per
// text.
#pragma once

#include "export/sheet_data.h"

#include <QByteArray>

class XlsxWriter {
  public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    static constexpr int kMaxTextLength = 32767;

    // The whole .xlsx file. libxlsxwriter writes only to a named file, so the
    // workbook is made in a temporary folder of its own and read back; the
    // caller saves the bytes where they belong. Throws ExportError, its
    // message the reason alone, when the sheet does not fit the format or
    // the workbook cannot be made.
    static QByteArray Encode(const SheetData& sheet);
};
