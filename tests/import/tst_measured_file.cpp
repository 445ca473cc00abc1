// SPDX-License-Identifier: GPL-3.0-or-later
// The three spreadsheet fixtures hold the same sheet "測定" (a header, a row
// with an empty cell, numbers of 17 digits) and a second sheet "メモ";
// measured.xls was written by Python's xlwt, measured.ods by odfpy and
// measured.xlsx by libxlsxwriter. openpyxl.xlsx and libreoffice-like.xlsx
// are made by data/make_xlsx_fixtures.py. The files of the real writers
// hold the example p-Ge run (data/examples) and a teaching board's
// semicolon file with decimal commas (board-decimal-comma.csv):
//   pGe-libreoffice.xlsx, .ods   soffice --headless --convert-to xlsx|ods
//                                (LibreOffice 7.4)
//   pGe-pandas.xlsx              pandas 1.5 read_csv(...).to_excel(index=False)
//                                (openpyxl 3.0)
//   board-decimal-comma-libreoffice.xlsx
//                                soffice --infilter="CSV:59,34,76,1"
//                                --convert-to xlsx: without a decimal-comma
//                                locale its numbers stay text ("24,9")
#include "import/measured_file.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/stat.h>

using namespace duva;

class TestMeasuredFile : public QObject {
    Q_OBJECT
  private slots:
    void spreadsheets_data();
    void spreadsheets();
    void textFileAndRefusals();
    void xlsxOfOtherWriters();
    void exampleMeasurements();
    void filesOfRealWriters_data();
    void filesOfRealWriters();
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

void TestMeasuredFile::xlsxOfOtherWriters() {
    // openpyxl (pandas' writer): absolute relationship targets, inline
    // strings; its second sheet has a units row.
    const std::string openpyxl = DUVA_IMPORT_DATA "/openpyxl.xlsx";
    QCOMPARE(MeasuredSheetNames(openpyxl), (std::vector<std::string>{"Messung", "p-Ge"}));
    MeasuredTable table = ReadMeasuredFile(openpyxl);
    QCOMPARE(table.header, (std::vector<std::string>{"T/°C", "U_H/mV"}));
    QCOMPARE(table.rowNumbers, (std::vector<int>{2, 3, 4, 5, 6}));
    ColumnChoice choice = *RecogniseColumns(table.header);
    QCOMPARE(choice.quantity, QuantityKind::HallVoltage);
    QCOMPARE(choice.temperatureUnit, TemperatureUnit::Celsius);
    QCOMPARE(choice.valueScale, 1e-3);
    table = ReadMeasuredFile(openpyxl, 1);
    QVERIFY(table.unitsRow);
    QCOMPARE(table.header, (std::vector<std::string>{"T [K]", "R_H [m^3/C]", "rho [ohm*cm]"}));
    QCOMPARE(table.rowNumbers, (std::vector<int>{3, 4, 5}));
    const MeasuredSeries hall = ReadMeasuredSeries(table, *RecogniseColumns(table.header));
    QCOMPARE(hall.points[0].hallCoefficient, 2.73315e6);

    // As LibreOffice and Excel write: relative targets, shared strings with
    // rich-text runs and a phonetic guide left out, cells without an
    // address, and text of formula, boolean and error cells.
    const std::string libreoffice = DUVA_IMPORT_DATA "/libreoffice-like.xlsx";
    QCOMPARE(MeasuredSheetNames(libreoffice), std::vector<std::string>{"測定 1"});
    table = ReadMeasuredFile(libreoffice);
    QCOMPARE(table.header, (std::vector<std::string>{"温度(K)", "R_H(m³/C)", "メモ"}));
    QCOMPARE(table.rowNumbers, (std::vector<int>{2, 3, 5}));
    QCOMPARE(table.rows[0].ToStrings(), (std::vector<std::string>{"99.985", "2.73315", "ok"}));
    QCOMPARE(table.rows[1].ToStrings(), (std::vector<std::string>{"104.115", "2.74442", "TRUE"}));
    QCOMPARE(table.rows[2].ToStrings(),
             (std::vector<std::string>{"108.29", "2.75668", "", "#DIV/0!"}));
    const MeasuredSeries series = ReadMeasuredSeries(table, *RecogniseColumns(table.header));
    QCOMPARE(series.points[2].hallCoefficient, 2.75668e6);
}

void TestMeasuredFile::exampleMeasurements() {
    // The n-Ge teaching board with its sheet (20 mA, 0.213 T, 1 mm), read as
    // n-type: R_H = -25.185 mV * 1 mm / (20 mA * 0.213 T) = -5.912e-3 m^3/C
    // at 27 °C, and no reversal up to 125 °C.
    MeasuredTable table = ReadMeasuredFile(DUVA_EXAMPLES "/nGe-teaching-board-27-125C.tsv");
    ColumnChoice choice = *RecogniseColumns(table.header);
    choice.sample.current = 0.02;
    choice.sample.field = 0.213;
    choice.sample.thickness = 1e-3;
    choice.hallSign = HallSign::NType;
    MeasuredSeries series = ReadMeasuredSeries(table, choice);
    QCOMPARE(int(series.points.size()), 99);
    QCOMPARE(series.points[0].temperature, 300.15);
    QVERIFY(std::fabs(series.points[0].hallCoefficient * 1e-6 / -5.912e-3 - 1) < 1e-3);
    QCOMPARE(series.carrier, MeasuredQuantity::Electrons);
    QCOMPARE(series.mixedSign, 0);
    QVERIFY(PlausibilityWarnings(series, choice, true).empty());

    // The p-Ge van der Pauw run: R_H in m^3/C, positive at 100 K, 16 rows of
    // the other sign past the reversal near 273 K kept with their sign.
    table = ReadMeasuredFile(DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv");
    series = ReadMeasuredSeries(table, *RecogniseColumns(table.header));
    QCOMPARE(int(series.points.size()), 55);
    QCOMPARE(series.carrier, MeasuredQuantity::Holes);
    QCOMPARE(series.mixedSign, 16);
    QCOMPARE(series.points[0].hallCoefficient, 2.73315e6);
    double reversal = 0;
    for (size_t i = 1; i < series.points.size(); ++i)
        if (series.points[i - 1].hallCoefficient > 0 && series.points[i].hallCoefficient < 0)
            reversal = series.points[i].temperature;
    QVERIFY2(reversal > 265 && reversal < 285, QByteArray::number(reversal));
    // Its rho column, in Ohm cm.
    const MeasuredSeries rho =
        ReadMeasuredSeries(table, *RecogniseColumns(table.header, QuantityKind::Resistivity));
    QCOMPARE(rho.points[0].density, 123.253);
}

void TestMeasuredFile::filesOfRealWriters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("original"); // the text file it was made from
    QTest::addColumn<bool>("decimalComma");
    const QString pGe = QStringLiteral(DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv");
    const QString board = QStringLiteral(DUVA_IMPORT_DATA "/board-decimal-comma.csv");
    QTest::newRow("LibreOffice .xlsx") << "pGe-libreoffice.xlsx" << pGe << false;
    QTest::newRow("LibreOffice .ods") << "pGe-libreoffice.ods" << pGe << false;
    QTest::newRow("pandas .xlsx") << "pGe-pandas.xlsx" << pGe << false;
    QTest::newRow("decimal commas left as text")
        << "board-decimal-comma-libreoffice.xlsx" << board << true;
}

void TestMeasuredFile::filesOfRealWriters() {
    // Each reads as the text file it was made from: the same header, and
    // every cell the same number.
    QFETCH(QString, name);
    QFETCH(QString, original);
    QFETCH(bool, decimalComma);
    const MeasuredTable table =
        ReadMeasuredFile((QStringLiteral(DUVA_IMPORT_DATA "/") + name).toStdString());
    const MeasuredTable text = ReadMeasuredFile(original.toStdString());
    QCOMPARE(table.header, text.header);
    QCOMPARE(table.decimalComma, decimalComma);
    QCOMPARE(table.rows.size(), text.rows.size());
    for (std::size_t r = 0; r < text.rows.size(); ++r) {
        QCOMPARE(table.rows[r].size(), text.rows[r].size());
        for (std::size_t c = 0; c < text.rows[r].size(); ++c)
            QVERIFY2(std::stod(table.rows[r][c]) == std::stod(text.rows[r][c]),
                     (table.rows[r][c] + " / " + text.rows[r][c]).c_str());
    }
}

QTEST_GUILESS_MAIN(TestMeasuredFile)
#include "tst_measured_file.moc"
