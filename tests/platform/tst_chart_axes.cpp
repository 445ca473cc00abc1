// SPDX-License-Identifier: GPL-3.0-or-later
// Chart axes: ranges made valid, logarithmic ticks, label formats and tick spacing.
#include "platform/chart_widget.h"

#include "chart_test_support.h"

#include <qcustomplot.h>

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace chart_test;

class TestChartAxes : public QObject {
    Q_OBJECT
  private slots:
    void logRangeIsMadeValid_data();
    void logRangeIsMadeValid();
    void linearRangeIsMadeValid_data();
    void linearRangeIsMadeValid();
    void logCurveWithZeroPointKeepsDataAndFewLabels();
    void labelFormats_data();
    void labelFormats();
    void fixedIncrement();
    void zoomedLogAxisLabels_data();
    void zoomedLogAxisLabels();
};

void TestChartAxes::logRangeIsMadeValid_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::newRow("sweep range") << 1e-278 << 6.27e17 << 1e-278 << 6.27e17;
    QTest::newRow("minimum 0") << 0.0 << 6.27e17 << 6.27e-283 << 6.27e17;
    QTest::newRow("negative minimum") << -5.0 << 1e18 << 1e-282 << 1e18;
    QTest::newRow("over 300 decades") << 1e-300 << 1e18 << 1e-282 << 1e18;
    QTest::newRow("denormal minimum") << 1e-310 << 1e-20 << DBL_MIN << 1e-20;
    QTest::newRow("equal ends") << 5e17 << 5e17 << 5e16 << 5e18;
    QTest::newRow("both 0") << 0.0 << 0.0 << 1.0 << 10.0;
    QTest::newRow("reversed") << 1e10 << 1e2 << 1e2 << 1e10;
    QTest::newRow("tiny") << 1e-300 << 1e-290 << 1e-300 << 1e-270;
    QTest::newRow("infinite maximum") << 1.0 << qInf() << 1.0 << 1e249;
}

void TestChartAxes::logRangeIsMadeValid() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    ChartWidget chart;
    chart.LeftAxis().SetLogarithmic(true);
    chart.LeftAxis().SetMinMax(minimum, maximum);
    QCOMPARE(chart.LeftAxis().Minimum(), minimum);
    QCOMPARE(chart.LeftAxis().Maximum(), maximum);
    QVERIFY(std::abs(chart.LeftAxis().ShownMinimum() / shownMin - 1) < 1e-12);
    QVERIFY(std::abs(chart.LeftAxis().ShownMaximum() / shownMax - 1) < 1e-12);
    const double ratio = chart.LeftAxis().ShownMaximum() / chart.LeftAxis().ShownMinimum();
    QVERIFY(std::isfinite(ratio) && ratio > 1);
}

void TestChartAxes::linearRangeIsMadeValid_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::newRow("band gap") << 0.830880196 << 1.21992678 << 0.830880196 << 1.21992678;
    QTest::newRow("equal ends") << 2.0 << 2.0 << 1.8 << 2.2;
    QTest::newRow("both 0") << 0.0 << 0.0 << -1.0 << 1.0;
    QTest::newRow("reversed") << 100.0 << 1.0 << 1.0 << 100.0;
}

void TestChartAxes::linearRangeIsMadeValid() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    ChartWidget chart;
    chart.LeftAxis().SetMinMax(minimum, maximum);
    QCOMPARE(chart.LeftAxis().ShownMinimum(), shownMin);
    QCOMPARE(chart.LeftAxis().ShownMaximum(), shownMax);

    // A NaN end leaves the range shown before.
    chart.LeftAxis().SetMinMax(std::numeric_limits<double>::quiet_NaN(), 1);
    QCOMPARE(chart.LeftAxis().ShownMinimum(), shownMin);
}

void TestChartAxes::logCurveWithZeroPointKeepsDataAndFewLabels() {
    ChartWidget chart;
    SetUpDensityChart(chart);
    chart.LeftAxis().SetMinMax(0, 6.27e17);
    ChartSeries& n = chart.Series(0);
    n.AddXY(102, 0); // underflowed at the lowest temperature
    for (int e = -278; e <= 17; e += 5)
        n.AddXY(100.0 * (17 - e) / 295 + 1, std::pow(10.0, e));
    n.AddXY(1, 6.27e17);

    QVERIFY(CountPixels(chart, Qt::red) > 100); // the curve is drawn
    QCOMPARE(n.Count(), 62);
    QCOMPARE(n.Y(n.Count() - 1), 0.0);
    QCOMPARE(n.X(n.Count() - 1), 102.0);

    const QVector<double> ticks = chart.Plot()->yAxis->tickVector();
    QVERIFY2(ticks.size() >= 3 && ticks.size() <= 8, qPrintable(QString::number(ticks.size())));
    for (double tick : ticks) // whole powers of ten
        QCOMPARE(std::pow(10.0, std::round(std::log10(tick))), tick);
}

