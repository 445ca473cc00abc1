// SPDX-License-Identifier: GPL-3.0-or-later
// Earlier runs kept on a chart.
#include "platform/chart_widget.h"

#include "chart_test_support.h"
#include "platform/chart_legend.h"

#include <qcustomplot.h>

#include <QTest>

using namespace chart_test;

class TestChartKeptRuns : public QObject {
    Q_OBJECT
  private slots:
    void keptRunsStayUntilCleared();
};

void TestChartKeptRuns::keptRunsStayUntilCleared() {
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

QTEST_MAIN(TestChartKeptRuns)
#include "tst_chart_kept_runs.moc"
