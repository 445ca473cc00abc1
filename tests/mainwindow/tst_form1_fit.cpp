// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel in the window: the 解析 menu opens it beside the window
// without blocking it, it starts from the fields and follows the measured
// data, its values go back into the fields as typed text, and the slope
// readout reads the measured points and the model.
#include "form1_fixture.h"

#include "mainwindow/window_fit.h"

#include "auxwindows/fit_panel.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/transport_inputs.h"
#include "model/activation_energy.h"
#include "platform/chart_overlay.h"
#include "platform/chart_range_drag.h"
#include "platform/chart_widget.h"

#include <QPushButton>
#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QTemporaryDir>

#include <cmath>

using namespace duva;

namespace {

// Takes density before level, while the doping aggregate holds the level first, so the two swap
// places below. Densities pass through unchanged, and levels come in meV and are scaled by kMilli.
RunParameters Si(double nd, double dEdMeV, double na) {
    RunParameters p;
    // Filled by position, so the numbers must keep the order of the material's members. The second
    // is alpha already multiplied out, 4.73e-4, where the text fields and saved files hold 4.73.
    p.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    p.doping = {dEdMeV * kMilli, nd, 45 * kMilli, na};
    return p;
}

// Points from the exact model, one every kelvin from t0 to t1.
MeasuredSeries ModelSeries(const RunParameters& run, double t0, double t1) {
    // Quantity and carrier keep the defaults of MeasuredSeries; a test that wants holes or a
    // resistivity sets them on the result or on a series of its own.
    MeasuredSeries s;
    // The slack of 1e-9 keeps t1 itself in the series should the sum land a hair above it. From 50
    // to 60 this gives 11 points, from 10 to 60 it gives 51.
    for (double t = t0; t <= t1 + 1e-9; t += 1)
        s.points.push_back({t, std::exp(ModelLogDensity(MeasuredQuantity::Electrons, run, t)), 0});
    return s;
}

// Answers the open dialogs with the names queued.
class OpeningDialogs : public ScriptedDialogs {
  public:
    // Names are taken from the front, one for each dialog, so a test queues them in the order the
    // dialogs will open and before it triggers them.
    QStringList answers;
    QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) override {
        // Called for what the base class does with the request; the name it returns is dropped in
        // favour of the queued one.
        ScriptedDialogs::GetOpenFileName(parent, filter, lastName);
        // With the queue empty the answer is a null string, which is also what Qt's own file
        // dialog returns when the user cancels.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Moves the selection with key presses, as a user would, because QComboBox emits activated() for a
// user's choice and not for setCurrentIndex(). The index must be one the box has and the box must
// be enabled, or the loops never reach their end.
void PickMaterial(QComboBox* box, int index) {
    box->setFocus();
    // The index is read again after each key, so at most one of the two loops does any work: from
    // 0 to 1 is a single Down, from 1 to 0 a single Up.
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// Keeps the event loop turning while it waits, so the window can go on working and finish the run.
// Returns true at once when no run is active and false after 60 seconds, so the caller has to
// check the result.
bool WaitForRun(TForm1& form) {
    return QTest::qWaitFor([&] { return !form.RunActive(); }, 60000);
}

// Compares whole texts, with the & of the mnemonic and the trailing dots included. Returns null
// when the menu or the item is not found, so callers verify the pointer before they trigger it.
QAction* MenuAction(QMenuBar* bar, const QString& menu, const QString& item) {
    for (QAction* m : bar->actions())
        if (m->text() == menu && m->menu())
            for (QAction* a : m->menu()->actions())
                if (a->text() == item)
                    return a;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the test of the same name. Each test builds its own Windows, so fields, measured data and
// panel start anew for each test and for each row.
class TestForm1Fit : public QObject {
    Q_OBJECT
  private slots:
    void menuOpensThePanelBesideTheWindow();
    void panelFollowsTheMeasuredData();
    void applyWritesTheFieldsAsTyped();
    void applyWritesTheTransportFields();
    void slopeReadoutOfMeasuredPoints();
    void slopeReadoutNamesTheModelRegime();
    void modelCurveOnTheChart();
    void rangePickedOnTheChart();
    void shiftDragShowsTheSlopeReadout();
    void slopeNoteClearedWhenItsCurveChanges_data();
    void slopeNoteClearedWhenItsCurveChanges();
    void panelFitsWithTheWindowsMaterial();
    void anotherFileClearsTheFitResult();
    void figureLegendNamesTheFitCurve();
    void closingThePanelStopsTheFit_data();
    void closingThePanelStopsTheFit();
};

void TestForm1Fit::menuOpensThePanelBesideTheWindow() {
    // Declared before the windows so that it is destroyed after them. Its list of calls shows at
    // the end whether a dialog was asked for.
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    // 解析 stands before ヘルプ.
    const QList<QAction*> menus = w.ui().MainMenu1->actions();
    const auto analysis = std::find_if(menus.begin(), menus.end(), [](QAction* a) {
        return a->text() == QStringLiteral("解析(&A)");
    });
    QVERIFY(analysis != menus.end());
    QCOMPARE(*(analysis + 1), w.ui().Help1->menuAction());

    // The two fields are set before the menu item is triggered because the panel copies its start
    // values when it opens.
    w.form1.Fields().SetText(Field::DonorLevel, "45");
    w.form1.Fields().SetText(Field::DonorDensity, "1E15");
    QAction* fit =
        MenuAction(w.ui().MainMenu1, QStringLiteral("解析(&A)"), QStringLiteral("フィット(&F)..."));
    QVERIFY(fit);
    fit->trigger();
    FitPanel* panel = w.form1.Fit().Panel();
    QVERIFY(panel);
    // The frame's place and size can be relied on only once the window system has shown the panel,
    // and the geometry checks below depend on them.
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(!panel->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(panel->isWindow());
    // Beside the window where the screen has room, else on the screen where
    // it covers no more of the result pages (the chart it draws on) than at
    // the screen's right edge.
    const QRect screen = w.form1.screen()->availableGeometry();
    const QRect placed = panel->frameGeometry();
    QVERIFY(screen.contains(placed));
    // The 8 is the gap in pixels between window and panel. With the window's right edge at 999 and
    // a panel 400 wide, the sum is 1407, so a screen whose right edge is 1407 or more has room.
    if (w.form1.frameGeometry().right() + 8 + placed.width() <= screen.right()) {
        QVERIFY(placed.left() > w.form1.frameGeometry().right());
    } else {
        // The page control's position is relative to its parent; mapToGlobal brings it into the
        // screen coordinates that frameGeometry() uses for a top-level window.
        const QRect pages(w.ui().PageControl1->mapToGlobal(QPoint(0, 0)),
                          w.ui().PageControl1->size());
        // The area in square pixels that a rectangle shares with the result pages, 0 when they do
        // not meet.
        const auto covered = [&](const QRect& r) {
            const QRect c = r.intersected(pages);
            return c.isEmpty() ? 0 : c.width() * c.height();
        };
        // QRect::right() is left + width - 1, hence the + 1. With a screen ending at 1919 and a
        // panel 400 wide, left is 1520 and the panel's last column is 1919. The top stays as
        // placed, so the comparison is about the horizontal position alone.
        const QRect atRightEdge(QPoint(screen.right() + 1 - placed.width(), placed.top()),
                                placed.size());
        QVERIFY(covered(placed) <= covered(atRightEdge));
    }
    // Start values from the fields; the window still takes input.
    QCOMPARE(panel->ValueField(FitParameter::DonorDensity)->text(), QStringLiteral("1E15"));
    QCOMPARE(panel->ValueField(FitParameter::DonorLevel)->text(), QStringLiteral("45"));
    QVERIFY(w.ui().Edit1->isEnabled());
    QVERIFY(dialogs.calls.empty());
    // Opening again while open keeps the panel's values.
    panel->ValueSlider(FitParameter::DonorLevel)->setValue(300);
    // The slider at 300 stands for 30 meV while the window's field still says 45. Reading the
    // fields again here would put 45 back into the panel.
    fit->trigger();
    QCOMPARE(w.form1.Fit().Panel(), panel);
    QCOMPARE(panel->ValueField(FitParameter::DonorLevel)->text(), QStringLiteral("30"));
}

void TestForm1Fit::panelFollowsTheMeasuredData() {
    Windows w;
    QVERIFY(w.Show());
    w.form1.Fields().SetText(Field::DonorDensity, "1E15");
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    MeasuredSeries holes = ModelSeries(Si(1e15, 45, 0), 50, 60);
    // Only the label is changed; the densities are still those of electrons. That is enough here,
    // as the test looks at the carrier and the temperature range and fits nothing.
    holes.carrier = MeasuredQuantity::Holes;
    w.form1.Measured().Set(holes, QStringLiteral("p.csv"), false);
    QCOMPARE(panel->CurveQuantity(), MeasuredQuantity::Holes);
    // The horizontal axis is 1000/T, so the curve begins at the hottest point: 1000/60 is about
    // 16.7, and the 50 K end lies at 20.
    QCOMPARE(panel->CurveX().front(), 1000.0 / 60);
    w.form1.Measured().Clear();
    // With no measured data left the panel goes back to electrons instead of keeping the carrier
    // of the series that was cleared.
    QCOMPARE(panel->CurveQuantity(), MeasuredQuantity::Electrons);
    // The statistics of the option menu reach the panel's model.
    w.ui().FermiDirac1->trigger();
    QCOMPARE(panel->Parameters().statistics, Statistics::FermiDirac);
}

void TestForm1Fit::applyWritesTheFieldsAsTyped() {
    Windows w;
    QVERIFY(w.Show());
    w.form1.Fields().SetText(Field::DonorLevel, "45");
    w.form1.Fields().SetText(Field::DonorDensity, "1E15");
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    // The three values typed here have more digits than Apply writes. It rounds to four
    // significant digits: 1.0234567E15 becomes 1.023E15, 44.8712 becomes 44.87 and 3.3333E12
    // becomes 3.333E12.
    panel->ValueField(FitParameter::DonorDensity)->setText(QStringLiteral("1.0234567E15"));
    panel->ValueField(FitParameter::DonorLevel)->setText(QStringLiteral("44.8712"));
    panel->ValueField(FitParameter::AcceptorDensity)->setText(QStringLiteral("3.3333E12"));
    // Taken just before Apply, so that any difference found in the other fields comes from Apply
    // itself.
    const duva::FieldTexts before = w.form1.Fields().Texts();
    panel->ApplyButton()->click();
    const duva::FieldTexts after = w.form1.Fields().Texts();
    QCOMPARE(after[Field::DonorDensity], std::string("1.023E15"));
    QCOMPARE(after[Field::DonorLevel], std::string("44.87"));
    QCOMPARE(after[Field::AcceptorDensity], std::string("3.333E12"));
    // Every other field keeps its text, "1.170" included.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // The cast relies on the Field values running from 0 to kFieldCount - 1 without gaps.
        const Field f = Field(i);
        if (f != Field::DonorLevel && f != Field::DonorDensity && f != Field::AcceptorDensity)
            QCOMPARE(after[f], before[f]);
    }
    QCOMPARE(after[Field::GapAtZero], std::string("1.170"));
    // The run then draws the applied values with the usual sweep.
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000));
    // The run takes the rounded text of the field, so it works with 1.023e15 and not with the
    // 1.0234567e15 typed in the panel.
    QCOMPARE(w.form1.CapturedRun().doping.donorDensity, 1.023e15);
    QCOMPARE(w.form1.CapturedRun().doping.donorLevel, 44.87 * kMilli);
}

// With a resistivity open, the panel's transport rows take the 移動度
// page's values, follow them, and go back into its fields; with densities
// open those fields are left alone.
void TestForm1Fit::applyWritesTheTransportFields() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    TransportInputs& t = w.form1.Transport();
    MeasuredSeries rho;
    // The kind of quantity decides whether the panel shows its transport rows. The three equal
    // values are mere filler, since no fit is run in this test.
    rho.quantity = QuantityKind::Resistivity;
    for (double temperature : {100.0, 200.0, 300.0})
        rho.points.push_back({temperature, 2.5, 0});
    w.form1.Measured().Set(rho, QStringLiteral("rho.csv"), false);
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    QLineEdit* mobility = panel->ValueField(FitParameter::HoleMobility);
    QVERIFY(mobility->isVisible());
    QCOMPARE(mobility->text(), QStringLiteral("450")); // Si's default
    // An edit on the page reaches the open panel at once. The other direction needs the Apply
    // button, as the steps below show.
    t.Edit(TransportField::HoleMobility)->setText(QStringLiteral("480"));
    QCOMPARE(mobility->text(), QStringLiteral("480"));

    // These three fields are not touched in the panel, so Apply has to leave their text exactly as
    // it was.
    const QString before[] = {t.Edit(TransportField::ElectronMobility)->text(),
                              t.Edit(TransportField::HallFactor)->text(),
                              t.Edit(TransportField::Permittivity)->text()};
    // Rounded to four significant digits on Apply, like the densities: 523.456 arrives on the page
    // as 523.5.
    mobility->setText(QStringLiteral("523.456"));
    panel->ValueField(FitParameter::HoleMobilityExponent)->setText(QStringLiteral("2"));
    panel->ApplyButton()->click();
    QVERIFY(dialogs.calls.empty());
    QCOMPARE(t.Edit(TransportField::HoleMobility)->text(), QStringLiteral("523.5"));
    QCOMPARE(t.Edit(TransportField::HoleMobilityExponent)->text(), QStringLiteral("2"));
    QCOMPARE(t.Edit(TransportField::ElectronMobility)->text(), before[0]);
    QCOMPARE(t.Edit(TransportField::HallFactor)->text(), before[1]);
    QCOMPARE(t.Edit(TransportField::Permittivity)->text(), before[2]);

    // Densities: the rows are hidden and the page keeps its values.
    w.form1.Measured().Set(ModelSeries(Si(1e15, 45, 0), 50, 60), QStringLiteral("n.csv"), false);
    QVERIFY(!mobility->isVisible());
    // A hidden field can still be given text from code. If Apply wrote the hidden rows too, the
    // page would change from 523.5 to 100.
    mobility->setText(QStringLiteral("100"));
    panel->ApplyButton()->click();
    QCOMPARE(t.Edit(TransportField::HoleMobility)->text(), QStringLiteral("523.5"));
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Fit::slopeReadoutOfMeasuredPoints() {
    Windows w;
    QVERIFY(w.Show());
    // With no measured points, no open panel and no finished run there is nothing to read a slope
    // from, and the readout is empty.
    QCOMPARE(w.form1.Fit().SlopeReadout(1000.0 / 30, 1000.0 / 20), QString());
    const MeasuredSeries series = ModelSeries(Si(1e15, 45, 0), 10, 60);
    w.form1.Measured().Set(series, QStringLiteral("x.csv"), false);
    // The expected numbers come from the same ReadActivation, given the points picked by
    // temperature. Both ends count, so 20, 21, ... 30 K make 11 points with a mean of 25 K, as the
    // text checked below says.
    std::vector<double> ts, ns;
    for (const MeasuredPoint& p : series.points)
        if (p.temperature >= 20 && p.temperature <= 30) {
            ts.push_back(p.temperature);
            ns.push_back(p.density);
        }
    const ActivationReading r = ReadActivation(ts, ns);
    // The limits are positions on the 1000/T axis, 50 for 20 K and about 33.3 for 30 K. Here the
    // larger comes first, in other tests the smaller; the readout takes them either way round.
    const QString readout = w.form1.Fit().SlopeReadout(1000.0 / 20, 1000.0 / 30);
    // ReadActivation gives energies in eV; the readout shows them in meV with one decimal, so
    // 0.0243 would read 24.3 meV.
    auto mev = [](double ev) {
        return QString::number(ev * 1000, 'f', 1) + QStringLiteral(" meV");
    };
    QVERIFY2(readout.startsWith(QStringLiteral("測定点: E = −k·d(ln n)/d(1/T) = ") + mev(r.energy)),
             qPrintable(readout));
    QVERIFY(readout.contains(QStringLiteral("(11 点, T̄ = 25.0 K)")));
    // Side by side, no regime named.
    QVERIFY(readout.contains(mev(r.uncompensatedDonor)));
    QVERIFY(readout.contains(mev(r.compensatedDonor)));
    QVERIFY(readout.contains(mev(r.intrinsicGap)));
    // Measured points alone do not tell whether the sample is compensated. A regime is named only
    // for a model curve, whose acceptor density is known.
    QVERIFY(!readout.contains(QStringLiteral("この範囲は")));
    // The worked example: about 24 meV without compensation.
    QVERIFY(std::fabs(r.energy / kMilli - 24) < 1.5);
}

void TestForm1Fit::slopeReadoutNamesTheModelRegime() {
    Windows w;
    QVERIFY(w.Show());
    // The same donors without acceptors and with 1E13 of them; only the acceptor density differs,
    // so it alone decides which regime is named.
    for (const auto& [na, regime] : {std::pair{"0", "補償のない凍結領域: ΔEd ≈ 2(E − ¾kT̄)"},
                                     std::pair{"1E13", "補償された凍結領域: ΔEd ≈ E − (3/2)kT̄"}}) {
        w.form1.Fields().SetText(Field::DonorLevel, "45");
        w.form1.Fields().SetText(Field::DonorDensity, "1E15");
        w.form1.Fields().SetText(Field::AcceptorDensity, na);
        w.form1.Fields().SetText(Field::StartTemperature, "10");
        w.form1.Fields().SetText(Field::EndTemperature, "100");
        // An open panel keeps its values when it is chosen again. Without closing it, the second
        // pass would still read the curve of the first, with no acceptors.
        if (w.form1.Fit().Panel())
            w.form1.Fit().Panel()->close();
        w.form1.FitChosen();
        const QString readout = w.form1.Fit().SlopeReadout(1000.0 / 30, 1000.0 / 20);
        QVERIFY2(readout.startsWith(QStringLiteral("フィットのモデル曲線 (n): E = ")),
                 qPrintable(readout));
        QVERIFY2(readout.contains(QStringLiteral("この範囲は") + QString::fromUtf8(regime)),
                 qPrintable(readout));
    }
    // With the panel closed: the latest run's model, though its sweep has
    // only one point between 20 and 30 K.
    w.form1.Fit().Panel()->close();
    // The windows have not run a calculation yet and nothing is measured, so once the panel is
    // closed no source is left.
    QCOMPARE(w.form1.Fit().SlopeReadout(1000.0 / 30, 1000.0 / 20), QString());
    w.form1.Fields().SetText(Field::TemperatureStep, "10");
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000));
    const QString readout = w.form1.Fit().SlopeReadout(1000.0 / 30, 1000.0 / 20);
    QVERIFY2(readout.startsWith(QStringLiteral("計算結果 (n): E = ")), qPrintable(readout));
    // Far more points than the sweep has in this range with its step of 10 K: the readout
    // evaluates the run's model afresh instead of using the points drawn.
    QVERIFY(readout.contains(QStringLiteral("50 点")));
    // The acceptor field still holds the 1E13 of the loop's last pass, so the run is the
    // compensated case.
    QVERIFY(readout.contains(QStringLiteral("この範囲は補償された凍結領域")));
}

