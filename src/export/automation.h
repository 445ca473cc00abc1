// SPDX-License-Identifier: GPL-3.0-or-later
// Late-bound automation: objects driven by member names resolved at call
// time, in the manner of COM's IDispatch. Names compare without regard to
// case. An unknown name or a wrong number of arguments throws ExportError.
//
// CreateAutomationObject("Excel.Application") gives the in-process stand-in
// of the spreadsheet application; any other ProgID throws ExportError, as an
// unregistered class would. The stand-in's objects:
//
//   Application  property "Workbooks" (the workbook collection), property
//                "ActiveSheet" (the sheet of the active workbook; refused
//                while no workbook is open), method "Quit" (no arguments):
//                the application ends, and from then on every call on it or
//                on any object it handed out is refused.
//   Workbooks    method "Add" (no arguments): a new workbook with one empty
//                sheet is created and becomes the active one.
//   Worksheet    method "Paste" (no arguments): pastes the clipboard text with
//                its first piece in the top-left cell (SheetData::PasteText);
//                an empty clipboard is refused. Method "SaveAs" (one argument,
//                the full file name): writes the sheet as the extension says
//                (SheetFile::Save: .xls, .xlsx or .csv).
//
// Objects stay alive for as long as a handle refers to them.
#pragma once

#include "export/sheet_data.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AutomationObject {
  public:
    virtual ~AutomationObject() = default;

    // Property read: the property's value, an object.
    virtual std::shared_ptr<AutomationObject> PropertyGet(const QString& name) = 0;
    // Method call whose result is not requested; `args` are positional.
    virtual void Procedure(const QString& name, const QStringList& args = {}) = 0;
};

// Source of the clipboard text for the sheet's "Paste". An empty reader means
// the system clipboard: QGuiApplication::clipboard()->text().
using ClipboardReader = std::function<QString()>;

std::shared_ptr<AutomationObject> CreateAutomationObject(const QString& progId,
                                                         ClipboardReader clipboard = {});

// The cells of a stand-in worksheet; null for any other object.
const SheetData* StandinSheetData(const std::shared_ptr<AutomationObject>& object);
