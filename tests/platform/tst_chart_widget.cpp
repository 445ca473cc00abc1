// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_widget.h"

#include "platform/chart_legend.h"
#include "platform/svg_fonts.h"

#include <qcustomplot.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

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
    void shownPointsDrawAsHeldPoints_data();
    void shownPointsDrawAsHeldPoints();
    void shownPointsReadKeptAndLetGo();
    void replotsCoalesce();
    void leftClickSignals();
    void titleReplacesLines();
    void dragZoomsAndReverseDragRestores();
    void animatedZoomGivesWayToNewRanges();
    void wheelAndPanOnLogAxisWorkInDecades();
    void readoutFormats_data();
    void readoutFormats();
    void readoutPicksNearestVisiblePoint();
    void figuresInEachFormat();
    void keptRunsStayUntilCleared();
    void legendListsShownCurvesOnScreenOrInFigures();
    void legendTakesAnEmptyCornerAndCanBeDragged();
    void svgNamesTheFontUsedAndFallbacks();
    void hiddenPageReplotsWhenShown();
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

namespace {
// A shown 400 x 400 chart with a curve y = x on 1..100 (linear axes).
struct ShownChart {
    ChartWidget chart;
    ShownChart() {
        chart.resize(400, 400);
        chart.AddSeries(Qt::red);
        for (int i = 1; i <= 100; ++i)
            chart.Series(0).AddXY(i, i);
        chart.BottomAxis().SetMinMax(1, 100);
        chart.LeftAxis().SetMinMax(1, 100);
        chart.show();
    }
    QPoint Pixel(double x, double y) const {
        return QPoint(int(chart.Plot()->xAxis->coordToPixel(x)),
                      int(chart.Plot()->yAxis->coordToPixel(y)));
    }
};

void Drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(w, button, {}, from);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(w, from + (to - from) * k / 4);
    QTest::mouseRelease(w, button, {}, to);
}
} // namespace

namespace {
// Points held by the test, shown by a series without a copy.
struct VectorPoints : CurvePoints {
    std::vector<double> x, y;
    int Count() const override { return int(x.size()); }
    double X(int i) const override { return x[std::size_t(i)]; }
    double Y(int i) const override { return y[std::size_t(i)]; }
};

// The chart drawn as an image, at its plot's size.
QImage Drawn(ChartWidget& chart) {
    chart.Plot()->replot();
    return chart.Plot()->toPixmap(400, 300).toImage();
}
} // namespace

void TestChartWidget::shownPointsDrawAsHeldPoints_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("from"); // the x range shown
    QTest::addColumn<double>("to");
    // Few enough to be drawn one by one; then so many that each pixel
    // column is drawn from its first, lowest, highest and last point.
    QTest::newRow("few") << 300 << false << 0.0 << 1.0;
    QTest::newRow("few, zoomed into") << 300 << false << 0.31 << 0.47;
    QTest::newRow("many") << 200000 << false << 0.0 << 1.0;
    QTest::newRow("many, zoomed into") << 200000 << false << 0.4 << 0.41;
    QTest::newRow("many, zoomed far in") << 200000 << false << 0.5 << 0.50002;
    QTest::newRow("many, logarithmic with zeros") << 200000 << true << 0.0 << 1.0;
    QTest::newRow("many, range beyond the points") << 200000 << false << -3.0 << 0.2;
    QTest::newRow("many, far points at both ends") << -200000 << false << 0.0 << 1.0;
}

