// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files: a whole file in one go, and a sheet saved in the format its
// file name's extension says.
//
// Every file is written through a temporary file in the same folder that is
// renamed over the target when complete (QSaveFile): the target appears only
// once it is whole and on the disk, and a failed write (a full disk among
// them) leaves no partial file and an earlier file of that name byte for byte
// as it was. Failures throw ExportError.
#pragma once

#include "export/sheet_data.h"

#include <QByteArray>
#include <QString>

// Replaces `fileName` by `bytes`; throws ExportError, whose message names the
// file and the reason. A symbolic link is followed and its target replaced; an
// existing file keeps its mode, a new one gets 0666 less the umask. A name that
// is neither a regular file nor a new one (a named pipe, a device) is refused
// and left as it was.
void SaveFileBytes(const QString& fileName, const QByteArray& bytes);

// Throws the ExportError SaveFileBytes would throw when `fileName` cannot be
// saved whatever happens next: a name that is neither a regular file nor a
// new one, or a folder on a read-only file system. Asked before the user is
// asked whether to replace a file, so a save that cannot succeed is refused
// first.
void CheckSaveTarget(const QString& fileName);

class SheetFile {
  public:
    // The format follows the file name's extension (compared without regard
    // to case): ".xls" Excel 97-2003 workbook, ".xlsx" Excel 2007 and later
    // workbook, ".csv" comma-separated UTF-8 text. The message names the file and the reason: an
    // unsupported extension, a sheet the format cannot hold, or a file that cannot be written.
    static void Save(const SheetData& sheet, const QString& fileName);
};
