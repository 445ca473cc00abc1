// SPDX-License-Identifier: GPL-3.0-or-later
// The .xlsx files are read back with openpyxl, a reader written independently
// of libxlsxwriter: numbers come back as numbers, texts as texts, every cell
// in its place.
#include "export/export_error.h"
#include "export/sheet_data.h"
#include "export/sheet_file.h"
#include "export/xlsx_writer.h"

#include "../xlsx_reader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestXlsxWriter : public QObject {
    Q_OBJECT
  private slots:
    void cellsReadBack();
    void longSheet();
    void emptySheet();
    void formatLimitsAreRefused_data();
    void formatLimitsAreRefused();

  private:
    QTemporaryDir dir_;
};

void TestXlsxWriter::cellsReadBack() {
    SheetData sheet;
    // As the report lays it out: labels, blank rows, numbers the way the
    // report writes them, and texts that only look like numbers or formulas.
    sheet.PasteText(QStringLiteral("39\tドナー準位ΔEd=39(meV)\t\t\t\t\t\n"
                                   "1E16\t\t\t\t\t\t\n"
                                   "\t\t\t\t\t\t\n"
                                   "温度Ｔ(K)\t電子濃度n(cm^-3)\t正孔濃度p(cm^-3)\t\t\t\t\n"
                                   "999.900000000159\t-8.617E-5\t.33\t1.57472702753103E-300\t\t\t\n"
                                   "1,5\t=1+1\t 12 \t1e999\tx,\"y\"\t\t\n"));
    const QString path = dir_.filePath(QStringLiteral("report.XLSX")); // upper-case extension
    SheetFile::Save(sheet, path);

    const XlsxSheet read = ReadXlsx(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(read.maxRow, 6);
    QCOMPARE(read.cells.size(), sheet.Cells().size());
    for (const auto& [key, cell] : sheet.Cells()) {
        const auto it = read.cells.find(key);
        QVERIFY2(it != read.cells.end(), qPrintable(cell.text));
        const XlsxCell& got = it->second;
        QCOMPARE(got.number, cell.kind == SheetCell::Kind::Number);
        if (got.number)
            QCOMPARE(got.value, cell.number);
        else
            QCOMPARE(got.text, cell.text);
    }
    // The pieces that are texts to the export stay texts.
    for (const char* text : {"1,5", "=1+1", "1e999", "x,\"y\""})
        QVERIFY2(sheet.CellFromPiece(QString::fromUtf8(text)).kind == SheetCell::Kind::Text, text);
}

// More rows than an .xls sheet holds.
void TestXlsxWriter::longSheet() {
    constexpr int kRows = 65537;
    QString text;
    for (int r = 0; r + 1 < kRows; ++r)
        text += QString::number(r) + QLatin1Char('\n');
    text += QStringLiteral("T\n");
    SheetData sheet;
    sheet.PasteText(text);
    const QString path = dir_.filePath(QStringLiteral("long.xlsx"));
    SheetFile::Save(sheet, path);

    const XlsxSheet read = ReadXlsx(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.maxRow, kRows);
    QCOMPARE(read.cells.size(), std::size_t(kRows));
    const XlsxCell& beforeLast = read.cells.at({kRows - 2, 0});
    QVERIFY(beforeLast.number);
    QCOMPARE(beforeLast.value, double(kRows - 2));
    QCOMPARE(read.cells.at({kRows - 1, 0}).text, QStringLiteral("T"));
}

void TestXlsxWriter::emptySheet() {
    const QString path = dir_.filePath(QStringLiteral("empty.xlsx"));
    SheetFile::Save(SheetData(), path);
    const XlsxSheet read = ReadXlsx(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QVERIFY(read.cells.empty());
}

void TestXlsxWriter::formatLimitsAreRefused_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");
    const QString sheetLimit = QStringLiteral("1048576 行・16384 列まで");
    QTest::newRow("one row too many") << XlsxWriter::kMaxRows << 0 << 1 << sheetLimit;
    QTest::newRow("one column too many") << 0 << XlsxWriter::kMaxColumns << 1 << sheetLimit;
    QTest::newRow("text one character too long")
        << 0 << 0 << XlsxWriter::kMaxTextLength + 1 << QStringLiteral("32767 文字まで");
}

// A sheet the format cannot hold is refused with the reason, and no file is
// left; the largest that fits is written.
void TestXlsxWriter::formatLimitsAreRefused() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, length);
    QFETCH(QString, reason);
    const QString path = dir_.filePath(QStringLiteral("limit.xlsx"));
    QFile::remove(path);

    SheetData sheet;
    sheet.SetCell(row, col, SheetData::CellFromPiece(QString(length, QLatin1Char('x'))));
    try {
        SheetFile::Save(sheet, path);
        QFAIL("no error");
    } catch (const ExportError& e) {
        QVERIFY2(e.Message().contains(QDir::toNativeSeparators(path)), e.what());
        QVERIFY2(e.Message().contains(reason), e.what());
    }
    QVERIFY(!QFile::exists(path));

    SheetData fits;
    fits.SetCell(row == XlsxWriter::kMaxRows ? row - 1 : row,
                 col == XlsxWriter::kMaxColumns ? col - 1 : col,
                 SheetData::CellFromPiece(
                     QString(std::min(length, XlsxWriter::kMaxTextLength), QLatin1Char('x'))));
    SheetFile::Save(fits, path);
    const XlsxSheet read = ReadXlsx(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.cells.size(), std::size_t(1));
    QCOMPARE(read.cells.begin()->first, fits.Cells().begin()->first);
    QCOMPARE(read.cells.begin()->second.text, fits.Cells().begin()->second.text);
}

QTEST_APPLESS_MAIN(TestXlsxWriter)
#include "tst_xlsx_writer.moc"
