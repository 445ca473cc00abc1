// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measured_table.h"
#include "model/read_cancel.h"

#include <QTest>
#include <cmath>

using namespace duva;

namespace {
// "温度" and "電子濃度" in Shift_JIS (CP932).
const std::string kSjisHeader = "\x89\xB7\x93\x78,\x93\x64\x8E\x71\x94\x5A\x93\x78\r\n";
} // namespace

// Most cases follow one path: ParseMeasuredTable turns bytes into a header and rows,
// RecogniseColumns picks the columns from the header, and ReadMeasuredSeries converts the cells to
// points in cm-based units. Failures are TableError, apart from a cancelled read. All tables are
// written inline, so no case depends on a file on disk.
class TestMeasuredTable : public QObject {
    Q_OBJECT
  private slots:
    void recognisedFiles_data();
    void recognisedFiles();
    void refusedFiles_data();
    void refusedFiles();
    void badCellNamesRowAndColumn();
    void hallCoefficientGivesDensityAndCarrier();
    void unitsAndUncertainties();
    void resistivityOnlyWhenWanted_data();
    void resistivityOnlyWhenWanted();
    void conductivityIsNoUncertainty();
    void resistivityBesideHall_data();
    void resistivityBesideHall();
    void cancelledReadStopsPartWay();
};

void TestMeasuredTable::recognisedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("temperatureColumn");
    QTest::addColumn<int>("quantityColumn");
    // The kind travels as int, which needs no metatype declaration for the enum; the test casts
    // the recognised kind the same way.
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("firstTemperature");
    QTest::addColumn<double>("firstDensity");
    // The 1000/T column must not be taken for the temperature, and with both n and p present the
    // choice is n, in column 2.
    QTest::newRow("sweep tool csv")
        << QByteArray("T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate\n"
                      "20,50,67025156617.6647,2.2E-271,1.14,1.17,0\n"
                      "30,33.3,7027156120943.32,1.4E-174,1.13,1.16,0\n")
        << 0 << 2 << int(QuantityKind::Electrons) << 2 << 20.0 << 67025156617.6647;
    // The byte order mark stands before the #. Unless it is removed first, the first line no
    // longer begins with # and would be taken for the header.
    QTest::newRow("sweep tool csv with comments, CR LF and BOM")
        << QByteArray("\xEF\xBB\xBF# material si\r\nT(K),n(cm^-3),p(cm^-3)\r\n20,1e10,1\r\n") << 0
        << 1 << int(QuantityKind::Electrons) << 1 << 20.0 << 1e10;
    QTest::newRow("tab separated p, Temp first")
        << QByteArray("Temp\tp\n77\t3e14\n300\t1e15\n") << 0 << 1 << int(QuantityKind::Holes) << 2
        << 77.0 << 3e14;
    // The header starts with blanks and the cells are padded unevenly: runs of blanks count as one
    // separator and leading ones make no empty column, so n is column 0 and T column 1.
    QTest::newRow("blank separated, quantity before temperature")
        << QByteArray("  n     T\n 1e14   50\n  2e14  60 \n") << 1 << 0
        << int(QuantityKind::Electrons) << 2 << 50.0 << 1e14;
    QTest::newRow("UTF-8 Japanese header") << QByteArray("温度,電子濃度\n100,5e14\n") << 0 << 1
                                           << int(QuantityKind::Electrons) << 1 << 100.0 << 5e14;
    // These bytes are not valid UTF-8, since 0x89 cannot begin a character there, so the text has
    // to be read in the second encoding.
    QTest::newRow("Shift_JIS Japanese header")
        << QByteArray::fromStdString(kSjisHeader + "100,5e14\r\n") << 0 << 1
        << int(QuantityKind::Electrons) << 1 << 100.0 << 5e14;
    // The density comes from the magnitude of R_H with a Hall factor of 1: 1 / (q * 6250), about
    // 1e15 cm^-3. The minus sign does not reach it.
    QTest::newRow("quoted csv header and an empty row")
        << QByteArray("\"T (K)\",\"R_H (cm^3/C)\"\n\n20,-6250\n") << 0 << 1
        << int(QuantityKind::Hall) << 1 << 20.0 << 1 / (kElementaryCharge * 6250);
    // The unit in the header shifts the values: 26.85 + 273.15 = 300 K.
    QTest::newRow("Celsius") << QByteArray("T(℃),n\n26.85,1e15\n") << 0 << 1
                             << int(QuantityKind::Electrons) << 1 << 300.0 << 1e15;
    // A spreadsheet's export of empty rows and columns: rows of separators
    // alone are blank rows, trailing empty cells nothing.
    QTest::newRow("rows of separators, trailing separators")
        << QByteArray("T,n,,,,\n,,,,,\n20,1e15,,,,\n , ,\n30,2e15,,,,\n") << 0 << 1
        << int(QuantityKind::Electrons) << 2 << 20.0 << 1e15;
}

