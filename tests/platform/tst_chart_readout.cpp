// SPDX-License-Identifier: GPL-3.0-or-later
// The hover readout of a chart, and the note under it.
#include "platform/chart_overlay.h"
#include "platform/chart_widget.h"

#include "chart_test_support.h"

#include <qcustomplot.h>

#include <QTest>

#include <cmath>

using namespace chart_test;

class TestChartReadout : public QObject {
    Q_OBJECT
  private slots:
    void readoutFormats_data();
    void readoutFormats();
    void readoutPicksNearestVisiblePoint();
    void noteKeepsFormulasWhole_data();
    void noteKeepsFormulasWhole();
    void noteShowsWhatWasGiven();
};

void TestChartReadout::readoutFormats_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const int density = int(ReadoutFormat::Density);
    const int ev = int(ReadoutFormat::ElectronVolts);
    QTest::newRow("density") << density << 1.2345e16 << QString("1.23×10^16 cm^-3");
    QTest::newRow("density rounds up a decade")
        << density << 9.996e16 << QString("1.00×10^17 cm^-3");
    QTest::newRow("tiny density") << density << 6.27e-278 << QString("6.27×10^-278 cm^-3");
    QTest::newRow("density underflowed") << density << 0.0 << QString("0 cm^-3");
    QTest::newRow("Fermi level") << ev << 0.58449 << QString("0.5845 eV");
    QTest::newRow("negative level") << ev << -0.01234 << QString("-0.0123 eV");
}

void TestChartReadout::readoutFormats() {
    QFETCH(int, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    ShownChart c;
    c.chart.LeftAxis().SetMinMax(-1, 1e20);
    c.chart.Series(0).Clear();
    c.chart.Series(0).AddXY(50, value);
    c.chart.Series(0).SetReadout("濃度", ReadoutFormat(format));
    const QString readout = c.chart.ReadoutText(c.Pixel(50, 0));
    QCOMPARE(readout, QString("温度  20 K（1000/T = 50）\n濃度  ") + text);
}

void TestChartReadout::readoutPicksNearestVisiblePoint() {
    ShownChart c;
    c.chart.AddSeries(Qt::green);
    c.chart.Series(1).AddXY(10, 5);
    c.chart.Series(1).AddXY(20, 6);
    // Unnamed curves and an empty chart are not read out.
    QCOMPARE(c.chart.ReadoutText(c.Pixel(30, 30)), QString());
    c.chart.Series(0).SetReadout("A", ReadoutFormat::Plain);
    c.chart.Series(1).SetReadout("B", ReadoutFormat::Plain);

    // x = 16.4 lies between 16 and 17 on A, nearer 16; on B nearer 20.
    const QPoint at(int(c.chart.Plot()->xAxis->coordToPixel(16.4)), c.Pixel(0, 50).y());
    const double x = c.chart.Plot()->xAxis->pixelToCoord(at.x());
    QVERIFY(std::abs(x - 16.4) < 0.3);
    QCOMPARE(c.chart.ReadoutText(at), QString("温度  62.5 K（1000/T = 16）\nA  16\nB  6（50 K）"));
    // Past the last point: the last one.
    QCOMPARE(c.chart.ReadoutText(c.Pixel(90, 50)).split('\n').last(), QString("B  6（50 K）"));

    // A hidden curve is left out; outside the plot area nothing shows.
    c.chart.Series(1).SetActive(false);
    QCOMPARE(c.chart.ReadoutText(at), QString("温度  62.5 K（1000/T = 16）\nA  16"));
    QCOMPARE(c.chart.ReadoutText(QPoint(2, 2)), QString());
    c.chart.Series(0).Clear();
    QCOMPARE(c.chart.ReadoutText(at), QString());
}

// A note's lines break between its pieces only. In the expected texts `~`
// stands for a space that does not break.
void TestChartReadout::noteKeepsFormulasWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("formula and its value") << "ΔEd ≈ 2(E − ¾kT̄) = 44.9 meV"
                                           << "ΔEd~≈~2(E~−~¾kT̄)~=~44.9~meV";
    QTest::newRow("slope with count and mean temperature")
        << "測定点 (n): E = −k·d(ln n)/d(1/T) = 45.1 meV  (12 points, T̄ = 80.0 K)"
        << "測定点 (n): E~=~−k·d(ln~n)/d(1/T)~=~45.1~meV  (12~points, T̄~=~80.0~K)";
    QTest::newRow("readings side by side")
        << "if uncompensated freeze-out: ΔEd ≈ 2 meV  /  if intrinsic: Eg ≈ 1 meV"
        << "if uncompensated freeze-out: ΔEd~≈~2~meV  /  if intrinsic: Eg~≈~1~meV";
    QTest::newRow("Japanese readings")
        << "補償のない凍結領域なら ΔEd ≈ 2 meV　／　真性領域なら Eg ≈ 1 meV"
        << "補償のない凍結領域なら ΔEd~≈~2~meV　／　真性領域なら Eg~≈~1~meV";
    QTest::newRow("brackets end at a line end") << "a (b c\nd e"
                                                << "a (b~c\nd e";
}

void TestChartReadout::noteKeepsFormulasWhole() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(ChartNote::KeepFormulasWhole(text), QString(kept).replace(u'~', QChar(0x00A0)));
}

// The note keeps the text given and shows it with the formulas whole.
void TestChartReadout::noteShowsWhatWasGiven() {
    ShownChart c;
    ChartNote note(&c.chart);
    const QString text = QStringLiteral("E = 45.1 meV");
    note.SetNote(text);
    QCOMPARE(note.Note(), text);
    QCOMPARE(note.text(), ChartNote::KeepFormulasWhole(text));
    note.SetNote({});
    QCOMPARE(note.Note(), QString());
    QVERIFY(note.isHidden());
}

QTEST_MAIN(TestChartReadout)
#include "tst_chart_readout.moc"
