// SPDX-License-Identifier: GPL-3.0-or-later
// The export sequence that drives the spreadsheet application through late-
// bound automation, in this fixed order:
//   1 create "Excel.Application"              -> handles.excelApplication
//   2 excelApplication: property "Workbooks"  -> handles.excelWorkbooks
//   3 excelWorkbooks:   method "Add"
//   4 excelApplication: property "ActiveSheet"-> handles.excelSheet
//   5 excelSheet:       method "Paste"
//   6 excelSheet:       method "SaveAs" (targetFileName)
//   7 excelApplication: method "Quit"
// Each handle is replaced when its step succeeds. A failing step throws
// ExportError and the later steps do not run; handles obtained before stay
// set (so "Quit" is not sent after a failure past step 1).
//
// The caller builds the table text (BuildExportText), puts it on the
// clipboard and chooses the file name (WithExtension) before calling.
#pragma once

#include "export/automation.h"

#include <QString>

#include <functional>
#include <memory>

struct ExportHandles {
    std::shared_ptr<AutomationObject> excelApplication, excelWorkbooks, excelSheet;
};

// Creates an automation object from its ProgID (CreateAutomationObject).
using AutomationFactory = std::function<std::shared_ptr<AutomationObject>(const QString& progId)>;

void RunSpreadsheetExport(ExportHandles& handles, const QString& targetFileName);
void RunSpreadsheetExport(ExportHandles& handles, const QString& targetFileName,
                          const AutomationFactory& create);

// The table text handed to the spreadsheet application: every row of the
// report and never fewer than 1000 lines, each made of the texts of columns
// 0..5, every cell followed by one TAB and the sixth cell's TAB followed by
// one LF. A short report gives exactly 1000 lines of six TABs; no CR
// anywhere.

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

// File name rule of the save command: the chosen name gets the file type's
// extension only when it does not already end in it (compared without regard
// to case). "result" + ".csv" -> "result.csv"; "result.CSV" + ".csv" ->
// "result.CSV"; "result.txt" + ".csv" -> "result.txt.csv". `ext` may be given
// with or without its leading dot.
QString WithExtension(const QString& name, const QString& ext);