void TestMeasuredTable::recognisedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, temperatureColumn);
    QFETCH(int, quantityColumn);
    QFETCH(int, quantity);
    QFETCH(int, points);
    QFETCH(double, firstTemperature);
    QFETCH(double, firstDensity);
    const MeasuredTable table = ParseMeasuredTable(bytes.toStdString());
    const std::optional<ColumnChoice> choice = RecogniseColumns(table.header);
    QVERIFY(choice);
    QCOMPARE(choice->temperatureColumn, temperatureColumn);
    QCOMPARE(choice->quantityColumn, quantityColumn);
    QCOMPARE(int(choice->quantity), quantity);
    const MeasuredSeries series = ReadMeasuredSeries(table, *choice);
    QCOMPARE(int(series.points.size()), points);
    // Blank rows are dropped while parsing, so they never reach the reader's count of rows with an
    // empty cell.
    QCOMPARE(series.skippedEmpty, 0);
    // Parsing leaves each row with at least one cell and a filled last cell; trailing empty cells
    // are cut off.
    for (const auto& row : table.rows)
        QVERIFY(!row.empty() && !row.back().empty());
    // Temperatures are compared absolutely, since the Celsius case adds an offset and may round;
    // densities span many decades and are compared by ratio.
    QVERIFY(std::fabs(series.points[0].temperature - firstTemperature) < 1e-9);
    QVERIFY(std::fabs(series.points[0].density / firstDensity - 1) < 1e-12);
}

void TestMeasuredTable::refusedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << QString("ファイルが空です");
    // The explicit length keeps the bytes from the NUL on; a plain literal would end there and
    // leave a harmless short table. Ten bytes are the nine written plus the literal's own
    // terminator.
    QTest::newRow("binary with NUL")
        << QByteArray("T,n\n1,\0\x01\x02", 10) << QString("テキストの表ではありません");
    // 0xFF occurs in neither encoding, so both readings fail.
    QTest::newRow("neither UTF-8 nor Shift_JIS")
        << QByteArray("T,n\n\xFF\xFF\xFF\n") << QString("テキストの表ではありません");
    // The messages are matched in part, so only this piece of the text is fixed by the test.
    QTest::newRow("one column only") << QByteArray("T\n1\n2\n") << QString("2 列以上");
    QTest::newRow("comments only") << QByteArray("# nothing\n\n") << QString("2 列以上");
}

void TestMeasuredTable::refusedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        // Parsing alone has to throw; no column has been chosen yet.
        ParseMeasuredTable(bytes.toStdString());
        QFAIL("accepted");
    } catch (const TableError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
    }
}

void TestMeasuredTable::badCellNamesRowAndColumn() {
    const MeasuredTable table =
        ParseMeasuredTable("T,n\n# note\n10,1e14\n20,\n\n30,abc\n40,-1\n50,0\n");
    // A default choice reads the temperature from the first column and a density from the second,
    // with no recognition of the header.
    ColumnChoice choice;
    try {
        ReadMeasuredSeries(table, choice);
        QFAIL("accepted");
    } catch (const TableError& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("6 行目の 2 列目「abc」は数値ではありません"));
    }
    // The six rows split without overlap: one good point, two with an empty cell (no density at 20
    // K, no temperature beside 5), and three refused for -1, 0 and a temperature of -3 K. Only
    // text that is no number stops the read.
    const MeasuredSeries series = ReadMeasuredSeries(
        ParseMeasuredTable("T,n\n10,1e14\n20,\n,5\n40,-1\n50,0\n-3,1e14\n"), choice);
    QCOMPARE(int(series.points.size()), 1);
    QCOMPARE(series.skippedEmpty, 2);
    QCOMPARE(series.refusedNonPositive, 3);
}