void TestChartAxes::labelFormats_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("firstLabel");
    QTest::newRow("0.e+0") << true << "0.e+0" << 1e10 << 1e17 << "1e+10";
    QTest::newRow("#0.0") << false << "#0.0" << 0.35 << 0.63 << "0.4";
    QTest::newRow("0.0") << false << "0.0" << 0.9 << 1.2 << "0.9";
    QTest::newRow("none") << false << "" << 0.0 << 100.0 << "0";
}

void TestChartAxes::labelFormats() {
    QFETCH(bool, logarithmic);
    QFETCH(QString, format);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, firstLabel);
    ChartWidget chart;
    chart.resize(400, 400);
    chart.LeftAxis().SetLogarithmic(logarithmic);
    chart.LeftAxis().SetLabelFormat(format);
    chart.LeftAxis().SetIncrement(logarithmic ? 0 : 0.1);
    chart.LeftAxis().SetMinMax(minimum, maximum);
    chart.Plot()->replot();
    QCOMPARE(chart.LeftAxis().LabelFormat(), format);
    const QVector<QString> labels = chart.Plot()->yAxis->tickVectorLabels();
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first(), firstLabel);
}

void TestChartAxes::fixedIncrement() {
    ChartWidget chart;
    chart.resize(400, 400);
    chart.LeftAxis().SetIncrement(0.1);
    chart.LeftAxis().SetMinMax(0.3463, 0.6345);
    chart.Plot()->replot();
    QCOMPARE(chart.Plot()->yAxis->tickVector().size(), 3); // 0.4, 0.5, 0.6

    // Far too many ticks at this spacing: a multiple of it is used.
    chart.LeftAxis().SetMinMax(0, 1000);
    chart.Plot()->replot();
    QVERIFY(chart.Plot()->yAxis->tickVector().size() <= 20);
}

// A density axis zoomed under 1.6 decades: linear ticks whose labels name
// their values and do not crowd each other, on a tall chart and a short one.
void TestChartAxes::zoomedLogAxisLabels_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // Whether the lower part is labelled too: a short chart has room for
    // two labels only.
    QTest::addColumn<bool>("lowerLabelled");
    QTest::newRow("300 to 600, tall") << 400 << 280.0 << 640.0 << true;
    QTest::newRow("250 to 400, tall") << 400 << 230.0 << 410.0 << true;
    QTest::newRow("300 to 600, short") << 130 << 280.0 << 640.0 << false;
    QTest::newRow("1e16 to 3e16, short") << 160 << 1.05e16 << 3.1e16 << false;
    // A Hall density from its plateau to near its reversal (the example
    // p-Ge run): evenly spaced ticks labelled only its upper half.
    QTest::newRow("2e12 to 5e13, tall") << 330 << 1.9e12 << 5.2e13 << true;
}

void TestChartAxes::zoomedLogAxisLabels() {
    QFETCH(int, height);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, lowerLabelled);
    ChartWidget chart;
    chart.resize(400, height);
    chart.LeftAxis().SetLogarithmic(true);
    chart.LeftAxis().SetLabelFormat(QStringLiteral("0.e+0"));
    chart.LeftAxis().SetMinMax(minimum, maximum);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Plot()->replot();
    QCPAxis* axis = chart.Plot()->yAxis;
    const QVector<double> ticks = axis->tickVector();
    const QVector<QString> labels = axis->tickVectorLabels();
    QVERIFY2(ticks.size() >= 2, qPrintable(QString::number(ticks.size())));
    for (int i = 0; i < ticks.size(); ++i) {
        bool ok = false;
        const double read = labels[i].toDouble(&ok);
        QVERIFY2(ok && std::abs(read - ticks[i]) <= 1e-9 * ticks[i],
                 qPrintable(labels[i] + " for " + QString::number(ticks[i])));
    }
    // The lower part of the axis is labelled too.
    const double low = std::log10(minimum), high = std::log10(maximum);
    QVERIFY2(!lowerLabelled || std::log10(ticks.first()) <= low + 0.4 * (high - low),
             qPrintable(QString::number(ticks.first())));
    // A power-of-ten label is about two lines tall.
    const double spacing = std::abs(axis->coordToPixel(ticks[1]) - axis->coordToPixel(ticks[0]));
    QVERIFY2(spacing >= 2 * QFontMetrics(axis->tickLabelFont()).height(),
             qPrintable(QString::number(spacing)));
}

QTEST_MAIN(TestChartAxes)
#include "tst_chart_axes.moc"