void TestForm1Fit::modelCurveOnTheChart() {
    Windows w;
    QVERIFY(w.Show());
    w.form1.Fields().SetText(Field::DonorLevel, "45");
    w.form1.Fields().SetText(Field::DonorDensity, "1E15");
    w.form1.Measured().Set(ModelSeries(Si(1e15, 45, 0), 20, 300), QStringLiteral("x.csv"), false);
    // Measured data alone draw no model curve; it comes with the panel.
    QCOMPARE(w.form1.Fit().Curve().Count(), 0);
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    QCOMPARE(w.form1.Fit().Curve().Count(), FitPanel::kCurvePoints);
    // The first point is the hot end of the data, 1000/300 or about 3.3, and the cold end at 20 K
    // lies at 50. The axis has to reach both.
    QCOMPARE(w.form1.Fit().Curve().X(0), 1000.0 / 300);
    // The chart shows the curve.
    QVERIFY(w.ui().Chart1->BottomAxis().Minimum() <= 1000.0 / 300);
    QVERIFY(w.ui().Chart1->BottomAxis().Maximum() >= 1000.0 / 20);
    // A slider move redraws it at once.
    const double before = w.form1.Fit().Curve().Y(0);
    // Raises the donor density from 1e15 to about 1e16. At 300 K nearly all donors are ionized and
    // the electron density follows theirs, so the curve's first point grows about tenfold; the
    // tolerance of 0.1 leaves room for the few that are not.
    panel->ValueSlider(FitParameter::DonorDensity)->setValue(800);
    QVERIFY(std::fabs(w.form1.Fit().Curve().Y(0) / before - 10) < 0.1);
    // Closing the panel takes the curve away.
    panel->close();
    QCOMPARE(w.form1.Fit().Curve().Count(), 0);
}

