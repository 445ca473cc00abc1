// SPDX-License-Identifier: GPL-3.0-or-later
// Units as labs write them, units rows, decimal commas, the raw quantities
// a lab records and the warnings about implausible values.
#include "model/measured_table.h"
#include "model/measured_units.h"
#include "model/raw_quantities.h"

#include <QTest>
#include <cmath>

using namespace duva;

namespace {

bool Near(double a, double b, double relative = 1e-12) {
    return std::fabs(a - b) <= relative * std::fabs(b);
}

// The n-Ge teaching board's sheet: I = 20 mA, B = 0.213 T, d = 1 mm.
SampleSheet Board() {
    SampleSheet s;
    s.current = 0.02;
    s.field = 0.213;
    s.thickness = 1e-3;
    return s;
}

} // namespace

class TestMeasuredUnits : public QObject {
    Q_OBJECT
  private slots:
    void headerUnits_data();
    void headerUnits();
    void unsureUnitsAreNotGuessed_data();
    void unsureUnitsAreNotGuessed();
    void unitsRow();
    void decimalCommas();
    void sampleValues_data();
    void sampleValues();
    void rawQuantities_data();
    void rawQuantities();
    void vanDerPauwSolvedExactly();
    void twoQuantitiesOfOneTable();
    void hallSignChoice();
    void missingSampleValues();
    void plausibility_data();
    void plausibility();
};

void TestMeasuredUnits::headerUnits_data() {
    // One row of data read with the header; `value` is what the fit uses:
    // a density in cm^-3, R_H in cm^3/C or rho in Ohm cm.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("temperature"); // K
    QTest::addColumn<double>("value");
    const double rh = 2.5e-3 * 1e6; // 2.5e-3 m^3/C in cm^3/C
    QTest::newRow("m^3/C") << "T(K),R_H(m^3/C)\n300,2.5e-3\n" << 300.0 << rh;
    QTest::newRow("m³/C superscript") << "T(K),R_H(m³/C)\n300,2.5e-3\n" << 300.0 << rh;
    QTest::newRow("m3/C") << "T [K],RH [m3/C]\n300,2.5e-3\n" << 300.0 << rh;
    QTest::newRow("cm^3/C") << "T,R_H(cm^3/C)\n300,2500\n" << 300.0 << rh;
    QTest::newRow("cm³/C") << "T,R_H(cm³/C)\n300,2500\n" << 300.0 << rh;
    QTest::newRow("R_H/m³/C after a slash") << "T/K,R_H/m³/C\n300,2.5e-3\n" << 300.0 << rh;
    QTest::newRow("cm^-3") << "T,n(cm^-3)\n300,1e15\n" << 300.0 << 1e15;
    QTest::newRow("cm-3") << "T,n(cm-3)\n300,1e15\n" << 300.0 << 1e15;
    QTest::newRow("cm⁻³") << "T,n(cm⁻³)\n300,1e15\n" << 300.0 << 1e15;
    QTest::newRow("1/cm³") << "T,p [1/cm³]\n300,1e15\n" << 300.0 << 1e15;
    QTest::newRow("m^-3") << "T,n(m^-3)\n300,1e21\n" << 300.0 << 1e15;
    QTest::newRow("°C") << "T(°C),n\n26.85,1e15\n" << 300.0 << 1e15;
    QTest::newRow("℃") << "T(℃),n\n26.85,1e15\n" << 300.0 << 1e15;
    QTest::newRow("degC") << "Temp [degC],n\n26.85,1e15\n" << 300.0 << 1e15;
    QTest::newRow("C") << "T(C),n\n26.85,1e15\n" << 300.0 << 1e15;
    QTest::newRow("K") << "T (K),n\n300,1e15\n" << 300.0 << 1e15;
    QTest::newRow("T/°C") << "T/°C,n\n26.85,1e15\n" << 300.0 << 1e15;
    QTest::newRow("Ω m") << "T,rho (Ω m)\n300,0.025\n" << 300.0 << 2.5;
    QTest::newRow("ohm*cm") << "T(K),rho(ohm*cm)\n300,2.5\n" << 300.0 << 2.5;
    QTest::newRow("sigma S/m") << "T,sigma(S/m)\n300,40\n" << 300.0 << 2.5;
    QTest::newRow("sigma 1/(Ohm cm)") << "T,sigma (1/(Ohm cm))\n300,0.4\n" << 300.0 << 2.5;
    // U_H -> R_H with the board's sheet: 25.185 mV * 1 mm / (20 mA *
    // 0.213 T) = 5.911971830985915e-3 m^3/C = 5911.971830985915 cm^3/C.
    QTest::newRow("U_H/mV") << "T/°C\tU_H/mV\n26.85\t25.185\n" << 300.0 << 5911.971830985915;
    QTest::newRow("UH [mV]") << "T [°C],UH [mV]\n26.85,25.185\n" << 300.0 << 5911.971830985915;
    QTest::newRow("U_H (mV)") << "Tp (°C);U_H (mV)\n26.85;25.185\n" << 300.0 << 5911.971830985915;
    QTest::newRow("U_H in V") << "T,U_H(V)\n300,0.025185\n" << 300.0 << 5911.971830985915;
    QTest::newRow("U_H in µV") << "T,U_H(µV)\n300,25185\n" << 300.0 << 5911.971830985915;
}

