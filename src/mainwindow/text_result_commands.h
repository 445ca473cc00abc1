// SPDX-License-Identifier: GPL-3.0-or-later
// The save and open commands of the File menu, for the main window.
//
// Save: the dialog's file type decides the action: 1 the text buffer as a
// .txt file, 2, 3 and 4 the report table exported as .xls, .csv or .xlsx
// through the spreadsheet automation. The type's extension is added unless
// the chosen name already ends in it.
//
// Open: the first eleven numbers of a saved text file go back into the
// eleven input fields (through column 0 of the report table, rows 1 to 11,
// row 0 receiving the number left over from the previous open), the material
// selector follows the material index, and the run command starts with the
// sweep as it stands in the window.
//
// The commands reach the window through its public interface: its controls,
// its text buffer, its fields and its run command.
#pragma once

#include "export/spreadsheet_export.h"

#include <QString>

class TForm1;
struct FileDialogMemory;

class TextResultCommands {
  public:
    // `dialogs` keeps the names last chosen; both outlive the commands.
    TextResultCommands(TForm1& window, FileDialogMemory& dialogs);

    void Save();
    void Open();

    // The open command's reading slot: the last number it read.
    double ReadingSlot() const { return readingSlot_; }
    // The text and the automation handles of the latest spreadsheet export.
    const QString& ExportText() const { return exportText_; }
    const ExportHandles& Automation() const { return automation_; }

  private:
    void SaveSheet(const QString& chosen);

    TForm1& window_;
    FileDialogMemory& dialogs_;
    // Reading slot of the open command.
    double readingSlot_ = 0;
    // Text handed to the spreadsheet export.
    QString exportText_;
    // Automation handles of the latest spreadsheet export (excelApplication,
    // excelWorkbooks, excelSheet), held until the next export.
    ExportHandles automation_;
};
