// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/spreadsheet_export.h"

#include <QCoreApplication>
#include <algorithm>

#include "export/export_error.h"

namespace {

std::shared_ptr<AutomationObject> Required(std::shared_ptr<AutomationObject> object,
                                           const QString& what) {
    if (!object)
        throw ExportError(
            QCoreApplication::translate("ExportError", "%1 を取得できませんでした。").arg(what));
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

int ExportRowCount(int reportRows) {
    return std::max(kExportRows, reportRows);
}

QString BuildExportText(const CellReader& cellReader, int rows) {
    QString text;
    // Cells of at most a few tens of characters each.
    text.reserve(qsizetype(rows) * (kExportColumns + 1) * 8);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kExportColumns; ++col) {
            text += cellReader(col, row);
            text += QLatin1Char('\t');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString WithExtension(const QString& name, const QString& ext) {
    if (ext.isEmpty())
        return name;
    const QString dotted = ext.startsWith(QLatin1Char('.')) ? ext : QLatin1Char('.') + ext;
    if (name.endsWith(dotted, Qt::CaseInsensitive))
        return name;
    return name + dotted;
}
