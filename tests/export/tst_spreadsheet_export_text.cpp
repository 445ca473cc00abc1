// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/spreadsheet_export.h"

#include <QMap>
#include <QTest>

// Checks the text that an export puts on the clipboard, and the helper that completes file names.
// BuildExportText asks a callback for each cell by column and row, and writes six columns, each
// followed by a tab, with LF after each row. It writes 1000 rows unless given a count, and
// ExportRowCount supplies that count for longer reports. The tests pass small lambdas as the
// table, so no real table or clipboard is involved.
class TestSpreadsheetExportText : public QObject {
    Q_OBJECT
  private slots:
    void exactBytesOfSmallGrid();
    void readsEveryCellOnceInRowOrder();
    void emptyTableGivesThousandLinesOfSixTabs();
    void longReportKeepsEveryRow_data();
    void longReportKeepsEveryRow();
    void withExtension_data();
    void withExtension();
};

void TestSpreadsheetExportText::exactBytesOfSmallGrid() {
    QMap<QPair<int, int>, QString> cells; // (col, row)
    cells[{0, 0}] = QStringLiteral("温度Ｔ(K)");
    cells[{4, 0}] = QStringLiteral("バンドギャップ(eV)");
    cells[{1, 2}] = QStringLiteral("1E16");
    cells[{5, 999}] = QStringLiteral("last");
    cells[{6, 0}] = QStringLiteral("beyond-column"); // outside the six columns
    cells[{0, 1000}] = QStringLiteral("beyond-row"); // outside the 1000 rows
    const QString text = BuildExportText([&](int col, int row) { return cells.value({col, row}); });

    // Every line has six tabs, because a tab also follows the last column. The first three lines,
    // 996 blank ones and the line for row 999 add up to 1000.
    const QString expected = QStringLiteral("温度Ｔ(K)\t\t\t\tバンドギャップ(eV)\t\t\n"
                                            "\t\t\t\t\t\t\n"
                                            "\t1E16\t\t\t\t\t\n") +
                             QStringLiteral("\t\t\t\t\t\t\n").repeated(996) +
                             QStringLiteral("\t\t\t\t\tlast\t\n");
    QCOMPARE(text, expected);
    QCOMPARE(text.count(QLatin1Char('\n')), 1000);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // split() also returns an empty piece after the final LF, so the loop stops at 1000 instead of
    // at lines.size().
    for (int i = 0; i < 1000; ++i)
        QVERIFY2(lines[i].count(QLatin1Char('\t')) == 6, qPrintable(QString::number(i)));
}

void TestSpreadsheetExportText::readsEveryCellOnceInRowOrder() {
    QList<QPair<int, int>> reads;
    // The text itself is ignored here; only the order of the callback's calls counts.
    BuildExportText([&](int col, int row) {
        reads.append({col, row});
        return QString();
    });
    QCOMPARE(reads.size(), 6000);
    // Columns run fastest: read 7 must be column 1 of row 1, as 7 % 6 and 7 / 6 are both 1.
    for (int i = 0; i < reads.size(); ++i)
        QCOMPARE(reads[i], qMakePair(i % 6, i / 6));
}

void TestSpreadsheetExportText::emptyTableGivesThousandLinesOfSixTabs() {
    const QString text = BuildExportText([](int, int) { return QString(); });
    QCOMPARE(text, QStringLiteral("\t\t\t\t\t\t\n").repeated(1000));
}

void TestSpreadsheetExportText::longReportKeepsEveryRow_data() {
    QTest::addColumn<int>("reportRows");
    QTest::addColumn<int>("lines");
    // A report shorter than 1000 rows is padded to 1000 lines; from 1001 rows on, the count
    // follows the report.
    QTest::newRow("short report: 1000 lines") << 123 << 1000;
    QTest::newRow("exactly 1000 rows") << 1000 << 1000;
    QTest::newRow("1001 rows") << 1001 << 1001;
    QTest::newRow("9,900-point sweep") << 9923 << 9923;
}

// Every row of a long report is in the text, the last one included.
void TestSpreadsheetExportText::longReportKeepsEveryRow() {
    QFETCH(int, reportRows);
    QFETCH(int, lines);
    QCOMPARE(ExportRowCount(reportRows), lines);
    // Column 5 stays empty in every row, which is why a filled line ends in two tabs. Rows past
    // the report are empty, as they are in the padded case.
    const QString text = BuildExportText(
        [&](int col, int row) {
            return row < reportRows && col < 5 ? QStringLiteral("%1/%2").arg(row).arg(col)
                                               : QString();
        },
        ExportRowCount(reportRows));
    const QStringList split = text.split(QLatin1Char('\n'));
    // Each line ends in LF, so splitting gives one piece more than there are lines, and that piece
    // is empty.
    QCOMPARE(split.size(), lines + 1);
    QVERIFY(split.last().isEmpty());
    const int last = reportRows - 1;
    // arg() replaces every %1 with the row number. For 123 report rows the line checked is number
    // 122, beginning "122/0".
    QCOMPARE(split[last], QStringLiteral("%1/0\t%1/1\t%1/2\t%1/3\t%1/4\t\t").arg(last));
}

void TestSpreadsheetExportText::withExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/tmp/result"
                           << ".csv"
                           << "/tmp/result.csv";
    QTest::newRow("already") << "/tmp/result.csv"
                             << ".csv"
                             << "/tmp/result.csv";
    // The extension is matched without regard to case, and the name keeps its own spelling.
    QTest::newRow("upper case") << "/tmp/RESULT.XLS"
                                << ".xls"
                                << "/tmp/RESULT.XLS";
    // A different extension is not replaced; the wanted one goes after it.
    QTest::newRow("other ext") << "/tmp/result.xls"
                               << ".csv"
                               << "/tmp/result.xls.csv";
    QTest::newRow("txt") << "a.txt"
                         << ".txt"
                         << "a.txt";
    QTest::newRow("no dot given") << "a"
                                  << "txt"
                                  << "a.txt";
    QTest::newRow("ext inside name") << "a.xlsx"
                                     << ".xls"
                                     << "a.xlsx.xls";
    // The name ends in the right letters but lacks the dot, so it does not count as having the
    // extension.
    QTest::newRow("no dot before ext") << "axls"
                                       << ".xls"
                                       << "axls.xls";
    QTest::newRow("japanese") << "結果"
                              << ".csv"
                              << "結果.csv";
}

void TestSpreadsheetExportText::withExtension() {
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, expected);
    QCOMPARE(WithExtension(name, ext), expected);
}

QTEST_GUILESS_MAIN(TestSpreadsheetExportText)
#include "tst_spreadsheet_export_text.moc"