void TestMeasuredUnits::headerUnits() {
    QFETCH(QString, text);
    QFETCH(double, temperature);
    QFETCH(double, value);
    const MeasuredTable table = ParseMeasuredTable(text.toStdString());
    std::optional<ColumnChoice> choice = RecogniseColumns(table.header);
    if (!choice) // a resistivity or conductivity, read when wanted
        choice = RecogniseColumns(table.header, QuantityKind::Resistivity);
    if (!choice)
        choice = RecogniseColumns(table.header, QuantityKind::Conductivity);
    QVERIFY(choice);
    choice->sample = Board();
    const MeasuredSeries series = ReadMeasuredSeries(table, *choice);
    QCOMPARE(int(series.points.size()), 1);
    const MeasuredPoint& p = series.points[0];
    QVERIFY2(Near(p.temperature, temperature), QByteArray::number(p.temperature));
    const double got = series.quantity == QuantityKind::Hall ? p.hallCoefficient : p.density;
    QVERIFY2(Near(got, value), QByteArray::number(got, 'g', 17));
}

void TestMeasuredUnits::unsureUnitsAreNotGuessed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column"); // 0-based, the column ReadHeader names
    QTest::newRow("m^6/C") << "T,R_H(m^6/C)\n300,1\n" << 1;
    QTest::newRow("Fahrenheit") << "T(°F),n\n80,1e15\n" << 0;
    QTest::newRow("Hall voltage without a unit") << "T,U_H\n300,25\n" << 1;
    QTest::newRow("density per litre") << "T,n(1/l)\n300,1\n" << 1;
    QTest::newRow("megavolt is no millivolt") << "T,U_H(MV)\n300,1\n" << 1;
}

void TestMeasuredUnits::unsureUnitsAreNotGuessed() {
    QFETCH(QString, text);
    QFETCH(int, column);
    const MeasuredTable table = ParseMeasuredTable(text.toStdString());
    QVERIFY(!RecogniseColumns(table.header));
    const HeaderReading reading = ReadHeader(table.header);
    QVERIFY(!reading.choice);
    QCOMPARE(reading.unsureColumn, column);
    QCOMPARE(reading.unsureHeader, table.header[size_t(column)]);
}

void TestMeasuredUnits::unitsRow() {
    // The units row is read as units; the data keep their file lines, so a
    // bad cell is named at its own line.
    MeasuredTable table = ParseMeasuredTable("T,R_H\nK,m^3/C\n300,2.5e-3\n310,x\n");
    QVERIFY(table.unitsRow);
    QCOMPARE(table.header, (std::vector<std::string>{"T [K]", "R_H [m^3/C]"}));
    QCOMPARE(table.rowNumbers, (std::vector<int>{3, 4}));
    const ColumnChoice choice = *RecogniseColumns(table.header);
    QCOMPARE(choice.unit, QuantityUnit::PerCubicMetre);
    try {
        ReadMeasuredSeries(table, choice);
        QFAIL("accepted");
    } catch (const TableError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("4 行目の 2 列目「x」は数値ではありません"));
    }
    // A second text row that holds no unit is no units row: it stays, and
    // is refused as data.
    table = ParseMeasuredTable("T,n\nfirst,run\n300,1e15\n");
    QVERIFY(!table.unitsRow);
    QCOMPARE(table.rows.size(), size_t(2));
}

