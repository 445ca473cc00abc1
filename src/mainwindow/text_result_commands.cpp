// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/text_result_commands.h"

#include "mainwindow/file_dialog_memory.h"
#include "mainwindow/form1.h"

#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"
#include "export/xls_writer.h"
#include "export/xlsx_writer.h"
#include "mainwindow/parameter_fields.h"
#include "mainwindow/save_target.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "model/regular_file.h"
#include "model/text_result_reader.h"
#include "platform/dialogs.h"
#include "platform/report_grid.h"
#include "ui_form1.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <istream>

using duva::Field;

namespace {

// The .xlsx type came last, so the others keep their indexes.
QString SaveFilter() {
    return TForm1::tr("テキスト(*.txt)|*.txt|Ｅｘｃｅｌ形式（*.xls)|*.xls|CSV形式(*.csv)|*.csv|"
                      "Ｅｘｃｅｌ 2007 以降の形式(*.xlsx)|*.xlsx");
}
QString OpenFilter() {
    return TForm1::tr("テキスト(*.txt)|*.txt");
}

enum SaveType { TextType = 1, XlsType = 2, CsvType = 3, XlsxType = 4 };

QString SheetExtension(int type) {
    switch (type) {
    case XlsType:
        return QStringLiteral(".xls");
    case XlsxType:
        return QStringLiteral(".xlsx");
    default:
        return QStringLiteral(".csv");
    }
}

// Why a table of `rows` rows cannot be exported as `type`; empty when it can.
QString TooLongForSheet(int type, int rows) {
    if (type == XlsType && rows > XlsWriter::kMaxRows)
        return TForm1::tr("表が %1 行あり、Excel形式（.xls）の 1 シートに収まる "
                          "%2 行を超えています。\n"
                          "Ｅｘｃｅｌ 2007 以降の形式(*.xlsx)かCSV形式(*.csv)を選んで"
                          "保存してください。")
            .arg(rows)
            .arg(XlsWriter::kMaxRows);
    if (type == XlsxType && rows > XlsxWriter::kMaxRows)
        return TForm1::tr("表が %1 行あり、Excel 2007 以降の形式（.xlsx）の 1 シートに収まる "
                          "%2 行を超えています。\n"
                          "CSV形式(*.csv)を選んで保存してください。")
            .arg(rows)
            .arg(XlsxWriter::kMaxRows);
    return {};
}

// Numbers a text result file restores into the input fields, and the rows
// of column 0 that stage them.
constexpr std::size_t kRestoredFields = 11;
constexpr int kStagingRows = 12;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Why the open found fewer than eleven numbers: `head.numbers.size()`
// were read before the reader stopped.
QString FormatError(const QString& fileName, const duva::TextResultHead& head) {
    using Stop = duva::TextResultHead::Stop;
    const QString name = QFileInfo(fileName).fileName();
    const QString position = QString::number(head.numbers.size() + 1);
    QString reason;
    switch (head.stop) {
    case Stop::NotText:
        return TForm1::tr("「%1」はテキストファイルではありません。\n"
                          "計算結果を保存したテキストファイルを選んでください。")
            .arg(name);
    case Stop::Unreadable:
        reason = TForm1::tr("%1個目の数値の位置にある「%2」を数値として読めません。")
                     .arg(position, Text(head.unreadable));
        break;
    case Stop::Unprintable:
        reason = TForm1::tr("%1個目の数値の位置に、文字として表示できないデータがあります"
                            "（UTF-8 のテキストではないか、制御文字を含んでいます）。")
                     .arg(position);
        break;
    case Stop::LongSpace:
        reason = TForm1::tr("%1個目の数値の前に空白や改行ばかりが長く続いています。").arg(position);
        break;
    default:
        reason = TForm1::tr("先頭に入力値の数値が11個必要です。");
        break;
    }
    return TForm1::tr("「%1」の形式が正しくありません。\n%2\n"
                      "計算結果を保存したテキストファイルを選んでください。")
        .arg(name, reason);
}

} // namespace

TextResultCommands::TextResultCommands(TForm1& window, FileDialogMemory& dialogs)
    : window_(window), dialogs_(dialogs) {}

