// SPDX-License-Identifier: GPL-3.0-or-later
// The chart itself: coalesced repaints, the title, a hidden page.
#include "platform/chart_widget.h"

#include "chart_test_support.h"

#include <qcustomplot.h>

#include <QTest>

using namespace chart_test;

class TestChartWidget : public QObject {
    Q_OBJECT
  private slots:
    void replotsCoalesce();
    void titleReplacesLines();
    void hiddenPageReplotsWhenShown();
};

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
