// SPDX-License-Identifier: GPL-3.0-or-later
// The legend of a chart: its entries and its place.
#include "platform/chart_widget.h"

#include "chart_test_support.h"
#include "platform/chart_legend.h"

#include <qcustomplot.h>

#include <QSignalSpy>
#include <QTest>

using namespace chart_test;

class TestChartLegend : public QObject {
    Q_OBJECT
  private slots:
    void legendListsShownCurvesOnScreenOrInFigures();
    void legendTakesAnEmptyCornerAndCanBeDragged();
    void longRunNamesKeepTheirEnds();
};

void TestChartLegend::legendListsShownCurvesOnScreenOrInFigures() {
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

void TestChartLegend::legendTakesAnEmptyCornerAndCanBeDragged() {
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

QTEST_MAIN(TestChartLegend)
// Kept runs named by more inputs than the plot is wide: each name loses its
// middle, not its end, where the runs differ, and the legend stays inside
// the plot area.
void TestChartLegend::longRunNamesKeepTheirEnds() {
    ShownChart c;
    ChartWidget& chart = c.chart;
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QString common = QStringLiteral(
        "Si Nd=1E16 Na=1E10 ΔEd=39 meV ΔEa=45 meV me/m0=1.08 mh/m0=0.56 Mc=6 Eg(0)=1.170 ");
    chart.KeepRun("first", 5);
    for (int i = 1; i <= 100; ++i)
        chart.Series(0).AddXY(i, i);
    chart.SetRunNames(common + "β=636", {common + "β=700"});
    chart.Plot()->replot();
    QVERIFY(chart.Plot()->axisRect()->rect().contains(chart.Legend().Rect()));
    // The entries keep their whole texts; what is drawn ends as they do.
    QVERIFY(chart.LegendTexts().contains(common + "β=700"));
    const QString svg = QString::fromUtf8(chart.ToSvg());
    QVERIFY(svg.contains(QStringLiteral("…")));
    QVERIFY(svg.contains(QStringLiteral("=636")) && svg.contains(QStringLiteral("=700")));
}

#include "tst_chart_legend.moc"