void TestMeasuredUnits::decimalCommas() {
    const MeasuredTable table =
        ParseMeasuredTable("T/°C;U_H/mV\n27;25,185\n28;25,142\n# note\n29;abc\n");
    QVERIFY(table.decimalComma);
    QCOMPARE(table.rows[0].ToStrings(), (std::vector<std::string>{"27", "25.185"}));
    ColumnChoice choice = *RecogniseColumns(table.header);
    choice.sample = Board();
    try {
        ReadMeasuredSeries(table, choice);
        QFAIL("accepted");
    } catch (const TableError& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("5 行目の 2 列目「abc」は数値ではありません"));
    }
    // Commas of a comma-separated file stay separators; a ;-file without
    // decimal commas says none.
    QVERIFY(!ParseMeasuredTable("T,n\n27,1e15\n").decimalComma);
    QVERIFY(!ParseMeasuredTable("T;n\n27;1e15\n").decimalComma);
}

void TestMeasuredUnits::sampleValues_data() {
    QTest::addColumn<char>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // SI; 0: refused
    QTest::newRow("30mA") << 'I' << "30mA" << 0.03;
    QTest::newRow("20 µA") << 'I' << "20 µA" << 20e-6;
    QTest::newRow("bare amperes") << 'I' << "0.02" << 0.02;
    QTest::newRow("300 mT") << 'B' << "300 mT" << 0.3;
    QTest::newRow("3500 G") << 'B' << "3500 G" << 0.35;
    QTest::newRow("1mm") << 'd' << "1mm" << 1e-3;
    QTest::newRow("1e-3 m") << 'd' << "1e-3 m" << 1e-3;
    QTest::newRow("500 µm") << 'w' << "500 µm" << 5e-4;
    QTest::newRow("a voltage for a current") << 'I' << "30 mV" << 0.0;
    QTest::newRow("unknown unit") << 'L' << "3 inch" << 0.0;
    QTest::newRow("no number") << 'd' << "mm" << 0.0;
    QTest::newRow("negative") << 'd' << "-1 mm" << 0.0;
    QTest::newRow("zero") << 'I' << "0 mA" << 0.0;
}

void TestMeasuredUnits::sampleValues() {
    QFETCH(char, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    double got = -1;
    QCOMPARE(ParseSampleValue(field, text.toStdString(), got), value > 0);
    if (value > 0)
        QVERIFY2(Near(got, value), QByteArray::number(got, 'g', 17));
}

void TestMeasuredUnits::rawQuantities_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("current");   // A
    QTest::addColumn<double>("length");    // m
    QTest::addColumn<double>("width");     // m
    QTest::addColumn<double>("thickness"); // m
    QTest::addColumn<double>("value");     // R_H in cm^3/C or rho in Ohm cm
    // U_H - U_0 = 25.185 - (-1.27) = 26.455 mV; 26.455e-3 V * 1e-3 m /
    // (0.02 A * 0.213 T) = 6.210093896713615e-3 m^3/C.
    QTest::newRow("Hall voltage less its zero-field offset")
        << "T,U_H(mV),U_0(mV)\n300,25.185,-1.27\n"
        << int(QuantityKind::HallVoltage) << 0.02 << 0.0 << 0.0 << 1e-3 << 6210.093896713615;
    // R = 1.5 V / 1 mA = 1500 Ohm; rho = 1500 * 2e-3 * 0.5e-3 / 10e-3 =
    // 0.15 Ohm m = 15 Ohm cm.
    QTest::newRow("sample voltage")
        << "T,U_p(V)\n300,1.5\n"
        << int(QuantityKind::SampleVoltage) << 1e-3 << 10e-3 << 2e-3 << 0.5e-3 << 15.0;
    // rho = 2500 Ohm * 1e-3 * 1e-3 / 5e-3 = 0.5 Ohm m = 50 Ohm cm.
    QTest::newRow("resistance in kOhm")
        << "T,R(kΩ)\n300,2.5\n"
        << int(QuantityKind::Resistance) << 0.0 << 5e-3 << 1e-3 << 1e-3 << 50.0;
    // R_A = R_B: rho = pi d R / ln 2 = pi * 1.25e-3 * 10 / ln 2 Ohm m.
    QTest::newRow("van der Pauw, equal")
        << "T,R_A(Ω),R_B(Ω)\n300,10,10\n"
        << int(QuantityKind::VanDerPauw) << 0.0 << 0.0 << 0.0 << 1.25e-3 << 5.665450177283992;
    // 1 / (0.2 S/cm) = 5 Ohm cm.
    QTest::newRow("conductivity") << "T,sigma(S/cm)\n300,0.2\n"
                                  << int(QuantityKind::Conductivity) << 0.0 << 0.0 << 0.0 << 0.0
                                  << 5.0;
}