void TestForm1Fit::rangePickedOnTheChart() {
    Windows w;
    QVERIFY(w.Show());
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    ChartWidget* chart = w.ui().Chart1;
    // A fixed range puts 10 and 50 well inside the plot and gives known limits to compare with
    // after the drag.
    chart->BottomAxis().SetMinMax(0, 100);
    panel->PickButton()->click();
    QCOMPARE(w.ui().PageControl1->currentWidget(), w.ui().TabSheet1);
    QVERIFY(w.form1.Fit().Chart1Drag().Picking());
    QVERIFY(w.form1.StatusText().contains(QStringLiteral("Esc")));
    // Lays out the plot with the new range first, since the conversions between coordinates and
    // pixels below depend on it.
    chart->Plot()->replot();
    QCustomPlot* plot = chart->Plot();
    const int y = plot->axisRect()->center().y();
    // Drawn from right to left, from 50 (20 K) to 10 (100 K), so the panel also has to put the two
    // ends in order.
    const QPoint from(int(plot->xAxis->coordToPixel(50)), y),
        to(int(plot->xAxis->coordToPixel(10)), y);
    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    // Whole pixels do not fall exactly on 50 and 10, so the expected limits are computed back from
    // the pixels used. The axis runs against temperature: x1, the larger, gives the low limit near
    // 20 K and x0 the high one near 100 K.
    const double x0 = plot->xAxis->pixelToCoord(to.x()), x1 = plot->xAxis->pixelToCoord(from.x());
    QCOMPARE(panel->RangeLowField()->text(), QString::number(1000 / x1, 'f', 1));
    QCOMPARE(panel->RangeHighField()->text(), QString::number(1000 / x0, 'f', 1));
    // Back to the normal mouse; the drag did not zoom.
    QVERIFY(!w.form1.Fit().Chart1Drag().Picking());
    QCOMPARE(chart->BottomAxis().ShownMinimum(), 0.0);
    QCOMPARE(chart->BottomAxis().ShownMaximum(), 100.0);

    // Escape cancels a pick and leaves the fields.
    panel->PickButton()->click();
    QVERIFY(w.form1.Fit().Chart1Drag().Picking());
    w.form1.activateWindow();
    // The panel is a window of its own and may be the active one; the main window is made active
    // before it is sent the key.
    QVERIFY(QTest::qWaitForWindowActive(&w.form1));
    QTest::keyClick(&w.form1, Qt::Key_Escape);
    QVERIFY(!w.form1.Fit().Chart1Drag().Picking());
    QCOMPARE(w.form1.StatusText(), QStringLiteral("範囲の選択を取り消しました"));
    // The limits are still those of the first drag, so a cancelled pick neither clears nor changes
    // them.
    QCOMPARE(panel->RangeLowField()->text(), QString::number(1000 / x1, 'f', 1));
}

