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

#include "automation.h"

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
