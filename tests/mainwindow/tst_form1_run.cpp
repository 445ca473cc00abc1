// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run in the window: report rows, text buffer, chart points and axes,
// the end of the sweep, and a sweep that stops on an arithmetic error.
#include "form1_fixture.h"

#include "model/batch_run.h"
#include "model/text_result.h"
#include "platform/chart_widget.h"
#include "platform/report_grid.h"

#include <QRegularExpression>
#include <QStatusBar>

class TestForm1Run : public QObject {
    Q_OBJECT
  private slots:
    void defaultRun();
    void shorterSecondRunDropsOldRows();
    void axesFollowEachRun_data();
    void axesFollowEachRun();
    void errorEndedSweep();
    void holeDensityShowsItsExponent();

  private:
    static bool RunAndWait(Windows& w);
};

namespace {
void SetTexts(Windows& w, const QStringList& assignments) {
    for (const QString& a : assignments) {
        const auto parts = a.split(QLatin1Char('='));
        for (std::size_t i = 0; i < duva::kFieldCount; ++i) {
            const auto f = static_cast<duva::Field>(i);
            if (QString::fromLatin1(duva::FieldName(f)) == parts[0])
                w.form1.Fields().Edit(f)->setText(parts[1]);
        }
    }
}
} // namespace

bool TestForm1Run::RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

void TestForm1Run::defaultRun() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    w.form1.DopantExampleChosen(); // dopant example values
    const duva::FieldTexts texts = w.form1.Fields().Texts();
    QVERIFY(RunAndWait(w));
    QVERIFY(dialogs.calls.empty());

    // Report: header, title row, rows 23..122.
    ReportGrid* grid = u.StringGrid1;
    QCOMPARE(grid->RowCount(), 123);
    QCOMPARE(grid->Cell(0, 1), QStringLiteral("1E16"));
    QCOMPARE(grid->Cell(1, 7), QStringLiteral("Eg(0)=1.170"));
    QCOMPARE(grid->Cell(0, 7), QStringLiteral("1.17"));
    QCOMPARE(grid->Cell(0, 20), QStringLiteral("温度Ｔ(K)"));
    QCOMPARE(grid->Cell(0, 23), QStringLiteral("10"));
    QCOMPARE(grid->Cell(0, 122), QStringLiteral("1000"));
    QCOMPARE(grid->Cell(0, 123), QString());

    // The text buffer is exactly what the batch tool writes for these texts.
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(114));
    QVERIFY(w.form1.TextBuffer().Line(14).starts_with("10   "));
    duva::NeutralityState fresh;
    const duva::BatchRunResult batch = duva::RunSweepToText(texts, fresh);
    QCOMPARE(w.form1.TextBuffer().Bytes(), duva::TextResultBytes(batch.lines));
    // Row 23's cells and the buffer's first point line speak of one point.
    QCOMPARE(QString::fromStdString(std::string(w.form1.TextBuffer().Line(14))),
             grid->Cell(0, 23) + QStringLiteral("   ") + grid->Cell(3, 23));

    // Charts: 100 points each, x = 1000/T, all four curves shown at the end.
    QCOMPARE(u.Chart2->Series(0).Count(), 100);
    QCOMPARE(u.Chart1->Series(0).Count(), 100);
    QCOMPARE(u.Chart1->Series(1).Count(), 100);
    QCOMPARE(u.Chart3->Series(0).Count(), 100);
    QVERIFY(u.Chart1->Series(0).Active());
    QVERIFY(u.Chart1->Series(1).Active());
    for (ChartWidget* c : {u.Chart1, u.Chart2, u.Chart3}) {
        QCOMPARE(c->BottomAxis().Minimum(), 1.0);
        QCOMPARE(c->BottomAxis().Maximum(), 100.0);
    }
    QCOMPARE(u.Chart3->LeftAxis().Minimum(), w.form1.EndPoint().bandGap - 0.05);
    QCOMPARE(u.Chart3->LeftAxis().Maximum(), w.form1.StartPoint().bandGap + 0.05);
    QVERIFY(qAbs(u.Chart3->LeftAxis().Minimum() - 0.830880196) < 1e-9);
    QCOMPARE(u.Chart1->Title(), QStringLiteral("n形半導体における電子濃度と正孔濃度の温度依存性"));
    QCOMPARE(w.form1.StatusText(), QStringLiteral("終了しました"));
    QVERIFY(!u.Button2->isHidden());
    QVERIFY(u.Button3->isHidden());
    QVERIFY(u.N10->isVisible());
    QVERIFY(!u.N11->isVisible());
}

void TestForm1Run::shorterSecondRunDropsOldRows() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    QVERIFY(RunAndWait(w));
    QCOMPARE(w.ui().StringGrid1->RowCount(), 123);
    SetTexts(w, {"Edit15=30"});
    QVERIFY(RunAndWait(w));
    QCOMPARE(w.ui().StringGrid1->RowCount(), 26);
    QCOMPARE(w.ui().StringGrid1->Cell(0, 25), QStringLiteral("30"));
    QCOMPARE(w.ui().StringGrid1->Cell(0, 26), QString());
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(17));
    QCOMPARE(w.ui().Chart2->Series(0).Count(), 3);
}

