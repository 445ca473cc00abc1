// SPDX-License-Identifier: GPL-3.0-or-later
// Chart series: points held or shown, kept ascending, drawn only while active.
#include "platform/chart_widget.h"

#include "chart_test_support.h"

#include <qcustomplot.h>

#include <QTest>

#include <cmath>

using namespace chart_test;

class TestChartSeries : public QObject {
    Q_OBJECT
  private slots:
    void inactiveSeriesIsNotDrawn();
    void pointsKeptAscendingWhicheverWayAdded();
    void shownPointsDrawAsHeldPoints_data();
    void shownPointsDrawAsHeldPoints();
    void shownPointsReadKeptAndLetGo();
};

void TestChartSeries::inactiveSeriesIsNotDrawn() {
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

void TestChartSeries::pointsKeptAscendingWhicheverWayAdded() {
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

void TestChartSeries::shownPointsDrawAsHeldPoints_data() {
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
void TestChartSeries::shownPointsDrawAsHeldPoints() {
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

void TestChartSeries::shownPointsReadKeptAndLetGo() {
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

QTEST_MAIN(TestChartSeries)
#include "tst_chart_series.moc"
