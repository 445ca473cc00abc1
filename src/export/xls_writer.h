// SPDX-License-Identifier: GPL-3.0-or-later
// Excel 97-2003 workbook (BIFF8 in an OLE2 compound document) holding one
// worksheet "Sheet1" with the cells of a sheet.
//
// Workbook globals: BOF, INTERFACEHDR/MMS/INTERFACEEND, CODEPAGE 1200
// (UTF-16), protection and window records, DATEMODE (1900), PRECISION, four
// FONT records, 15 style XFs and the default cell XF (index 15), the Normal
// STYLE, BOUNDSHEET (with the stream offset of the sheet's BOF), COUNTRY,
// SST with its CONTINUE records and EXTSST, EOF.
// Worksheet: BOF, calculation and print settings, DEFAULTROWHEIGHT, WSBOOL,
// DEFCOLWIDTH, DIMENSIONS of the used range (first row, last row + 1, first
// column, last column + 1), then per block of 32 rows the ROW records of its
// used rows followed by their cells (NUMBER: IEEE double; LABELSST: index into
// the SST), WINDOW2, EOF.
//
// Limits of the format: 65536 rows, 256 columns, 32767 characters per text.
// The workbook stream is padded with zeros to 4096 bytes so that it is kept in
// the container's regular sectors rather than in its mini stream.
#pragma once

#include "export/sheet_data.h"

#include <QByteArray>
#include <QString>

class XlsWriter {
  public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxTextLength = 32767;

    // The BIFF8 "Workbook" stream. Throws ExportError, its message the
    // reason alone, when the sheet does not fit the format.
    static QByteArray BuildWorkbookStream(const SheetData& sheet);

    // The whole .xls file. Throws ExportError as BuildWorkbookStream does, or
    // when the container cannot be built.
    static QByteArray Encode(const SheetData& sheet);
};
