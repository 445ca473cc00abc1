// SPDX-License-Identifier: GPL-3.0-or-later
// The chart drawn larger on screen (a projector): fonts, lines and tick marks
// grow with the display scale, and figures stay the same bytes.
#include "platform/chart_widget.h"

#include <qcustomplot.h>

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A chart with a title, axis titles, a curve in the legend and a kept run.
void SetUpChart(ChartWidget& chart) {
    chart.resize(420, 320);
    chart.SetTitle(QStringLiteral("フェルミ準位の温度依存性"));
    chart.LeftAxis().SetTitle(QStringLiteral("フェルミ準位 (eV)"));
    chart.BottomAxis().SetTitle(QStringLiteral("1000/T (1/K)"));
    chart.LeftAxis().SetMinMax(0, 1.2);
    chart.BottomAxis().SetMinMax(0, 100);
    ChartSeries& kept = chart.AddSeries(Qt::blue);
    for (int i = 1; i <= 100; ++i)
        kept.AddXY(i, 0.3 + 0.004 * i);
    chart.KeepRun(QStringLiteral("前の実行"), 5);
    ChartSeries& curve = chart.Series(0);
    curve.SetLegendText(QStringLiteral("EF"));
    for (int i = 1; i <= 100; ++i)
        curve.AddXY(i, 0.5 + 0.005 * i);
    chart.RequestReplot();
}

// Pixels of the curve's blue as the chart is drawn on screen now.
int BluePixels(ChartWidget& chart) {
    chart.Plot()->replot();
    const QImage image = chart.Plot()->toPixmap().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    return count;
}

QCPTextElement* TitleElement(ChartWidget& chart) {
    return qobject_cast<QCPTextElement*>(chart.Plot()->plotLayout()->element(0, 0));
}

} // namespace

class TestChartScale : public QObject {
    Q_OBJECT
  private slots:
    void fontsLinesAndTicksGrow();
    void figuresStayTheSame();
    void invalidScaleIgnored();
};

void TestChartScale::fontsLinesAndTicksGrow() {
    ChartWidget chart;
    SetUpChart(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCustomPlot* plot = chart.Plot();
    QVERIFY(TitleElement(chart));
    const int pixels = plot->xAxis->tickLabelFont().pixelSize();
    const int tick = plot->xAxis->tickLengthIn();
    const int blue = BluePixels(chart);
    const int leftMargin = plot->axisRect()->margins().left();

    chart.SetDisplayScale(2);
    QCOMPARE(chart.DisplayScale(), 2.0);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        QCOMPARE(axis->tickLabelFont().pixelSize(), 2 * pixels);
        QCOMPARE(axis->labelFont().pixelSize(), 2 * pixels);
        QCOMPARE(axis->tickLengthIn(), 2 * tick);
        QVERIFY(axis->basePen().widthF() >= 2);
    }
    QCOMPARE(plot->legend->font().pixelSize(), 2 * pixels);
    QCOMPARE(plot->legend->item(0)->font().pixelSize(), 2 * pixels);
    QCOMPARE(TitleElement(chart)->font().pixelSize(), 2 * pixels);
    // More room for the larger labels; lines twice as wide (the plot area,
    // and with it the curve, is a little shorter now).
    const int wider = BluePixels(chart);
    QVERIFY2(wider > blue * 5 / 4, qPrintable(QStringLiteral("%1 -> %2").arg(blue).arg(wider)));
    QVERIFY(plot->axisRect()->margins().left() > leftMargin);
    // The pen the curve has is its own still.
    QCOMPARE(chart.Series(0).Color(), QColor(Qt::blue));

    // A title made while scaled is scaled too.
    chart.SetTitle(QString());
    chart.SetTitle(QStringLiteral("n"));
    QCOMPARE(TitleElement(chart)->font().pixelSize(), 2 * pixels);

    chart.SetDisplayScale(1);
    QCOMPARE(plot->xAxis->tickLabelFont().pixelSize(), pixels);
    QCOMPARE(plot->xAxis->tickLengthIn(), tick);
    QCOMPARE(BluePixels(chart), blue);
}

// Figures are drawn at the normal size whatever the scale on screen; the
// screen keeps its scale afterwards.
void TestChartScale::figuresStayTheSame() {
    ChartWidget chart;
    SetUpChart(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QByteArray png = chart.ToPng(1);
    const QByteArray png2x = chart.ToPng(2);
    const QByteArray svg = chart.ToSvg();
    QVERIFY(!png.isEmpty());
    QVERIFY(!svg.isEmpty());

    for (double scale : {2.5, 0.75}) {
        chart.SetDisplayScale(scale);
        QVERIFY(chart.ToPng(1) == png);
        QVERIFY(chart.ToPng(2) == png2x);
        QVERIFY(chart.ToSvg() == svg);
        QCOMPARE(chart.Plot()->xAxis->tickLabelFont().pixelSize(), int(std::lround(12 * scale)));
    }
}

void TestChartScale::invalidScaleIgnored() {
    ChartWidget chart;
    SetUpChart(chart);
    chart.SetDisplayScale(1.5);
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        chart.SetDisplayScale(bad);
        QCOMPARE(chart.DisplayScale(), 1.5);
        QCOMPARE(chart.Plot()->xAxis->tickLabelFont().pixelSize(), 18);
    }
}

QTEST_MAIN(TestChartScale)
#include "tst_chart_scale.moc"