void TestMeasuredTable::hallCoefficientGivesDensityAndCarrier() {
    // p-type: R_H > 0; r_H = 1.18 scales the density; a sign flip at high T
    // (mixed conduction) is kept with its sign and counted, and so is a row
    // of R_H = 0 at the reversal; the one-carrier reading leaves both out.
    const MeasuredTable table = ParseMeasuredTable("T,RH\n50,625\n300,62.5\n350,0\n400,-10\n");
    ColumnChoice choice = *RecogniseColumns(table.header);
    // The factor is set after recognition, since the header cannot supply it; it multiplies every
    // density made from R_H.
    choice.hallFactor = 1.18;
    const MeasuredSeries series = ReadMeasuredSeries(table, choice);
    QCOMPARE(series.carrier, MeasuredQuantity::Holes);
    QCOMPARE(int(series.points.size()), 4);
    // The zero and the -10 are both among the four points, yet mixedSign is 1 and neither counts
    // as refused.
    QCOMPARE(series.mixedSign, 1);
    QCOMPARE(series.refusedNonPositive, 0);
    // R_H = 0 (at the reversal) is kept as it is, even with an uncertainty.
    const MeasuredTable zero = ParseMeasuredTable("T,RH,err\n300,62.5,1\n350,0,1\n");
    const MeasuredSeries atReversal = ReadMeasuredSeries(zero, *RecogniseColumns(zero.header));
    QCOMPARE(int(atReversal.points.size()), 2);
    // No density follows from R_H = 0, as 1 / R_H has no finite value. Density and sigma are then
    // both 0, so such a point must be told by its hallCoefficient and not used as a density.
    QCOMPARE(atReversal.points[1].density, 0.0);
    QCOMPARE(atReversal.points[1].sigma, 0.0);
    QCOMPARE(atReversal.points[1].hallCoefficient, 0.0);
    // Worked out: 1.18 / (1.602e-19 * 62.5) is about 1.18e17 cm^-3.
    QVERIFY(std::fabs(series.points[1].density / (1.18 / (kElementaryCharge * 62.5)) - 1) < 1e-14);
    QCOMPARE(series.points[2].density, 0.0);
    QCOMPARE(series.points[3].hallCoefficient, -10.0);
    QVERIFY(std::fabs(series.points[3].density / (1.18 / (kElementaryCharge * 10)) - 1) < 1e-14);
    // Only 625 and 62.5 remain: the zero row has no sign and the -10 has the other one.
    const std::vector<MeasuredPoint> same = SameSignPoints(series);
    QCOMPARE(int(same.size()), 2);
    QCOMPARE(same[1].hallCoefficient, 62.5);
}

void TestMeasuredTable::unitsAndUncertainties() {
    // m^-3 and m^3/C are converted to cm^-3; uncertainties absolute or %.
    MeasuredTable table = ParseMeasuredTable("T(K),n(m^-3),err(%)\n100,1e21,5\n");
    ColumnChoice choice = *RecogniseColumns(table.header);
    QCOMPARE(choice.unit, QuantityUnit::PerCubicMetre);
    QCOMPARE(choice.uncertaintyColumn, 2);
    MeasuredSeries s = ReadMeasuredSeries(table, choice);
    // 1e21 per m^3 is 1e15 per cm^3, and 5 % of that is 5e13. The percentage is taken of the
    // converted density, so sigma comes out in cm^-3 as well.
    QCOMPARE(s.points[0].density, 1e15);
    QVERIFY(std::fabs(s.points[0].sigma / 5e13 - 1) < 1e-12);

    // Semicolons separate the cells and square brackets hold the unit. The bare sigma column takes
    // the unit of R_H, so its relative error is 6.25e-4 / 6.25e-3 = 0.1, which carries over to the
    // density. The magnitude of R_H is used, so a negative coefficient still gives a positive
    // sigma.
    table = ParseMeasuredTable("T;R_H[m^3/C];sigma\n100;-6.25e-3;6.25e-4\n");
    choice = *RecogniseColumns(table.header);
    s = ReadMeasuredSeries(table, choice);
    QCOMPARE(s.carrier, MeasuredQuantity::Electrons);
    // -6.25e-3 m^3/C is -6250 cm^3/C, since 1 m^3 is 1e6 cm^3.
    const double n = 1 / (kElementaryCharge * 6250);
    QVERIFY(std::fabs(s.points[0].density / n - 1) < 1e-12);
    QVERIFY(std::fabs(s.points[0].sigma / (0.1 * n) - 1) < 1e-12);

    // An uncertainty too large for a double once converted is refused with
    // its cell, never passed on as infinite (found by fuzzing).
    for (const char* text :
         {"Temp\tR_H(m^3/C)\terr(%)\n77\t-6.25e-3\t5e300\n", "T\tRH\terr\n77\t-1e-10\t1e300\n"}) {
        // Both uncertainties are finite as typed and overflow only in the conversion. In the
        // second text the relative error alone is 1e300 / 1e-10 = 1e310, beyond the largest double
        // of about 1.8e308.
        table = ParseMeasuredTable(text);
        choice = *RecogniseColumns(table.header);
        try {
            ReadMeasuredSeries(table, choice);
            QFAIL(text);
        } catch (const TableError& e) {
            // The message points at the uncertainty's cell, the third, and not at the R_H beside
            // it, which is a valid number.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith("2 行目の 3 列目"), e.what());
        }
    }
}

