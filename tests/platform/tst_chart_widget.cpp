#include "platform/chart_widget.h"

#include <qcustomplot.h>

#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Pixels close to a colour in the chart's rendering (the curve is smoothed).
int CountPixels(ChartWidget& chart, QColor color) {
    chart.Plot()->replot();
    const QImage image = chart.Plot()->toPixmap(400, 400).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                         std::abs(c.blue() - color.blue()) <
                     120;
        }
    return count;
}

// A chart as the carrier-density chart is set up.
void SetUpDensityChart(ChartWidget& chart) {
    chart.resize(400, 400);
    chart.AddSeries(Qt::red);
    chart.AddSeries(Qt::green);
    chart.LeftAxis().SetLogarithmic(true);
    chart.LeftAxis().SetLabelFormat("0.e+0");
    chart.BottomAxis().SetMinMax(1, 102);
}

} // namespace

class TestChartWidget : public QObject {
    Q_OBJECT
  private slots:
    void logRangeIsMadeValid_data();
    void logRangeIsMadeValid();
    void linearRangeIsMadeValid_data();
    void linearRangeIsMadeValid();
    void logCurveWithZeroPointKeepsDataAndFewLabels();
    void inactiveSeriesIsNotDrawn();
    void labelFormats_data();
    void labelFormats();
    void fixedIncrement();
    void pointsKeptAscendingWhicheverWayAdded();
    void replotsCoalesce();
    void leftClickSignals();
    void titleReplacesLines();
};

void TestChartWidget::logRangeIsMadeValid_data() {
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

void TestChartWidget::logRangeIsMadeValid() {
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

void TestChartWidget::linearRangeIsMadeValid_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::newRow("band gap") << 0.830880196 << 1.21992678 << 0.830880196 << 1.21992678;
    QTest::newRow("equal ends") << 2.0 << 2.0 << 1.8 << 2.2;
    QTest::newRow("both 0") << 0.0 << 0.0 << -1.0 << 1.0;
    QTest::newRow("reversed") << 100.0 << 1.0 << 1.0 << 100.0;
}

void TestChartWidget::linearRangeIsMadeValid() {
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

void TestChartWidget::logCurveWithZeroPointKeepsDataAndFewLabels() {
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

void TestChartWidget::inactiveSeriesIsNotDrawn() {
    ChartWidget chart;
    SetUpDensityChart(chart);
    chart.LeftAxis().SetMinMax(1, 1e10);
    for (int i = 1; i <= 100; ++i) {
        chart.Series(0).AddXY(i, std::pow(10.0, i / 10.0));
        chart.Series(1).AddXY(i, std::pow(10.0, 10 - i / 10.0));
    }
    QVERIFY(CountPixels(chart, Qt::red) > 100);
    chart.Series(0).SetActive(false);
    QVERIFY(!chart.Series(0).Active());
    QCOMPARE(CountPixels(chart, Qt::red), 0);
    QVERIFY(CountPixels(chart, Qt::green) > 100);
    QCOMPARE(chart.Series(0).Count(), 100);
    chart.Series(0).SetActive(true);
    QVERIFY(CountPixels(chart, Qt::red) > 100);
}

void TestChartWidget::labelFormats_data() {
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

void TestChartWidget::labelFormats() {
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

void TestChartWidget::fixedIncrement() {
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

void TestChartWidget::pointsKeptAscendingWhicheverWayAdded() {
    ChartWidget chart;
    ChartSeries& s = chart.AddSeries(Qt::red);
    for (int t = 10; t <= 1000; t += 10) // a sweep: x falls
        s.AddXY(1000.0 / t, t);
    QVector<double> x, y;
    for (int t = 1010; t <= 2000; t += 10) {
        x.append(1000.0 / t);
        y.append(t);
    }
    s.AddPoints(x, y);
    s.AddPoints({200, 300}, {1, 2});
    QCOMPARE(s.Count(), 202);
    QCOMPARE(s.X(0), 0.5);
    QCOMPARE(s.Y(0), 2000.0);
    QCOMPARE(s.X(199), 100.0);
    QCOMPARE(s.X(201), 300.0);
    for (int i = 1; i < s.Count(); ++i)
        QVERIFY(s.X(i - 1) < s.X(i));
    s.Clear();
    QCOMPARE(s.Count(), 0);
}

void TestChartWidget::replotsCoalesce() {
    ChartWidget chart;
    chart.AddSeries(Qt::red);
    chart.BottomAxis().SetMinMax(1, 100);
    QCoreApplication::processEvents();
    int replots = 0;
    connect(chart.Plot(), &QCustomPlot::afterReplot, [&replots] { ++replots; });
    for (int i = 0; i < 10000; ++i) {
        chart.Series(0).AddXY(i, i);
        if (i % 10 == 0)
            chart.RequestReplot();
    }
    chart.Series(0).SetActive(false);
    chart.LeftAxis().SetMinMax(0, 10000);
    QCOMPARE(replots, 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(replots, 1);
}

void TestChartWidget::leftClickSignals() {
    ChartWidget chart;
    chart.resize(300, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QSignalSpy clicked(&chart, &ChartWidget::clicked);
    QTest::mouseClick(chart.Plot(), Qt::RightButton, {}, QPoint(150, 150));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(chart.Plot(), Qt::LeftButton, {}, QPoint(150, 150));
    QCOMPARE(clicked.count(), 1);
}

void TestChartWidget::titleReplacesLines() {
    ChartWidget chart;
    chart.SetTitle("半導体の温度依存性");
    chart.SetTitle("n形半導体の温度依存性");
    QCOMPARE(chart.Title(), QString("n形半導体の温度依存性"));
    auto* title = qobject_cast<QCPTextElement*>(chart.Plot()->plotLayout()->element(0, 0));
    QVERIFY(title);
    QCOMPARE(title->text(), QString("n形半導体の温度依存性"));
    QCOMPARE(chart.Plot()->plotLayout()->rowCount(), 2);
    chart.SetTitle("");
    QCOMPARE(chart.Plot()->plotLayout()->rowCount(), 1);
}

QTEST_MAIN(TestChartWidget)
#include "tst_chart_widget.moc"