void TestMeasuredUnits::rawQuantities() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, current);
    QFETCH(double, length);
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, value);
    const MeasuredTable table = ParseMeasuredTable(text.toStdString());
    std::optional<ColumnChoice> choice = RecogniseColumns(table.header, QuantityKind(kind));
    QVERIFY(choice);
    choice->sample = {current, 0.213, thickness, length, width};
    const MeasuredSeries series = ReadMeasuredSeries(table, *choice);
    QCOMPARE(series.source, QuantityKind(kind));
    QCOMPARE(series.quantity, FittedQuantity(QuantityKind(kind)));
    QCOMPARE(int(series.points.size()), 1);
    const double got = series.quantity == QuantityKind::Hall ? series.points[0].hallCoefficient
                                                             : series.points[0].density;
    QVERIFY2(Near(got, value), QByteArray::number(got, 'g', 17));
}

void TestMeasuredUnits::vanDerPauwSolvedExactly() {
    // R_A / R_B = 2: the van der Pauw factor f = rho ln 2 / (pi d (R_A +
    // R_B) / 2) is about 0.96, and the equation holds to the last bit.
    const double d = 1e-3, ra = 20, rb = 10;
    const double rho = VanDerPauwResistivity(ra, rb, d);
    const double pi = 3.14159265358979323846;
    const double sum = std::exp(-pi * ra * d / rho) + std::exp(-pi * rb * d / rho);
    QVERIFY2(std::fabs(sum - 1) <= 4e-16, QByteArray::number(sum - 1));
    const double f = rho * std::log(2.0) / (pi * d * (ra + rb) / 2);
    QVERIFY2(f > 0.955 && f < 0.965, QByteArray::number(f));
    QVERIFY(std::isnan(VanDerPauwResistivity(0, 10, d)));
    QVERIFY(std::isnan(VanDerPauwResistivity(10, 10, -1)));
}

void TestMeasuredUnits::twoQuantitiesOfOneTable() {
    // U_H and U_p logged side by side: the header gives U_H; U_p is read as
    // a second series with a second choice. With I = 1 mA, B = 0.5 T and a
    // bar of d = 0.5 mm, w = 2 mm, L = 10 mm:
    //   R_H = 10 mV * 0.5e-3 m / (1e-3 A * 0.5 T) = 1e-2 m^3/C = 1e4 cm^3/C
    //   rho = 300 mV / 1 mA * 2e-3 m * 0.5e-3 m / 10e-3 m = 0.03 Ohm m = 3 Ohm cm
    const MeasuredTable table = ParseMeasuredTable("T(K),U_H(mV),U_p(mV)\n300,10,300\n");
    const SampleSheet sample{1e-3, 0.5, 0.5e-3, 10e-3, 2e-3};
    ColumnChoice hall = *RecogniseColumns(table.header);
    QCOMPARE(hall.quantity, QuantityKind::HallVoltage);
    hall.sample = sample;
    ColumnChoice bar = *RecogniseColumns(table.header, QuantityKind::SampleVoltage);
    QCOMPARE(bar.quantityColumn, 2);
    bar.sample = sample;
    QVERIFY(Near(ReadMeasuredSeries(table, hall).points[0].hallCoefficient, 1e4));
    QVERIFY(Near(ReadMeasuredSeries(table, bar).points[0].density, 3.0));
}

