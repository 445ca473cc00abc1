// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/csv_writer.h"

#include <QTest>

// Pins down the CSV bytes that CsvWriter produces from a sheet filled with pasted tab-separated
// text, and the quoting of single fields. Qt Test runs each private slot by itself, and quoting
// runs once per row of quoting_data.
class TestCsvWriter : public QObject {
    Q_OBJECT
  private slots:
    void exactBytes();
    void emptySheetIsBomOnly();
    void quoting_data();
    void quoting();
};

void TestCsvWriter::exactBytes() {
    SheetData sheet;
    // The last line's three tabs put 0.0390 in a fourth column, so every expected row is padded to
    // three commas, even the blank one. Its trailing zero must survive as text.
    sheet.PasteText(QStringLiteral("1e16\t温度Ｔ(K)\t\n"
                                   "\n"
                                   "a,b\t\t say \"hi\"\n"
                                   "\t\t\t0.0390\n"));
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") + QStringLiteral("1e16,温度Ｔ(K),,\r\n"
                                                    ",,,\r\n"
                                                    "\"a,b\",,\" say \"\"hi\"\"\",\r\n"
                                                    ",,,0.0390\r\n")
                                         .toUtf8();
    QCOMPARE(CsvWriter::Encode(sheet), expected);
}

void TestCsvWriter::emptySheetIsBomOnly() {
    SheetData sheet;
    // 1000 rows of seven blank cells must add no commas or line ends after the byte order mark.
    sheet.PasteText(QStringLiteral("\t\t\t\t\t\t\n").repeated(1000));
    QCOMPARE(CsvWriter::Encode(sheet), QByteArray("\xEF\xBB\xBF"));
}

// Column names and types here must match the QFETCH calls in quoting.
void TestCsvWriter::quoting_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc"
                           << "abc";
    QTest::newRow("blank inside") << "a b"
                                  << "a b";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    // An inner quote is doubled and the field wrapped, so a"b becomes "a""b".
    QTest::newRow("quote") << "a\"b"
                           << "\"a\"\"b\"";
    QTest::newRow("CR") << "a\rb"
                        << "\"a\rb\"";
    QTest::newRow("LF") << "a\nb"
                        << "\"a\nb\"";
    QTest::newRow("japanese") << "ドナー準位ΔEd=39(meV)"
                              << "ドナー準位ΔEd=39(meV)";
}

void TestCsvWriter::quoting() {
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(CsvWriter::QuoteField(field), expected);
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csv_writer.moc"