void TestForm1Fit::shiftDragShowsTheSlopeReadout() {
    Windows w;
    QVERIFY(w.Show());
    w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet1);
    w.form1.Measured().Set(ModelSeries(Si(1e15, 45, 0), 10, 60), QStringLiteral("x.csv"), false);
    ChartWidget* chart = w.ui().Chart1;
    chart->BottomAxis().SetMinMax(0, 120);
    chart->Plot()->replot();
    QCustomPlot* plot = chart->Plot();
    const int y = plot->axisRect()->center().y();
    // The ends lie a little outside 30 K and 20 K, so that cutting to whole pixels does not push
    // the points at either end out of the range.
    const QPoint from(int(plot->xAxis->coordToPixel(1000.0 / 31)), y);
    const QPoint to(int(plot->xAxis->coordToPixel(1000.0 / 19.5)), y);
    // QTest::mouseMove takes no modifier, so Shift is given with the press and the release.
    QTest::mousePress(plot, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::ShiftModifier, to);
    const QString expected = w.form1.Fit().SlopeReadout(plot->xAxis->pixelToCoord(from.x()),
                                                        plot->xAxis->pixelToCoord(to.x()));
    // Without this check an empty readout would equal an empty note, and the comparison below
    // would pass with nothing shown.
    QVERIFY(expected.startsWith(QStringLiteral("測定点")));
    QCOMPARE(w.form1.Fit().Chart1Note(), expected);
    // No zoom, and a click on the note puts it away.
    QCOMPARE(chart->BottomAxis().ShownMaximum(), 120.0);
    QWidget* note = chart->findChild<QWidget*>(QStringLiteral("ChartNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY(note->geometry().top() >= plot->geometry().bottom()); // under the plot, not on it
    QTest::mouseClick(note, Qt::LeftButton);
    QCOMPARE(w.form1.Fit().Chart1Note(), QString());
}

// What may have changed the curves a slope note was read from. The note is
// made after the panel is opened (when the row opens it).
void TestForm1Fit::slopeNoteClearedWhenItsCurveChanges_data() {
    // The column names and types have to match the QFETCH lines of the test, and the action text
    // has to match one of its branches: a misspelt action would do nothing.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("new run") << "run" << false << true;
    QTest::newRow("saved result opened (開く, which runs)") << "open" << false << true;
    QTest::newRow("another measured file opened") << "measured" << false << true;
    QTest::newRow("measured data cleared (消去)") << "clear measured" << false << true;
    QTest::newRow("kept runs cleared") << "clear kept" << false << true;
    QTest::newRow("fit slider moved") << "slider" << true << true;
    QTest::newRow("fit panel closed") << "close panel" << true << true;
    QTest::newRow("material switched under the panel") << "material" << true << true;
    QTest::newRow("statistics switched under the panel") << "statistics" << true << true;
    // Nothing drawn changes: the note stays.
    QTest::newRow("a field typed") << "field" << false << false;
    QTest::newRow("another page and back") << "page" << false << false;
    QTest::newRow("fit panel opened again") << "reopen" << true << false;
}

void TestForm1Fit::slopeNoteClearedWhenItsCurveChanges() {
    QFETCH(QString, action);
    QFETCH(bool, panel);
    QFETCH(bool, cleared);
    // Declared before the windows, so the directory and the files in it are removed only after the
    // windows are gone.
    QTemporaryDir dir;
    OpeningDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.form1.Fields().SetText(Field::DonorLevel, "45");
    w.form1.Fields().SetText(Field::DonorDensity, "1E15");
    w.form1.Fields().SetText(Field::EndTemperature, "100");
    // Switched on before the two runs, so that the row that clears kept runs has something to
    // clear.
    w.ui().KeepRuns1->setChecked(true);
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
        QVERIFY(WaitForRun(w.form1));
    }
    w.form1.Measured().Set(ModelSeries(Si(1e15, 45, 0), 10, 60), QStringLiteral("x.csv"), false);
    if (panel)
        w.form1.FitChosen();
    w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet1);
    // Emits the signal of the drag directly instead of moving the mouse. The limits are 30 K and
    // 20 K, a range in which the measured series has points.
    emit w.form1.Fit().Chart1Drag().slopeRangeDragged(1000.0 / 30, 1000.0 / 20);
    // Without a note at this point, the rows that expect it cleared would pass for no reason.
    QVERIFY(!w.form1.Fit().Chart1Note().isEmpty());

    if (action == QLatin1String("run")) {
        QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    } else if (action == QLatin1String("open")) {
        const QString saved = dir.filePath(QStringLiteral("saved.txt"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("39\r\n1E16\r\n45\r\n0\r\n0.33\r\n0.55\r\n6\r\n1.17\r\n4.73\r\n636\r\n1\r\n"
                   "10\r\n100\r\n10\r\n");
        file.close();
        // Queued before OpenChosen() because the dialog is answered during that call.
        dialogs.answers << saved;
        w.form1.OpenChosen();
        // Shows that the saved file was really read: its first line is 39, while the field held 45
        // before.
        QCOMPARE(w.form1.CapturedRun().doping.donorLevel, 39 * kMilli);
    } else if (action == QLatin1String("measured")) {
        const QString csv = dir.filePath(QStringLiteral("other.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("T(K),n(cm^-3)\n20,1e13\n25,3e13\n30,6e13\n");
        file.close();
        w.form1.OpenMeasuredFile(csv);
        QCOMPARE(w.form1.Measured().FileName(), QStringLiteral("other.csv"));
    } else if (action == QLatin1String("clear measured")) {
        w.ui().ClearMeasured1->trigger();
    } else if (action == QLatin1String("clear kept")) {
        // Triggering a disabled action does nothing, so this makes sure that the next line has an
        // effect.
        QVERIFY(w.ui().ClearKeptRuns1->isEnabled());
        w.ui().ClearKeptRuns1->trigger();
    } else if (action == QLatin1String("slider")) {
        w.form1.Fit().Panel()->ValueSlider(FitParameter::DonorDensity)->setValue(800);
    } else if (action == QLatin1String("close panel")) {
        w.form1.Fit().Panel()->close();
    } else if (action == QLatin1String("material")) {
        PickMaterial(w.ui().ComboBox1, 1);
    } else if (action == QLatin1String("statistics")) {
        w.ui().FermiDirac1->trigger();
    } else if (action == QLatin1String("field")) {
        // Without the panel a typed field is only input for the next run; the curves on the chart
        // stay as they are.
        w.form1.Fields().SetText(Field::DonorLevel, "30");
    } else if (action == QLatin1String("page")) {
        w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet2);
        w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet1);
    } else if (action == QLatin1String("reopen")) {
        w.form1.FitChosen();
    }
    // Some actions start a run, and the note is judged after it has ended. For the others this
    // returns at once.
    QVERIFY(WaitForRun(w.form1));
    QCOMPARE(w.form1.Fit().Chart1Note().isEmpty(), cleared);
}

// Opened with Ge, the window switched to Si: the fit uses Si's valleys and
// Varshni alpha and beta, and the panel says which material it uses.
void TestForm1Fit::panelFitsWithTheWindowsMaterial() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    PickMaterial(w.ui().ComboBox1, 1);
    // Shows that picking the material has filled in its valley count, 4 for Ge, before the panel
    // opens and copies the values.
    QCOMPARE(w.ui().Edit9->text(), QStringLiteral("4"));
    w.form1.Fields().SetText(Field::DonorLevel, "40");
    w.form1.Fields().SetText(Field::DonorDensity, "3E15");
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    QVERIFY2(panel->MaterialText().startsWith(QStringLiteral("材料: Ge ")),
             qPrintable(panel->MaterialText()));

    PickMaterial(w.ui().ComboBox1, 0);
    // The panel was opened with Ge and is not opened again, so the change has to reach it while it
    // is showing.
    QVERIFY2(panel->MaterialText().startsWith(QStringLiteral("材料: Si (Mc = 6、α = 4.73")),
             qPrintable(panel->MaterialText()));
    // The material rows took Si's values as well.
    QCOMPARE(panel->ValueField(FitParameter::ElectronMass)->text(), QStringLiteral("0.33"));
    QCOMPARE(panel->ValueField(FitParameter::GapAtZero)->text(), QStringLiteral("1.17"));

    // Points of Si with Nd = 1e15 and 45 meV: from 3e15 and 40 meV the fit
    // finds them only with Si's Mc, alpha and beta.
    const RunParameters si = Si(1e15, 45, 0);
    w.form1.Measured().Set(ModelSeries(si, 20, 120), QStringLiteral("si.csv"), false);
    // The points were made without acceptors, so the acceptor density and level are held fixed
    // instead of being fitted along with the rest.
    panel->FitBox(FitParameter::AcceptorDensity)->setChecked(false);
    panel->FitBox(FitParameter::AcceptorLevel)->setChecked(false);
    panel->StartFit();
    QVERIFY(QTest::qWaitFor([&] { return !panel->FitRunning(); }, 60000));
    // The result is optional and is dereferenced on the next line, so it has to be checked first.
    QVERIFY(panel->LastResult());
    const FitResult& r = *panel->LastResult();
    QCOMPARE(r.status, FitResult::Status::Converged);
    QCOMPARE(r.fitted.material.valleyCount, 6.0);
    QCOMPARE(r.fitted.material.alpha, 4.73 * kAlphaUnit);
    QCOMPARE(r.fitted.material.beta, 636.0);
    // The start values are a factor of three and 5 meV off, so limits of 0.1 % and 0.05 meV are
    // met only by a fit that has really moved to the right place.
    QVERIFY(std::fabs(r.fitted.doping.donorDensity / 1e15 - 1) < 1e-3);
    QVERIFY(std::fabs(r.fitted.doping.donorLevel / kMilli - 45) < 0.05);

    // A value typed in the window reaches the curve at once; no preset has
    // it.
    const double before = w.form1.Fit().Curve().Y(0);
    // Neither Si with 6 nor Ge with 4 has this valley count, so the panel can no longer name a
    // preset and calls the values the user's own.
    w.form1.Fields().SetText(Field::ConductionMinima, "3");
    QCOMPARE(panel->Parameters().material.valleyCount, 3.0);
    QVERIFY(w.form1.Fit().Curve().Y(0) != before);
    QVERIFY2(panel->MaterialText().startsWith(QStringLiteral("材料: 独自の値 (Mc = 3、")),
             qPrintable(panel->MaterialText()));
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Fit::anotherFileClearsTheFitResult() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.form1.Fields().SetText(Field::DonorLevel, "45");
    // Starts at twice the density of the points, so that the fit has something to change.
    w.form1.Fields().SetText(Field::DonorDensity, "2E15");
    w.form1.Measured().Set(ModelSeries(Si(1e15, 45, 0), 20, 60), QStringLiteral("a.csv"), false);
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    panel->StartFit();
    QVERIFY(QTest::qWaitFor([&] { return !panel->FitRunning(); }, 60000));
    QVERIFY(panel->LastResult());
    QVERIFY(!panel->ResultText().isEmpty());
    QVERIFY(panel->ResidualPlot()->Measured(0).Count() > 0);

    w.form1.Measured().Set(ModelSeries(Si(5e15, 45, 0), 20, 60), QStringLiteral("b.csv"), false);
    // Checked without waiting: the old result, its text and the residuals are gone by the time
    // Set() returns, so they never stand beside data they do not belong to.
    QVERIFY(!panel->LastResult());
    QCOMPARE(panel->ResultText(), QString());
    QCOMPARE(panel->ResidualPlot()->Measured(0).Count(), 0);

    // A fit running when the data change is stopped and its result dropped.
    panel->StartFit();
    // StartFit() returns while the fit is still at work, so the data can change under it.
    QVERIFY(panel->FitRunning());
    w.form1.Measured().Clear();
    // The fit needs a moment to notice the stop. The checks come after it has ended, as a late
    // result could otherwise still arrive and show up for data that are gone.
    QVERIFY(QTest::qWaitFor([&] { return !panel->FitRunning(); }, 10000));
    QVERIFY(!panel->LastResult());
    QCOMPARE(panel->ResultText(), QString());
    QVERIFY(dialogs.calls.empty());
}

