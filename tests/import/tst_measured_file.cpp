// SPDX-License-Identifier: GPL-3.0-or-later
// The three spreadsheet fixtures hold the same sheet "測定" (a header, a row
// with an empty cell, numbers of 17 digits) and a second sheet "メモ";
// measured.xls was written by Python's xlwt, measured.ods by odfpy and
// measured.xlsx by libxlsxwriter.
#include "import/measured_file.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace duva;

class TestMeasuredFile : public QObject {
    Q_OBJECT
  private slots:
    void spreadsheets_data();
    void spreadsheets();
    void textFileAndRefusals();
};

void TestMeasuredFile::spreadsheets_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("xls") << "measured.xls";
    QTest::newRow("xlsx") << "measured.xlsx";
    QTest::newRow("ods") << "measured.ods";
}

void TestMeasuredFile::spreadsheets() {
    QFETCH(QString, name);
    const std::string path = (QStringLiteral(DUVA_IMPORT_DATA "/") + name).toStdString();
    QCOMPARE(MeasuredSheetNames(path), (std::vector<std::string>{"測定", "メモ"}));
    const MeasuredTable table = ReadMeasuredFile(path);
    QCOMPARE(table.header, (std::vector<std::string>{"T(K)", "R_H(cm^3/C)"}));
    QCOMPARE(int(table.rows.size()), 4);
    QCOMPARE(table.rowNumbers, (std::vector<int>{2, 3, 4, 5}));
    const MeasuredSeries series = ReadMeasuredSeries(table, *RecogniseColumns(table.header));
    QCOMPARE(series.carrier, MeasuredQuantity::Holes);
    QCOMPARE(series.skippedEmpty, 1);
    QCOMPARE(int(series.points.size()), 3);
    QCOMPARE(series.points[0].temperature, 20.5);
    QCOMPARE(series.points[0].density, 1 / (kElementaryCharge * 1234.5678901234567));
    QCOMPARE(series.points[1].density, 1 / (kElementaryCharge * 98.765432109876543));
    QVERIFY_THROWS_EXCEPTION(TableError, ReadMeasuredFile(path, 2));
    // The second sheet holds one word and no measurement.
    try {
        ReadMeasuredFile(path, 1);
        QFAIL("read");
    } catch (const TableError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("シートに測定値の行がありません"));
    }
}

void TestMeasuredFile::textFileAndRefusals() {
    QTemporaryDir dir;
    const std::string text = (dir.path() + "/data.csv").toStdString();
    FILE* f = std::fopen(text.c_str(), "wb");
    std::fputs("T,n\n100,1e15\n", f);
    std::fclose(f);
    QCOMPARE(MeasuredSheetNames(text), std::vector<std::string>{""});
    QCOMPARE(ReadMeasuredFile(text).rows.size(), size_t(1));

    const std::string fifo = (dir.path() + "/pipe.csv").toStdString();
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string notXlsx = (dir.path() + "/text.xlsx").toStdString();
    f = std::fopen(notXlsx.c_str(), "wb");
    std::fputs("T,n\n100,1e15\n", f);
    std::fclose(f);
    const std::string notXls = (dir.path() + "/text.xls").toStdString();
    std::rename(text.c_str(), notXls.c_str());
    for (const auto& [path, message] :
         {std::pair{fifo, "通常のファイルではありません"},
          std::pair{dir.path().toStdString(), "フォルダは開けません"},
          std::pair{(dir.path() + "/missing.csv").toStdString(), "ファイルを開けません"},
          std::pair{notXlsx, "(.xlsx) として読めません"}, std::pair{notXls, "として読めません"}}) {
        try {
            ReadMeasuredFile(path);
            QFAIL(path.c_str());
        } catch (const TableError& e) {
            QVERIFY2(std::string(e.what()).find(message) != std::string::npos, e.what());
        }
    }
}

QTEST_GUILESS_MAIN(TestMeasuredFile)
#include "tst_measured_file.moc"