// A curve shown from points it does not hold looks like the same curve
// holding them: a spike in one point of a pixel column, a gap of points
// that have no place on a logarithmic axis and a zoomed view all show.
void TestChartWidget::shownPointsDrawAsHeldPoints() {
    QFETCH(int, count);
    QFETCH(bool, logarithmic);
    QFETCH(double, from);
    QFETCH(double, to);
    auto points = std::make_shared<VectorPoints>();
    const bool farPoints = count < 0;
    count = std::abs(count);
    if (farPoints) {
        points->x.push_back(-1e6);
        points->y.push_back(5);
    }
    for (int i = 0; i < count; ++i) {
        const double x = double(i) / count;
        double y = 2 + std::sin(40 * x) + 0.2 * std::sin(7000 * x);
        if (i == count / 3)
            y = 9; // a spike
        if (logarithmic && i > count / 2 && i < count / 2 + count / 50)
            y = 0; // a density that underflowed
        points->x.push_back(x);
        points->y.push_back(y);
    }
    if (farPoints) {
        points->x.push_back(1e6);
        points->y.push_back(5);
        count += 2;
    }
    auto chart = [&](bool shown) {
        auto c = std::make_unique<ChartWidget>();
        c->resize(400, 300);
        ChartSeries& s = c->AddSeries(Qt::red);
        if (shown) {
            s.ShowPoints(points);
        } else {
            s.AddPoints(QVector<double>(points->x.begin(), points->x.end()),
                        QVector<double>(points->y.begin(), points->y.end()));
        }
        c->BottomAxis().SetMinMax(from, to);
        c->LeftAxis().SetLogarithmic(logarithmic);
        c->LeftAxis().SetMinMax(logarithmic ? 0.5 : 0, 10);
        return c;
    };
    const auto held = chart(false);
    const auto shown = chart(true);
    QCOMPARE(shown->Series(0).Count(), count);
    const QImage a = Drawn(*held);
    const QImage b = Drawn(*shown);
    QCOMPARE(b.size(), a.size());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    if (!farPoints) {
        QCOMPARE(differ, 0);
        return;
    }
    // With a point far outside the range at each end the library would draw
    // every held point one by one (its sampling looks at the pixel span of
    // the points it is given), and it leaves the shown curve's pixel columns
    // unsampled too, so the two differ in how they join columns on a slope.
    // The shown curve must still follow the same points without the far
    // ones, held: each pixel column of the plot area covered from the same
    // top to the same bottom within a few pixels (and a column either way:
    // the library puts a column's extremes a fraction of a pixel to the
    // right), apart from where the segments to the far points come in at
    // the edges.
    points->x = std::vector<double>(points->x.begin() + 1, points->x.end() - 1);
    points->y = std::vector<double>(points->y.begin() + 1, points->y.end() - 1);
    const QImage c = Drawn(*chart(false));
    const QRect area = held->Plot()->axisRect()->rect().adjusted(3, 1, -3, -1);
    auto extent = [&](const QImage& image, int x) {
        int top = area.bottom() + 1, bottom = area.top() - 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor p = image.pixelColor(x, y);
            if (p.red() > 200 && p.green() < 100 && p.blue() < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return std::pair(top, bottom);
    };
    auto within = [&](const QImage& one, const QImage& other, int x) {
        const auto [top, bottom] = extent(one, x);
        int otherTop = area.bottom() + 1, otherBottom = area.top() - 1;
        for (int k = x - 1; k <= x + 1; ++k) {
            const auto [t, b] = extent(other, k);
            otherTop = std::min(otherTop, t);
            otherBottom = std::max(otherBottom, b);
        }
        return top >= otherTop - 4 && bottom <= otherBottom + 4;
    };
    for (int x = area.left() + 1; x < area.right(); ++x) {
        QVERIFY2(within(b, c, x), qPrintable(QString("column %1").arg(x)));
        QVERIFY2(within(c, b, x), qPrintable(QString("column %1").arg(x)));
    }
}

void TestChartWidget::shownPointsReadKeptAndLetGo() {
    ShownChart c;
    auto points = std::make_shared<VectorPoints>();
    points->x = {10, 20, 30};
    points->y = {1, 2, 3};
    std::weak_ptr<VectorPoints> watch = points;
    ChartSeries& s = c.chart.Series(0);
    s.SetReadout("A", ReadoutFormat::Plain);
    s.ShowPoints(points);
    QCOMPARE(s.Count(), 3); // what the series held before is gone
    QCOMPARE(s.X(1), 20.0);
    QCOMPARE(s.Y(2), 3.0);
    const QPoint at(int(c.chart.Plot()->xAxis->coordToPixel(21)), c.Pixel(0, 50).y());
    QCOMPARE(c.chart.ReadoutText(at), QString("温度  50 K（1000/T = 20）\nA  2"));
    // The points grow where they are; the series reads them as they are.
    points->x.insert(points->x.begin(), 5);
    points->y.insert(points->y.begin(), 0.5);
    QCOMPARE(s.Count(), 4);
    QCOMPARE(s.X(0), 5.0);

    // Kept as a run, the points go with the kept curve, still not copied.
    c.chart.KeepRun("run 1", 5);
    QCOMPARE(s.Count(), 0);
    points.reset();
    QVERIFY(!watch.expired());
    QVERIFY(c.chart.ReadoutText(at).contains("A（run 1）  2"));
    c.chart.ClearKeptRuns();
    QVERIFY(watch.expired());

    // Adding to a shown series first copies what it shows.
    auto more = std::make_shared<VectorPoints>();
    more->x = {1, 2};
    more->y = {7, 8};
    s.ShowPoints(more);
    s.AddXY(0.5, 6);
    s.AddPoints({3, 1.5}, {9, 7.5});
    more->x = {100};
    more->y = {100};
    QCOMPARE(s.Count(), 5);
    const double xs[] = {0.5, 1, 1.5, 2, 3}, ys[] = {6, 7, 7.5, 8, 9};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(s.X(i), xs[i]);
        QCOMPARE(s.Y(i), ys[i]);
    }
    // Cleared, the series lets shown points go.
    s.ShowPoints(more);
    std::weak_ptr<VectorPoints> watchMore = more;
    more.reset();
    QCOMPARE(s.Count(), 1);
    s.Clear();
    QCOMPARE(s.Count(), 0);
    QVERIFY(watchMore.expired());
}