void TestMeasuredUnits::hallSignChoice() {
    // A positive Hall voltage read as n-type: every row flipped, a reversal
    // stays one and is counted.
    const MeasuredTable table = ParseMeasuredTable("T,U_H(mV)\n300,25.185\n400,2\n450,-1\n");
    ColumnChoice choice = *RecogniseColumns(table.header);
    choice.sample = Board();
    choice.hallSign = HallSign::NType;
    MeasuredSeries series = ReadMeasuredSeries(table, choice);
    QCOMPARE(series.carrier, MeasuredQuantity::Electrons);
    QVERIFY(Near(series.points[0].hallCoefficient, -5911.971830985915));
    QVERIFY(series.points[2].hallCoefficient > 0);
    QCOMPARE(series.mixedSign, 1);
    QVERIFY(Near(series.points[0].density, 1 / (kElementaryCharge * 5911.971830985915)));
    choice.hallSign = HallSign::PType;
    series = ReadMeasuredSeries(table, choice);
    QCOMPARE(series.carrier, MeasuredQuantity::Holes);
    QVERIFY(series.points[0].hallCoefficient > 0);
    choice.hallSign = HallSign::AsMeasured;
    QCOMPARE(ReadMeasuredSeries(table, choice).carrier, MeasuredQuantity::Holes);
}

void TestMeasuredUnits::missingSampleValues() {
    const MeasuredTable table = ParseMeasuredTable("T,U_H(mV),U_p(mV),R_A,R_B\n300,1,2,3,4\n");
    struct Case {
        QuantityKind kind;
        SampleSheet sample;
        const char* message;
    } cases[] = {
        {QuantityKind::HallVoltage, {}, "試料電流 I"},
        {QuantityKind::HallVoltage, {0.02, 0, 1e-3, 0, 0}, "磁束密度 B"},
        {QuantityKind::HallVoltage, {0.02, 0.2, 0, 0, 0}, "厚さ d"},
        {QuantityKind::SampleVoltage, {0.02, 0, 1e-3, 0, 1e-3}, "長さ L"},
        {QuantityKind::SampleVoltage, {0.02, 0, 1e-3, 1e-3, 0}, "幅 w"},
        {QuantityKind::VanDerPauw, {}, "厚さ d"},
    };
    for (const Case& c : cases) {
        std::optional<ColumnChoice> choice = RecogniseColumns(table.header, c.kind);
        QVERIFY(choice);
        choice->sample = c.sample;
        try {
            ReadMeasuredSeries(table, *choice);
            QFAIL(c.message);
        } catch (const TableError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.message)), e.what());
        }
    }
}

void TestMeasuredUnits::plausibility_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings"); // a word of each
    // The raw teaching-board file read as K and n (no unit in its header):
    // n = 25 cm^-3 from 27 K.
    QTest::newRow("°C and mV read as K and n") << "T,n\n27,25.185\n28,25.142\n125,5.1\n"
                                               << QStringList{"℃", "密度"};
    QTest::newRow("kelvin near zero") << "T,n\n1.5,1e12\n300,1e15\n" << QStringList{"0〜2 K"};
    QTest::newRow("resistivity of a metal") << "T,rho\n300,1e-8\n" << QStringList{"抵抗率"};
    QTest::newRow("a cryostat run in K") << "T(K),n\n77,1e15\n300,1.1e15\n" << QStringList{};
    QTest::newRow("a helium run without a unit") << "T,p\n10,1e12\n30,1e14\n" << QStringList{};
    QTest::newRow("from 20 K to room temperature") << "T,n\n20,1e13\n300,1e15\n" << QStringList{};
    QTest::newRow("a written K is believed") << "T(K),n\n27,1e15\n100,1e15\n" << QStringList{};
}

void TestMeasuredUnits::plausibility() {
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);
    const MeasuredTable table = ParseMeasuredTable(text.toStdString());
    std::optional<ColumnChoice> choice = RecogniseColumns(table.header);
    if (!choice)
        choice = RecogniseColumns(table.header, QuantityKind::Resistivity);
    QVERIFY(choice);
    const HeaderReading header = ReadHeader(table.header, choice->quantity);
    const std::vector<std::string> got = PlausibilityWarnings(ReadMeasuredSeries(table, *choice),
                                                              *choice, header.temperatureUnitGiven);
    QCOMPARE(int(got.size()), int(warnings.size()));
    for (int i = 0; i < warnings.size(); ++i)
        QVERIFY2(QString::fromStdString(got[size_t(i)]).contains(warnings[i]),
                 got[size_t(i)].c_str());
}

QTEST_GUILESS_MAIN(TestMeasuredUnits)
#include "tst_measured_units.moc"