// The thick curve of the panel is named in an exported figure's legend; on
// screen the panel beside the chart says what it is.
void TestForm1Fit::figureLegendNamesTheFitCurve() {
    Windows w;
    QVERIFY(w.Show());
    ChartWidget* chart = w.ui().Chart1;
    w.form1.Measured().Set(ModelSeries(Si(1e15, 45, 0), 20, 60), QStringLiteral("x.csv"), false);
    // The argument true asks for the legend of an exported figure, and the call without it for the
    // one on screen. Here the list is taken before the curve exists, as the base for the
    // comparisons.
    const QStringList without = chart->LegendTexts(true);
    w.form1.FitChosen();
    // The order counts in this comparison: the fit curve is added after the entries that were
    // there before.
    QCOMPARE(chart->LegendTexts(true),
             without + QStringList{QStringLiteral("フィットのモデル曲線")});
    QCOMPARE(chart->LegendTexts(), without);
    w.form1.Fit().Panel()->close();
    QCOMPARE(chart->LegendTexts(true), without);
}

void TestForm1Fit::closingThePanelStopsTheFit_data() {
    QTest::addColumn<bool>("hide");
    QTest::newRow("closed") << false;
    // Hiding the panel from code sends no close event, so stopping a fit on close alone would not
    // cover this row.
    QTest::newRow("hidden") << true;
}