void TestMeasuredTable::resistivityOnlyWhenWanted_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("rho");   // Ohm cm
    QTest::addColumn<double>("sigma"); // Ohm cm
    QTest::newRow("rho in Ohm cm") << QByteArray("T(K),rho(Ohm cm)\n300,2.5\n") << 2.5 << 0.0;
    // Value and uncertainty are both converted, as 1 Ohm m is 100 Ohm cm: 0.025 becomes 2.5 and
    // 0.001 becomes 0.1.
    QTest::newRow("Japanese, Ohm m, uncertainty in Ohm m")
        << QByteArray("温度,抵抗率[Ω·m],誤差[Ω·m]\n300,0.025,0.001\n") << 2.5 << 0.1;
    // 4 % of 2.5 is 0.1, the same sigma as in the row before by the other route.
    QTest::newRow("ρ, percent") << QByteArray("T\tρ\terr(%)\n300\t2.5\t4\n") << 2.5 << 0.1;
}

void TestMeasuredTable::resistivityOnlyWhenWanted() {
    QFETCH(QByteArray, bytes);
    QFETCH(double, rho);
    QFETCH(double, sigma);
    const MeasuredTable table = ParseMeasuredTable(bytes.toStdString());
    // Other readers (the fit tool's density and Hall fits) never take a
    // resistivity for a density.
    QVERIFY(!RecogniseColumns(table.header));
    const std::optional<ColumnChoice> choice =
        RecogniseColumns(table.header, QuantityKind::Resistivity);
    QVERIFY(choice);
    QCOMPARE(choice->quantityColumn, 1);
    const MeasuredSeries series = ReadMeasuredSeries(table, *choice);
    QCOMPARE(series.quantity, QuantityKind::Resistivity);
    QCOMPARE(int(series.points.size()), 1);
    // For this kind the density field holds the resistivity in Ohm cm, so a user of the points has
    // to look at series.quantity first.
    QVERIFY(std::fabs(series.points[0].density / rho - 1) < 1e-12);
    // Compared absolutely, because the first row expects a sigma of 0 and a ratio to it would be
    // undefined.
    QVERIFY(std::fabs(series.points[0].sigma - sigma) < 1e-12);
}

void TestMeasuredTable::conductivityIsNoUncertainty() {
    // The program's own curve csv with transport columns: sigma(S/cm) is a
    // conductivity, not the uncertainty of n.
    const MeasuredTable table = ParseMeasuredTable(
        "T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate,mu_n(cm^2/Vs),"
        "mu_p(cm^2/Vs),sigma(S/cm),rho(Ohm cm),R_H(cm^3/C)\n"
        "300,3.33,1e15,1e5,0.9,1.12,0,1350,480,0.216,4.62,-6241\n");
    // The header offers n, p, rho and R_H at once; with no kind asked for, n in column 2 is taken.
    const std::optional<ColumnChoice> choice = RecogniseColumns(table.header);
    QVERIFY(choice);
    QCOMPARE(choice->quantityColumn, 2);
    // Here -1 stands for no uncertainty column, and the points then carry a sigma of 0.
    QCOMPARE(choice->uncertaintyColumn, -1);
    QCOMPARE(ReadMeasuredSeries(table, *choice).points[0].sigma, 0.0);
    // Its rho column, when a resistivity is wanted.
    QCOMPARE(RecogniseColumns(table.header, QuantityKind::Resistivity)->quantityColumn, 10);
    // "sigma" without a unit, or in the quantity's, still names one.
    for (const char* header : {"T,n,sigma\n", "T,n,sigma(cm^-3)\n", "T,R_H,σ(cm^3/C)\n"})
        QCOMPARE(RecogniseColumns(ParseMeasuredTable(std::string(header) + "1,1,1\n").header)
                     ->uncertaintyColumn,
                 2);
}

