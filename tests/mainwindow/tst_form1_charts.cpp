// SPDX-License-Identifier: GPL-3.0-or-later
// The electron and hole check boxes: curve visibility, the left-axis title
// and the carrier chart's title by the doping type of the last captured run.
#include "form1_fixture.h"

#include "platform/chart_widget.h"

#include <QApplication>

class TestForm1Charts : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void checkBoxes_data();
    void checkBoxes();
    void typeComesFromTheLastRunOnly();
    void titleByDopingAfterARun();
};

void TestForm1Charts::checkBoxes_data() {
    QTest::addColumn<QString>("donors");     // Edit2 of an accepted run; "" = no run
    QTest::addColumn<QString>("acceptors");  // Edit4 of that run
    QTest::addColumn<QStringList>("clicks"); // "3" or "4", in order
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<QString>("title");

    QTest::newRow("before any run, holes off") << ""
                                               << "" << QStringList{"4"} << "n(T) (cm^-3)"
                                               << "真性半導体における電子濃度の温度依存性";
    QTest::newRow("n-type, both off") << "1E16"
                                      << "0" << QStringList{"3", "4"} << "NoData"
                                      << "n形半導体の温度依存性";
    QTest::newRow("p-type, electrons off and on again")
        << "0"
        << "1E15" << QStringList{"3", "3"} << "n(T) & p(T) (cm^-3)"
        << "p形半導体における電子濃度と正孔濃度の温度依存性";
    QTest::newRow("p-type, electrons off") << "1E10"
                                           << "1E15" << QStringList{"3"} << "p(T) (cm^-3)"
                                           << "p形半導体における正孔濃度の温度依存性";
    QTest::newRow("equal densities are intrinsic") << "1E15"
                                                   << "1E15" << QStringList{"4"} << "n(T) (cm^-3)"
                                                   << "真性半導体における電子濃度の温度依存性";
}

void TestForm1Charts::checkBoxes() {
    QFETCH(QString, donors);
    QFETCH(QString, acceptors);
    QFETCH(QStringList, clicks);
    QFETCH(QString, axisTitle);
    QFETCH(QString, title);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    if (!donors.isEmpty()) {
        u.Edit2->setText(donors);
        u.Edit4->setText(acceptors);
        QTest::mouseClick(u.Button2, Qt::LeftButton);
        QVERIFY(dialogs.calls.empty());
        // The density curves come back when the sweep has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive(), 60000);
    }
    u.PageControl1->setCurrentWidget(u.TabSheet1);
    for (const QString& box : clicks)
        QTest::mouseClick(box == QLatin1String("3") ? u.CheckBox3 : u.CheckBox4, Qt::LeftButton);

    ChartWidget* chart = u.Chart1;
    QCOMPARE(chart->Series(0).Active(), u.CheckBox3->isChecked());
    QCOMPARE(chart->Series(1).Active(), u.CheckBox4->isChecked());
    QCOMPARE(chart->LeftAxis().Title(), axisTitle);
    QCOMPARE(chart->Title(), title);
    QVERIFY(!chart->Title().contains(QLatin1Char('\n')));
}

void TestForm1Charts::typeComesFromTheLastRunOnly() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.Edit2->setText(QStringLiteral("1E16"));
    QTest::mouseClick(u.Button2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive(), 60000);
    // Changed without running: the next click still names n-type.
    u.Edit4->setText(QStringLiteral("1E18"));
    u.PageControl1->setCurrentWidget(u.TabSheet1);
    QTest::mouseClick(u.CheckBox4, Qt::LeftButton);
    QCOMPARE(u.Chart1->Title(), QStringLiteral("n形半導体における電子濃度の温度依存性"));
    // A refused run does not change it either.
    u.Edit16->setText(QStringLiteral("0"));
    QTest::mouseClick(u.Button2, Qt::LeftButton);
    QTest::mouseClick(u.CheckBox4, Qt::LeftButton);
    QCOMPARE(u.Chart1->Title(), QStringLiteral("n形半導体における電子濃度と正孔濃度の温度依存性"));
}

void TestForm1Charts::titleByDopingAfterARun() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.PageControl1->setCurrentWidget(u.TabSheet1);
    QTest::mouseClick(u.CheckBox3, Qt::LeftButton);
    u.Edit4->setText(QStringLiteral("1E15"));
    QTest::mouseClick(u.Button2, Qt::LeftButton);
    // The end of the sweep titles the chart for both curves by the run's
    // doping type; the boxes and the axis title keep their states.
    QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive(), 60000);
    QCOMPARE(u.Chart1->Title(), QStringLiteral("p形半導体における電子濃度と正孔濃度の温度依存性"));
    QVERIFY(!u.CheckBox3->isChecked());
    QCOMPARE(u.Chart1->LeftAxis().Title(), QStringLiteral("p(T) (cm^-3)"));
}

QTEST_MAIN(TestForm1Charts)
#include "tst_form1_charts.moc"
