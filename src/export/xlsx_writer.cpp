// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/xlsx_writer.h"

#include "export/export_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>

namespace {

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookCloser>;

QString CannotMake() {
    return QCoreApplication::translate("ExportError",
                                       "Excel 2007 以降の形式のブックを作成できませんでした");
}

void CheckFits(const SheetData& sheet) {
    const UsedRange used = sheet.Used();
    if (!used.empty &&
        (used.lastRow >= XlsxWriter::kMaxRows || used.lastCol >= XlsxWriter::kMaxColumns)) {
        throw ExportError(
            QCoreApplication::translate(
                "ExportError",
                "表が Excel 2007 以降の形式のシートに収まりません（%1 行・%2 列まで）")
                .arg(XlsxWriter::kMaxRows)
                .arg(XlsxWriter::kMaxColumns));
    }
    for (const auto& [key, cell] : sheet.Cells()) {
        if (cell.kind == SheetCell::Kind::Text && cell.text.size() > XlsxWriter::kMaxTextLength)
            throw ExportError(
                QCoreApplication::translate("ExportError",
                                            "セルの文字列が長すぎます（1 つのセルは %1 文字まで）")
                    .arg(XlsxWriter::kMaxTextLength));
    }
}

} // namespace

QByteArray XlsxWriter::Encode(const SheetData& sheet) {
    CheckFits(sheet);
    // The library's own working files go into the same private folder.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw ExportError(CannotMake());
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    const QByteArray nativePath = QFile::encodeName(path);
    QByteArray tmpdir = QFile::encodeName(folder.path());

    lxw_workbook_options options{};
    // Each row goes to a working file as soon as the next one starts, so a
    // long report needs little memory; the cells come in row order.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.data();
    WorkbookPtr workbook(workbook_new_opt(nativePath.constData(), &options));
    if (!workbook)
        throw ExportError(CannotMake());
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook.get(), "Sheet1");
    if (!worksheet)
        throw ExportError(CannotMake());

    for (const auto& [key, cell] : sheet.Cells()) {
        const auto row = static_cast<lxw_row_t>(key.first);
        const auto col = static_cast<lxw_col_t>(key.second);
        const lxw_error written =
            cell.kind == SheetCell::Kind::Number
                ? worksheet_write_number(worksheet, row, col, cell.number, nullptr)
                : worksheet_write_string(worksheet, row, col, cell.text.toUtf8().constData(),
                                         nullptr);
        if (written != LXW_NO_ERROR)
            throw ExportError(CannotMake());
    }
    if (workbook_close(workbook.release()) != LXW_NO_ERROR)
        throw ExportError(CannotMake());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(CannotMake());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        throw ExportError(CannotMake());
    return bytes;
}