void TestMeasuredTable::resistivityBesideHall_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("column"); // -1: none
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("unsure");
    QTest::newRow("rho beside R_H") << QByteArray("T(K),R_H(m^3/C),rho(ohm*cm)") << 2
                                    << int(QuantityKind::Resistivity) << false;
    // UH0 lies between the two and is a Hall reading as well, so the search has to pass over it to
    // reach column 3.
    QTest::newRow("U_p beside U_H and its zero-field column")
        << QByteArray("T(K),U_H(mV),UH0(mV),U_p(mV)") << 3 << int(QuantityKind::SampleVoltage)
        << false;
    // The method needs two resistances: R_A is the quantity column, and R_B is checked as
    // secondColumn in the test.
    QTest::newRow("van der Pauw R_A, R_B")
        << QByteArray("T(K),R_H,R_A(Ohm),R_B(Ohm)") << 2 << int(QuantityKind::VanDerPauw) << false;
    QTest::newRow("sigma in S/cm")
        << QByteArray("T(K),R_H,sigma(S/cm)") << 2 << int(QuantityKind::Conductivity) << false;
    // The same symbol as in the row above, but in the unit of R_H: the unit decides between a
    // conductivity and an uncertainty.
    QTest::newRow("the Hall column's uncertainty is none")
        << QByteArray("T(K),R_H,σ(cm^3/C)") << -1 << 0 << false;
    // An unknown unit does not hide the column; it is still returned, with unsure set so that the
    // caller can tell.
    QTest::newRow("rho in a unit not known")
        << QByteArray("T(K),R_H,rho(furlong)") << 2 << int(QuantityKind::Resistivity) << true;
    QTest::newRow("R_H alone") << QByteArray("T(K),R_H(m^3/C)") << -1 << 0 << false;
    // The rho column is there, but nothing is returned for it when the main column is a density.
    QTest::newRow("beside a density, none") << QByteArray("T(K),n,rho") << -1 << 0 << false;
}

void TestMeasuredTable::resistivityBesideHall() {
    QFETCH(QByteArray, header);
    QFETCH(int, column);
    QFETCH(int, kind);
    QFETCH(bool, unsure);
    // One row of ones is enough, since the search looks at the header only; the values are never
    // read here.
    const MeasuredTable table = ParseMeasuredTable(header.toStdString() + "\n1,1,1,1\n");
    ColumnChoice hall = ReadHeader(table.header).found;
    // The thickness is set by hand so that its copy into the resistivity's choice can be seen
    // below.
    hall.sample.thickness = 1e-3;
    const std::optional<ResistivityColumn> rho = ResistivityBeside(table.header, hall);
    // A negative column in the data means that nothing may be found; the remaining checks then
    // have nothing to look at.
    QCOMPARE(rho.has_value(), column >= 0);
    if (!rho)
        return;
    QCOMPARE(rho->choice.quantityColumn, column);
    QCOMPARE(int(rho->choice.quantity), kind);
    QCOMPARE(rho->unsure, unsure);
    // Read at the Hall column's temperature, with its sheet, without its
    // uncertainty.
    QCOMPARE(rho->choice.temperatureColumn, hall.temperatureColumn);
    // The Hall column's uncertainty belongs to R_H and must not be applied to the resistivity.
    QCOMPARE(rho->choice.uncertaintyColumn, -1);
    QCOMPARE(rho->choice.sample.thickness, 1e-3);
    if (kind == int(QuantityKind::VanDerPauw))
        QCOMPARE(rho->choice.secondColumn, 3);
}

// A read whose flag is set stops with ReadCancelled, which no reader takes
// for a table error; the same text reads whole without a flag or with it
// clear.
void TestMeasuredTable::cancelledReadStopsPartWay() {
    std::string text = "T(K),n(cm^-3)\n";
    // The table is long, so that a read has plenty of rows left in which to notice the flag.
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(100 + i) + ",1e15\n";
    QCOMPARE(ParseMeasuredTable(text).rows.size(), size_t(20000));
    std::atomic<bool> flag{false};
    {
        // The parser gets no flag as an argument; it finds it through this scope object, which is
        // why the block around it matters.
        const ReadCancelScope scope(&flag);
        QCOMPARE(ParseMeasuredTable(text).rows.size(), size_t(20000));
        // The flag stays set from here to the end, so the last parse after the block succeeds only
        // if the scope has let go of it.
        flag = true;
        bool stopped = false;
        try {
            // The same text as before, so only the flag can make the outcome differ.
            ParseMeasuredTable(text);
        } catch (const TableError&) {
            // This handler stands first on purpose: were ReadCancelled derived from TableError, it
            // would be caught here and the test would fail.
            QFAIL("a cancel taken for a table error");
        } catch (const ReadCancelled&) {
            stopped = true;
        }
        QVERIFY(stopped);
    }
    // The scope has ended: the flag is no longer looked at.
    QCOMPARE(ParseMeasuredTable(text).rows.size(), size_t(20000));
}

QTEST_GUILESS_MAIN(TestMeasuredTable)
#include "tst_measured_table.moc"
