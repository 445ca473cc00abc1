#include "spreadsheet_export.h"

#include "export_error.h"

namespace {

std::shared_ptr<AutomationObject> Required(std::shared_ptr<AutomationObject> object,
                                           const QString& what) {
    if (!object)
        throw ExportError(QStringLiteral("%1 を取得できませんでした。").arg(what));
    return object;
}

} // namespace

void RunSpreadsheetExport(ExportHandles& handles, const QString& targetFileName) {
    RunSpreadsheetExport(handles, targetFileName,
                         [](const QString& progId) { return CreateAutomationObject(progId); });
}

void RunSpreadsheetExport(ExportHandles& handles, const QString& targetFileName,
                          const AutomationFactory& create) {
    const QString progId = QStringLiteral("Excel.Application");
    handles.excelApplication = Required(create(progId), progId);
    handles.excelWorkbooks =
        Required(handles.excelApplication->PropertyGet(QStringLiteral("Workbooks")),
                 QStringLiteral("Workbooks"));
    handles.excelWorkbooks->Procedure(QStringLiteral("Add"));
    handles.excelSheet =
        Required(handles.excelApplication->PropertyGet(QStringLiteral("ActiveSheet")),
                 QStringLiteral("ActiveSheet"));
    handles.excelSheet->Procedure(QStringLiteral("Paste"));
    handles.excelSheet->Procedure(QStringLiteral("SaveAs"), {targetFileName});
    handles.excelApplication->Procedure(QStringLiteral("Quit"));
}