void TextResultCommands::Save() {
    const QString chosen = duva::ui::GetSaveFileName(&window_, SaveFilter(),
                                                     dialogs_.saveFilterIndex, dialogs_.saveName);
    if (chosen.isEmpty())
        return;

    switch (dialogs_.saveFilterIndex) {
    case TextType: {
        const QString target = WithExtension(chosen, QStringLiteral(".txt"));
        if (!ConfirmSaveTarget(&window_, target))
            return;
        // The worker's lines arrive on this thread, so the buffer read here
        // holds whole lines only.
        const std::string bytes = window_.TextBuffer().Bytes();
        SaveFileBytes(target, QByteArray::fromStdString(bytes));
        return;
    }
    case XlsType:
    case CsvType:
    case XlsxType:
        SaveSheet(chosen);
        return;
    default:
        return;
    }
}

void TextResultCommands::SaveSheet(const QString& chosen) {
    const QString target = WithExtension(chosen, SheetExtension(dialogs_.saveFilterIndex));
    const ReportGrid* grid = window_.Controls().StringGrid1;
    const int rows = ExportRowCount(grid->RowCount());
    if (const QString tooLong = TooLongForSheet(dialogs_.saveFilterIndex, rows);
        !tooLong.isEmpty()) {
        duva::ui::ShowMessage(&window_, tooLong);
        return;
    }
    if (!ConfirmSaveTarget(&window_, target))
        return;
    exportText_ = BuildExportText([grid](int col, int row) { return grid->Cell(col, row); }, rows);
    QGuiApplication::clipboard()->setText(exportText_);
    // A failing step throws ExportError with its reason; the file is
    // written only once it is whole.
    RunSpreadsheetExport(automation_, target);
}

void TextResultCommands::Open() {
    const QString fileName = duva::ui::GetOpenFileName(&window_, OpenFilter(), dialogs_.openName);
    if (fileName.isEmpty())
        return;

    // Every number is read and checked before anything in the window changes.
    std::vector<double> numbers;
    {
        // Only a regular file (or a link to one) is read, without waiting
        // on it (regular_file.h); every refusal reads the same here.
        duva::RegularFile file(QFile::encodeName(fileName).toStdString());
        if (file.Refusal() != duva::FileRefusal::None) {
            duva::ui::ShowMessage(&window_, TForm1::tr("ファイルを開けません"));
            return;
        }
        std::istream& in = file.Stream();
        duva::TextResultHead head = duva::ReadTextResultHead(in, kRestoredFields + 1);
        if (head.stop == duva::TextResultHead::Stop::ReadError) {
            duva::ui::ShowMessage(&window_, TForm1::tr("ファイルを開けません"));
            return;
        }
        if (head.numbers.size() < kRestoredFields) {
            duva::ui::ShowMessage(&window_, FormatError(fileName, head));
            return;
        }
        numbers = std::move(head.numbers);
    }

    // Staging in column 0: each row shows the reading slot before the next
    // number is read into it. Without a twelfth number the slot keeps the
    // eleventh.
    Ui::TForm1& ui = window_.Controls();
    ReportGrid* grid = ui.StringGrid1;
    QString staged[kStagingRows];
    for (int row = 0; row < kStagingRows; ++row) {
        staged[row] = Text(duva::FormatGeneral(readingSlot_));
        grid->SetCell(0, row, staged[row]);
        if (static_cast<std::size_t>(row) < numbers.size())
            readingSlot_ = numbers[row];
    }

    // Rows 1 to 11 into Edit1..Edit4, Edit7..Edit13 (the order of Field).
    for (std::size_t k = 0; k < kRestoredFields; ++k)
        window_.Fields().SetText(static_cast<Field>(k), staged[k + 1].toStdString());

    // The selector follows the material index without the preset handling:
    // the restored material fields stay as the file had them.
    if (const duva::MaterialPreset* preset =
            duva::FindPresetByIndexText(ui.Edit13->text().toStdString()))
        ui.ComboBox1->setEditText(QString::fromUtf8(preset->comboText));

    for (Field f :
         {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity})
        window_.Fields().SetColor(f, ParameterFields::NormalColor());

    window_.RunClicked();
}
