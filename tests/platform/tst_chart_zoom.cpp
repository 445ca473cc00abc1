// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on a chart: clicks, drag zoom, animation, wheel and pan.
#include "platform/chart_widget.h"

#include "chart_test_support.h"

#include <qcustomplot.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace chart_test;

class TestChartZoom : public QObject {
    Q_OBJECT
  private slots:
    void leftClickSignals();
    void dragZoomsAndReverseDragRestores();
    void animatedZoomGivesWayToNewRanges();
    void wheelAndPanOnLogAxisWorkInDecades();
};

void TestChartZoom::leftClickSignals() {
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

void TestChartZoom::dragZoomsAndReverseDragRestores() {
    ShownChart c;
    QVERIFY(QTest::qWaitForWindowExposed(&c.chart));
    QSignalSpy clicked(&c.chart, &ChartWidget::clicked);
    QWidget* plot = c.chart.Plot();

    // Upper left to lower right: the band becomes the shown range.
    Drag(plot, Qt::LeftButton, c.Pixel(20, 80), c.Pixel(60, 40));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(std::abs(c.chart.BottomAxis().ShownMinimum() - 20) < 1);
    QVERIFY(std::abs(c.chart.BottomAxis().ShownMaximum() - 60) < 1);
    QVERIFY(std::abs(c.chart.LeftAxis().ShownMinimum() - 40) < 1);
    QVERIFY(std::abs(c.chart.LeftAxis().ShownMaximum() - 80) < 1);
    // What was set stays.
    QCOMPARE(c.chart.BottomAxis().Minimum(), 1.0);
    QCOMPARE(c.chart.LeftAxis().Maximum(), 100.0);

    // A press and release that barely moves is a click and zooms nothing.
    const QPoint at = c.Pixel(30, 50);
    QTest::mousePress(plot, Qt::LeftButton, {}, at);
    QTest::mouseMove(plot, at + QPoint(2, 1));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, at + QPoint(2, 1));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(std::abs(c.chart.BottomAxis().ShownMaximum() - 60) < 1);

    // Lower right to upper left... any right-to-left drag restores.
    Drag(plot, Qt::LeftButton, c.Pixel(50, 45), c.Pixel(30, 70));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(c.chart.BottomAxis().ShownMinimum(), 1.0);
    QCOMPARE(c.chart.BottomAxis().ShownMaximum(), 100.0);
    QCOMPARE(c.chart.LeftAxis().ShownMaximum(), 100.0);

    // A right drag pans: the shown span stays, the range moves with the pointer.
    Drag(plot, Qt::RightButton, c.Pixel(50, 50), c.Pixel(40, 50));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(std::abs(c.chart.BottomAxis().ShownMinimum() - 11) < 0.5);
    QVERIFY(std::abs(c.chart.BottomAxis().ShownMaximum() - 110) < 0.5);
    QCOMPARE(c.chart.LeftAxis().ShownMinimum(), 1.0);
}

void TestChartZoom::animatedZoomGivesWayToNewRanges() {
    ShownChart c;
    QVERIFY(QTest::qWaitForWindowExposed(&c.chart));
    c.chart.SetAnimatedZoom(true);
    c.chart.ZoomToPixels(c.Pixel(20, 80), c.Pixel(60, 40));
    // Under way, then there.
    QVERIFY(c.chart.BottomAxis().ShownMinimum() < 19);
    QTRY_VERIFY(std::abs(c.chart.BottomAxis().ShownMinimum() - 20) < 1);
    QVERIFY(std::abs(c.chart.LeftAxis().ShownMaximum() - 80) < 1);

    // A new run's ranges replace a zoom that is still moving.
    c.chart.ResetZoom();
    c.chart.ZoomToPixels(c.Pixel(20, 80), c.Pixel(60, 40));
    c.chart.BottomAxis().SetMinMax(5, 7);
    QTest::qWait(400);
    QCOMPARE(c.chart.BottomAxis().ShownMinimum(), 5.0);
    QCOMPARE(c.chart.BottomAxis().ShownMaximum(), 7.0);
}

void TestChartZoom::wheelAndPanOnLogAxisWorkInDecades() {
    ChartWidget chart;
    SetUpDensityChart(chart);
    chart.LeftAxis().SetMinMax(1, 1e10);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCPAxis* y = chart.Plot()->yAxis;
    auto decades = [&] {
        return std::log10(chart.LeftAxis().ShownMaximum() / chart.LeftAxis().ShownMinimum());
    };

    // Zoom in by half about 10^5: 5 decades, centred where they were.
    const QPoint center(int(chart.Plot()->xAxis->coordToPixel(50)), int(y->coordToPixel(1e5)));
    const double under = y->pixelToCoord(center.y());
    chart.ZoomAbout(center, 0.5);
    QVERIFY(std::abs(decades() - 5) < 1e-6);
    QVERIFY(std::abs(std::log10(y->pixelToCoord(center.y()) / under)) < 1e-6);

    // A wheel notch towards the user zooms out again, by a factor.
    QWheelEvent wheel(center, chart.Plot()->mapToGlobal(center), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart.Plot(), &wheel);
    QVERIFY(std::abs(decades() - 5 / 0.85) < 1e-6);

    // Panning by a tenth of the axis height moves by a tenth of the decades.
    const double before = chart.LeftAxis().ShownMinimum();
    const double span = decades();
    chart.PanByPixels(QPoint(0, int(std::lround(y->axisRect()->height() / 10.0))));
    QVERIFY(std::abs(decades() - span) < 1e-6);
    QVERIFY(std::abs(std::log10(chart.LeftAxis().ShownMinimum() / before) - span / 10) < 0.05);
    // Whatever the mouse did, the set range is still there.
    QCOMPARE(chart.LeftAxis().Minimum(), 1.0);
    QCOMPARE(chart.LeftAxis().Maximum(), 1e10);
}

QTEST_MAIN(TestChartZoom)
#include "tst_chart_zoom.moc"
