// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/automation.h"
#include "export/sheet_data.h"

#include <QTest>

#include <cmath>

// Checks how tab-separated text becomes typed cells: single pieces through
// SheetData::CellFromPiece, whole blocks through PasteText, and finally pastes made through
// automation objects that take their clipboard text from a callback. CellAt yields null for an
// empty cell, so a test may dereference its result only where the pasted text filled that cell. No
// state is shared: a test that needs a sheet or an application builds its own.
class TestSheetData : public QObject {
    Q_OBJECT
  private slots:
    void pieceTyping_data();
    void pieceTyping();
    void pasteLaysOutRowsAndColumns();
    void pasteOverwritesAndClears();
    void worksheetPastesInjectedClipboard();
    void emptyClipboardIsRefused();
};

void TestSheetData::pieceTyping_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::newRow("integer") << "300" << true << 300.0;
    QTest::newRow("exponent") << "1E16" << true << 1e16;
    QTest::newRow("small exponent") << "8.617E-5" << true << 8.617e-5;
    QTest::newRow("fraction") << "0.039" << true << 0.039;
    QTest::newRow("17 digits") << "999.9000000001588" << true << 999.9000000001588;
    QTest::newRow("negative") << "-0.0123" << true << -0.0123;
    // The blanks do not stop the piece from reading as 12, but the cell's text must still hold
    // them, because pieceTyping compares it with the whole piece.
    QTest::newRow("blanks around") << " 12 " << true << 12.0;
    QTest::newRow("japanese label") << "ドナー準位ΔEd=39(meV)" << false << 0.0;
    QTest::newRow("title") << "温度Ｔ(K)" << false << 0.0;
    QTest::newRow("comma decimal") << "1,5" << false << 0.0;
    // The largest finite double is about 1.8E308, so this piece has to stay text instead of
    // turning into infinity.
    QTest::newRow("beyond double") << "1E400" << false << 0.0;
    QTest::newRow("INF text") << "INF" << false << 0.0;
    QTest::newRow("full-width digits") << "１２" << false << 0.0;
}

void TestSheetData::pieceTyping() {
    QFETCH(QString, piece);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    const SheetCell cell = SheetData::CellFromPiece(piece);
    QCOMPARE(cell.text, piece);
    QCOMPARE(cell.kind == SheetCell::Kind::Number, isNumber);
    if (isNumber)
        QCOMPARE(cell.number, number); // exact: the same double as the text reads to
}

void TestSheetData::pasteLaysOutRowsAndColumns() {
    SheetData sheet;
    // Five pieces hold text: a and 1 in row 0, then b, c and 2 in row 2. CRLF must end a line just
    // as LF does; a CR left in the last piece of row 0 would make a sixth cell.
    sheet.PasteText(QStringLiteral("a\t1\t\t\r\n\t\t\t\n\tb\tc\t2\n"));
    QCOMPARE(sheet.Cells().size(), size_t(5));
    QCOMPARE(sheet.CellAt(0, 0)->text, QStringLiteral("a"));
    QCOMPARE(sheet.CellAt(0, 1)->kind, SheetCell::Kind::Number);
    QCOMPARE(sheet.CellAt(0, 1)->number, 1.0);
    QVERIFY(!sheet.CellAt(0, 2)); // empty piece: empty cell
    QVERIFY(!sheet.CellAt(1, 0)); // a line of empty pieces
    QCOMPARE(sheet.CellAt(2, 1)->text, QStringLiteral("b"));
    QCOMPARE(sheet.CellAt(2, 3)->number, 2.0);
    const UsedRange used = sheet.Used();
    QVERIFY(!used.empty);
    QCOMPARE(used.firstRow, 0);
    QCOMPARE(used.lastRow, 2); // the final LF starts no row
    QCOMPARE(used.firstCol, 0);
    QCOMPARE(used.lastCol, 3);
}

void TestSheetData::pasteOverwritesAndClears() {
    SheetData sheet;
    sheet.PasteText(QStringLiteral("x\ty\nz\tw\n"));
    // A paste starts at row 0, column 0 again, so this one covers just the first two cells of row
    // 0.
    sheet.PasteText(QStringLiteral("\t5\n"));
    QVERIFY(!sheet.CellAt(0, 0));                            // cleared by the empty piece
    QCOMPARE(sheet.CellAt(0, 1)->number, 5.0);               // replaced
    QCOMPARE(sheet.CellAt(1, 0)->text, QStringLiteral("z")); // outside the pasted block
}

void TestSheetData::worksheetPastesInjectedClipboard() {
    auto app = CreateAutomationObject(QStringLiteral("Excel.Application"), [] {
        return QStringLiteral("温度Ｔ(K)\t電子濃度n(cm^-3)\t\t\t\t\t\n10\t1E16\t\t\t\t\t\n");
    });
    // A workbook has to be added first, since ActiveSheet has nothing to return before that.
    app->PropertyGet(QStringLiteral("Workbooks"))->Procedure(QStringLiteral("Add"));
    auto sheet = app->PropertyGet(QStringLiteral("ActiveSheet"));
    // The pointer is fetched before Paste and read after it, so it must show the sheet's live
    // data.
    const SheetData* cells = StandinSheetData(sheet);
    QVERIFY(cells);
    sheet->Procedure(QStringLiteral("Paste"));
    const SheetData& data = *cells;
    QCOMPARE(data.Cells().size(), size_t(4));
    QCOMPARE(data.CellAt(0, 0)->kind, SheetCell::Kind::Text);
    QCOMPARE(data.CellAt(0, 1)->text, QStringLiteral("電子濃度n(cm^-3)"));
    QCOMPARE(data.CellAt(1, 0)->number, 10.0);
    QCOMPARE(data.CellAt(1, 1)->number, 1e16);
}

void TestSheetData::emptyClipboardIsRefused() {
    auto app =
        CreateAutomationObject(QStringLiteral("Excel.Application"), [] { return QString(); });
    app->PropertyGet(QStringLiteral("Workbooks"))->Procedure(QStringLiteral("Add"));
    auto sheet = app->PropertyGet(QStringLiteral("ActiveSheet"));
    // The macro also accepts exceptions derived from std::runtime_error.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, sheet->Procedure(QStringLiteral("Paste")));
}

QTEST_GUILESS_MAIN(TestSheetData)
#include "tst_sheet_data.moc"