void TestForm1Run::axesFollowEachRun_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<double>("bottomMin");
    QTest::addColumn<double>("bottomMax");
    QTest::newRow("new range wholly outside the old")
        << QStringList{"Edit15=300"} << QStringList{"Edit14=400", "Edit15=1000"} << 1.0 << 2.5;
    QTest::newRow("weak doping after strong")
        << QStringList{"Edit2=1E19", "Edit1=39"} << QStringList{"Edit2=1E12"} << 1.0 << 100.0;
}

void TestForm1Run::axesFollowEachRun() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(double, bottomMin);
    QFETCH(double, bottomMax);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    SetTexts(w, first);
    QVERIFY(RunAndWait(w));
    SetTexts(w, second);
    QVERIFY(RunAndWait(w));
    QVERIFY(dialogs.calls.empty());
    Ui::TForm1& u = w.ui();
    QCOMPARE(u.Chart2->BottomAxis().Minimum(), bottomMin);
    QCOMPARE(u.Chart2->BottomAxis().Maximum(), bottomMax);
    // The density axis spans the new run's two end densities, no margin.
    const double a = w.form1.StartPoint().electrons, b = w.form1.EndPoint().electrons;
    QCOMPARE(u.Chart1->LeftAxis().Minimum(), qMin(a, b));
    QCOMPARE(u.Chart1->LeftAxis().Maximum(), a > b ? a : b);
    const double fa = w.form1.StartPoint().fermiLevel, fb = w.form1.EndPoint().fermiLevel;
    QCOMPARE(u.Chart2->LeftAxis().Minimum(), (fa > fb ? fb : fa) - 0.05);
    QCOMPARE(u.Chart2->LeftAxis().Maximum(), (fa > fb ? fa : fb) + 0.05);
}

void TestForm1Run::errorEndedSweep() {
    // T + beta = 0 at 30 K: the band gap divides by zero there, after the
    // report row for 30 K has been added; 10 K and 20 K are delivered.
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    SetTexts(w, {"Edit12=-30", "Edit15=100"});
    QVERIFY(RunAndWait(w));
    QCOMPARE(int(dialogs.calls.size()), 1);
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
    QVERIFY2(dialogs.calls[0].text.contains(QStringLiteral("30 K")),
             qPrintable(dialogs.calls[0].text));
    Ui::TForm1& u = w.ui();
    QCOMPARE(u.Chart2->Series(0).Count(), 2);
    QCOMPARE(u.StringGrid1->RowCount(), 26);
    QCOMPARE(u.StringGrid1->Cell(0, 24), QStringLiteral("20"));
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(16));
    // Not stuck: the density curves are back and the run controls idle.
    QVERIFY(u.Chart1->Series(0).Active());
    QVERIFY(u.Chart1->Series(1).Active());
    QVERIFY(!u.Button2->isHidden());
    QVERIFY(u.Button3->isHidden());
    QVERIFY(u.Button5->isHidden());
    QVERIFY(u.N10->isVisible());
    QVERIFY(!u.N11->isVisible());
    QVERIFY(!w.form1.RunActive());
}

// Si, 1e15 cm^-3 donors, from 20 K: the hole densities have three-digit
// negative exponents. On the report page as the window lays it out, every
// number keeps its exponent where the view cuts it, and the cells keep the
// whole numbers.
void TestForm1Run::holeDensityShowsItsExponent() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    SetTexts(w, {"Edit2=1E15", "Edit14=20", "Edit15=40"});
    QVERIFY(RunAndWait(w));
    QVERIFY(dialogs.calls.empty());
    Ui::TForm1& u = w.ui();
    u.PageControl1->setCurrentWidget(u.TabSheet6);
    ReportGrid* grid = u.StringGrid1;
    QTRY_VERIFY(grid->isVisible());
    const int row = 23; // the first point
    QCOMPARE(grid->Cell(0, row), QStringLiteral("20"));
    static const QRegularExpression threeDigitNegative(QStringLiteral("E-\\d{3}$"));
    QVERIFY2(threeDigitNegative.match(grid->Cell(2, row)).hasMatch(),
             qPrintable(grid->Cell(2, row)));
    static const QRegularExpression exponent(QStringLiteral("E[-+]?\\d+$"));
    for (int c = 0; c < grid->ColCount(); ++c) {
        const QString cell = grid->Cell(c, row);
        const QString shown = grid->ShownText(c, row);
        if (shown.isEmpty() || shown == cell)
            continue;
        const QRegularExpressionMatch e = exponent.match(cell);
        if (e.hasMatch())
            QVERIFY2(shown == QString(QChar(0x2026)) ||
                         shown.endsWith(QChar(0x2026) + e.captured()),
                     qPrintable(cell + QStringLiteral(" shown as ") + shown));
    }
    // The window as designed cuts the hole column at the view's edge.
    const QString hole = grid->ShownText(2, row);
    QVERIFY2(hole != grid->Cell(2, row) &&
                 hole.endsWith(QChar(0x2026) + exponent.match(grid->Cell(2, row)).captured()),
             qPrintable(hole));
}

QTEST_MAIN(TestForm1Run)
#include "tst_form1_run.moc"