void TestChartWidget::dragZoomsAndReverseDragRestores() {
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

void TestChartWidget::animatedZoomGivesWayToNewRanges() {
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

void TestChartWidget::wheelAndPanOnLogAxisWorkInDecades() {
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

void TestChartWidget::readoutFormats_data() {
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

void TestChartWidget::readoutFormats() {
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

void TestChartWidget::readoutPicksNearestVisiblePoint() {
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

void TestChartWidget::figuresInEachFormat() {
    ShownChart c;
    c.chart.SetTitle("フェルミ準位の温度依存性");
    c.chart.BottomAxis().SetTitle("1000/T (K)");

    QImage png;
    QVERIFY(png.loadFromData(c.chart.ToPng(2.0), "PNG"));
    QCOMPARE(png.size(), c.chart.Plot()->size() * 2);
    const QByteArray svg = c.chart.ToSvg();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("フェルミ準位の温度依存性"));
    QVERIFY(svg.contains("polyline") || svg.contains("<path"));
    // The line is cut at the plot area: an SVG file keeps no clip.
    c.chart.Series(0).AddXY(50.5, 1e6);
    c.chart.Series(0).AddXY(150, 50);
    const QRect area = c.chart.Plot()->axisRect()->rect();
    const QString clipped = QString::fromUtf8(c.chart.ToSvg());
    QRegularExpression polyline("<polyline[^>]*points=\"([^\"]*)\"");
    int points = 0;
    for (auto m = polyline.globalMatch(clipped); m.hasNext();) {
        for (const QString& xy : m.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
            const QStringList v = xy.split(',');
            QVERIFY2(area.adjusted(-1, -1, 1, 1)
                         .contains(QPoint(int(v[0].toDouble()), int(v[1].toDouble()))),
                     qPrintable(xy));
            ++points;
        }
    }
    QVERIFY(points > 50);
    const QByteArray pdf = c.chart.ToPdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));

    // Onto any page: scaled to fill it, the curve drawn in red.
    QImage page(1000, 600, QImage::Format_RGB32);
    page.fill(Qt::black);
    QVERIFY(c.chart.PaintOn(&page));
    QCOMPARE(page.pixelColor(10, 300), QColor(Qt::black)); // centred, proportions kept
    QCOMPARE(page.pixelColor(500, 5), QColor(Qt::white));
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor p = page.pixelColor(x, y);
            red += p.red() > 200 && p.green() < 120 && p.blue() < 120;
        }
    QVERIFY2(red > 300, qPrintable(QString::number(red)));
}

void TestChartWidget::keptRunsStayUntilCleared() {
    ChartWidget chart;
    SetUpDensityChart(chart);
    chart.Series(0).SetReadout("電子濃度", ReadoutFormat::Density);
    auto run = [&](double scale, double xMax) {
        chart.BottomAxis().SetMinMax(1, xMax);
        chart.LeftAxis().SetMinMax(scale, scale * 100);
        for (int i = 1; i <= 10; ++i) {
            chart.Series(0).AddXY(i, scale * i);
            chart.Series(1).AddXY(i, scale * 2 * i);
        }
    };
    run(1, 10);
    QVERIFY(chart.KeepRun(" Si Nd=1E16 Na=0", 5));
    QCOMPARE(chart.Series(0).Count(), 0);
    QCOMPARE(chart.Series(1).Count(), 0);
    QCOMPARE(chart.KeptRunCount(), 1);
    QCOMPARE(chart.Plot()->graphCount(), 4);
    QCOMPARE(chart.LegendTexts(), QStringList({"Si Nd=1E16 Na=0"}));
    chart.Plot()->replot();
    QVERIFY(chart.Plot()->legend->visible());
    // Lighter than the latest run's curve.
    QVERIFY(chart.Legend().Entries()[0].pen.color().lightness() > QColor(Qt::red).lightness());

    // The next run's ranges widen over the kept one.
    chart.BottomAxis().SetMinMax(2, 5);
    chart.LeftAxis().SetMinMax(1e3, 1e4);
    chart.CoverKeptRuns();
    QCOMPARE(chart.BottomAxis().Minimum(), 1.0);
    QCOMPARE(chart.BottomAxis().Maximum(), 10.0);
    QCOMPARE(chart.LeftAxis().Minimum(), 1.0);
    QCOMPARE(chart.LeftAxis().Maximum(), 1e4);

    // The kept curve is read out under its run's name.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QPoint at(int(chart.Plot()->xAxis->coordToPixel(3)), 100);
    QVERIFY(chart.ReadoutText(at).contains("電子濃度（Si Nd=1E16 Na=0）  3.00×10^0 cm^-3"));
    // Kept curves show and hide with their series; so do their readout and
    // their run's entry.
    chart.Series(0).SetActive(false);
    QVERIFY(!chart.ReadoutText(at).contains("電子濃度"));
    QCOMPARE(chart.LegendTexts(), QStringList({"Si Nd=1E16 Na=0"})); // by its p curve
    chart.Series(1).SetActive(false);
    QCOMPARE(chart.LegendTexts(), QStringList());
    chart.Series(0).SetActive(true);
    chart.Series(1).SetActive(true);
    QVERIFY(chart.ReadoutText(at).contains("電子濃度（Si Nd=1E16 Na=0）"));

    // At most five: the oldest goes first.
    for (int k = 2; k <= 7; ++k) {
        run(k, 10);
        chart.KeepRun(QString("run %1").arg(k), 5);
    }
    QCOMPARE(chart.KeptRunCount(), 5);
    QCOMPARE(chart.Plot()->graphCount(), 2 + 10);
    // Newest first, after the latest run once it is named; renaming renames
    // the readout too.
    QCOMPARE(chart.LegendTexts(), QStringList({"run 7", "run 6", "run 5", "run 4", "run 3"}));
    chart.SetRunNames("latest", {"A", "B", "C", "D", "E"});
    QCOMPARE(chart.LegendTexts(), QStringList({"latest", "A", "B", "C", "D", "E"}));
    QVERIFY(chart.ReadoutText(at).contains("電子濃度（A）"));

    // An empty chart keeps nothing.
    QVERIFY(!chart.KeepRun("empty", 5));
    QCOMPARE(chart.KeptRunCount(), 5);

    chart.ClearKeptRuns();
    QCOMPARE(chart.KeptRunCount(), 0);
    QCOMPARE(chart.Plot()->graphCount(), 2);
    QCOMPARE(chart.LegendTexts(), QStringList());
    chart.Plot()->replot();
    QVERIFY(!chart.Plot()->legend->visible());
}

void TestChartWidget::legendListsShownCurvesOnScreenOrInFigures() {
    ShownChart c;
    ChartWidget& chart = c.chart;
    chart.Series(0).SetLegendText("EF フェルミ準位");
    // One curve needs no key.
    QCOMPARE(chart.LegendTexts(), QStringList());
    ChartSeries& ec = chart.AddSeries(Qt::blue);
    ec.SetLegendText("Ec 伝導帯の下端");
    QCOMPARE(chart.LegendTexts(), QStringList()); // no points yet
    ChartSeries& ev = chart.AddSeries(Qt::darkGreen);
    ev.SetLegendText("Ev 価電子帯の上端");
    for (int i = 1; i <= 100; ++i) {
        ec.AddXY(i, 90);
        ev.AddXY(i, 10);
    }
    QCOMPARE(chart.LegendTexts(),
             QStringList({"EF フェルミ準位", "Ec 伝導帯の下端", "Ev 価電子帯の上端"}));
    ec.SetActive(false);
    QCOMPARE(chart.LegendTexts(), QStringList({"EF フェルミ準位", "Ev 価電子帯の上端"}));

    // Where the screen has a key of its own, only figures list the curves.
    chart.SetCurveKeyOnScreen(false);
    QCOMPARE(chart.LegendTexts(), QStringList());
    chart.SetFigureLeftTitle("図の縦軸");
    const QString svg = QString::fromUtf8(chart.ToSvg());
    // (Text is written in pieces: by script and word.)
    QVERIFY(svg.contains(">Ev </text>") && svg.contains(">価電子帯</text>"));
    QVERIFY(!svg.contains(">Ec </text>"));
    QCOMPARE(chart.LegendTexts(true), QStringList({"EF フェルミ準位", "Ev 価電子帯の上端"}));
    QVERIFY(svg.contains(">縦軸</text>"));
    QCOMPARE(chart.LegendTexts(), QStringList());
    QCOMPARE(chart.Plot()->yAxis->label(), QString());
}

void TestChartWidget::legendTakesAnEmptyCornerAndCanBeDragged() {
    ShownChart c; // y = x: the diagonal runs through the upper right corner
    ChartWidget& chart = c.chart;
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.KeepRun("run 1", 5);
    for (int i = 1; i <= 100; ++i)
        chart.Series(0).AddXY(i, i);
    chart.SetRunNames("run 2", {"run 1"});
    chart.Plot()->replot();
    const QRect area = chart.Plot()->axisRect()->rect();
    QRect legend = chart.Legend().Rect();
    QVERIFY(area.contains(legend));
    QVERIFY(!chart.Legend().UserPlaced());
    const Qt::Alignment corner = chart.Legend().Corner();
    QVERIFY2(corner == (Qt::AlignTop | Qt::AlignLeft) ||
                 corner == (Qt::AlignBottom | Qt::AlignRight),
             qPrintable(QString::number(int(corner))));

    // A curve along the top and the bottom as well: the legend takes the
    // corner that hides the least.
    ChartSeries& top = chart.AddSeries(Qt::blue);
    for (int i = 1; i <= 100; ++i)
        top.AddXY(i, corner & Qt::AlignTop ? 92 : 8);
    chart.Plot()->replot();
    QVERIFY(chart.Legend().Corner() != corner);

    // Dragged: it moves, the view stays, no click, no zoom.
    QSignalSpy clicks(&chart, &ChartWidget::clicked);
    const double xMin = chart.BottomAxis().ShownMinimum();
    legend = chart.Legend().Rect();
    const QPoint grab = legend.center();
    const QPoint to = area.center();
    Drag(chart.Plot(), Qt::LeftButton, grab, to);
    chart.Plot()->replot();
    QVERIFY(chart.Legend().UserPlaced());
    QVERIFY((chart.Legend().Rect().center() - to).manhattanLength() <= 2);
    QCOMPARE(chart.BottomAxis().ShownMinimum(), xMin);
    QCOMPARE(clicks.count(), 0);
    // It stays there as runs come and go, inside the plot area.
    Drag(chart.Plot(), Qt::LeftButton, to, QPoint(area.right() + 200, area.bottom() + 200));
    chart.Plot()->replot();
    QVERIFY(area.contains(chart.Legend().Rect()));
    chart.SetRunNames("a much longer name of the latest run", {"run 1"});
    chart.Plot()->replot();
    QVERIFY(area.contains(chart.Legend().Rect()));
    // A click on it is a click on the chart.
    QTest::mouseClick(chart.Plot(), Qt::LeftButton, {}, chart.Legend().Rect().center());
    QCOMPARE(clicks.count(), 1);
}

void TestChartWidget::svgNamesTheFontUsedAndFallbacks() {
    ShownChart c;
    c.chart.SetTitle("フェルミ準位の温度依存性");
    const QString svg = QString::fromUtf8(c.chart.ToSvg());
    static const QRegularExpression family("font-family=\"([^\"]*)\"");
    int count = 0;
    const QString used = QFontInfo(c.chart.Plot()->font()).family();
    for (auto m = family.globalMatch(svg); m.hasNext(); ++count) {
        const QString list = m.next().captured(1);
        QVERIFY2(list.endsWith(", serif") || list.endsWith(", sans-serif"), qPrintable(list));
        QVERIFY2(list.contains("'" + used + "'") || !list.contains("ＭＳ Ｐ明朝"),
                 qPrintable(list));
    }
    QVERIFY(count > 0);
    QCOMPARE(FontFamilyList("ＭＳ Ｐ明朝").section(", ", 0, 0), "'" + used + "'");
}

void TestChartWidget::hiddenPageReplotsWhenShown() {
    QWidget window;
    auto* front = new ChartWidget(&window);
    auto* back = new ChartWidget(&window);
    back->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int frontReplots = 0, backReplots = 0;
    connect(front->Plot(), &QCustomPlot::afterReplot, [&] { ++frontReplots; });
    connect(back->Plot(), &QCustomPlot::afterReplot, [&] { ++backReplots; });
    front->RequestReplot();
    back->RequestReplot();
    QTRY_COMPARE(frontReplots, 1);
    QTest::qWait(50);
    QCOMPARE(backReplots, 0);
    back->show();
    QTRY_COMPARE(backReplots, 1);
}

QTEST_MAIN(TestChartWidget)
#include "tst_chart_widget.moc"
