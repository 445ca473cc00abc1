// Saving a sheet to a file whose format follows the file name's extension
// (compared without regard to case): ".xls" Excel 97-2003 workbook, ".csv"
// comma-separated UTF-8 text. The file is written through QSaveFile: it
// appears only once it is complete, and a failed save leaves no partial file
// and any earlier file of that name as it was.
#pragma once

#include "sheet_data.h"

#include <QString>

class SheetFile {
  public:
    // Throws ExportError (Japanese message naming the file and the reason)
    // for an unsupported extension, a sheet the format cannot hold, or a file
    // that cannot be written.
    static void Save(const SheetData& sheet, const QString& fileName);
};