// A fit over many points takes seconds an iteration; closing the panel
// ends it within a moment, without holding up the window.
void TestForm1Fit::closingThePanelStopsTheFit() {
    QFETCH(bool, hide);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.form1.Fields().SetText(Field::DonorLevel, "30");
    w.form1.Fields().SetText(Field::DonorDensity, "1E16");
    MeasuredSeries many;
    // 100000 points from 20 K to just under 120 K, one every 0.001 K, to make each step of the fit
    // slow. The start values, 30 meV and 1E16, are far from the 45 meV and 1e15 of the points, so
    // it is not done at once.
    for (int i = 0; i < 100000; ++i) {
        const double t = 20 + i * 0.001;
        many.points.push_back(
            {t, std::exp(ModelLogDensity(MeasuredQuantity::Electrons, Si(1e15, 45, 0), t)), 0});
    }
    w.form1.Measured().Set(many, QStringLiteral("many.csv"), false);
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    panel->StartFit();
    QVERIFY(panel->FitRunning());
    // Lets the fit get well under way. The check after it makes sure that the fit has not finished
    // by itself, which would leave nothing to stop.
    QTest::qWait(300);
    QVERIFY(panel->FitRunning());
    QElapsedTimer clock;
    clock.start();
    if (hide)
        panel->hide();
    else
        panel->close();
    // Times the call alone: hiding or closing only asks the fit to stop and must return in less
    // than 100 ms, without waiting for it.
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(QTest::qWaitFor([&] { return !panel->FitRunning(); }, 2000));
    qInfo("fit ended %lld ms after the panel was put away", qint64(clock.elapsed()));
    QVERIFY(panel->LastResult());
    // Unlike a change of data, which drops the result, putting the panel away keeps it and marks
    // it as stopped.
    QCOMPARE(panel->LastResult()->status, FitResult::Status::Stopped);
    QVERIFY(dialogs.calls.empty());
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT stands in this
// source file and not in a header, so moc's output has to be included after it.
QTEST_MAIN(TestForm1Fit)
#include "tst_form1_fit.moc"
