// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel on its own: sliders and fields move the model curve, the fit
// runs off the window thread, recovers known parameters, can be stopped, and
// refuses what it cannot fit with a message.
#include "auxwindows/fit_panel.h"

#include "model/numtext.h"
#include "model/transport_fit.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>

#include <cmath>
#include <random>

using namespace duva;

Q_DECLARE_METATYPE(duva::FitParameter)
Q_DECLARE_METATYPE(duva::QuantityKind)

namespace {

class RecordedMessages : public ui::DialogHandler {
  public:
    RecordedMessages() { ui::SetDialogHandler(this); }
    ~RecordedMessages() override { ui::SetDialogHandler(nullptr); }
    QStringList messages;
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    bool ConfirmOkCancel(QWidget*, const QString&) override { return true; }
    void ShowError(QWidget*, const QString& text) override { messages << text; }
    QString GetSaveFileName(QWidget*, const QString&, int&, QString&) override { return {}; }
    QString GetOpenFileName(QWidget*, const QString&, QString&) override { return {}; }
};

RunParameters Si(double nd, double dEdMeV, double na) {
    RunParameters p;
    p.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    p.doping = {dEdMeV * kMilli, nd, 45 * kMilli, na};
    return p;
}

// `count` points evenly spaced in 1000/T between t0 and t1, from the exact
// model, with log-normal noise of `noise` (relative).
MeasuredSeries Synthetic(const RunParameters& truth, double t0, double t1, int count,
                         double noise = 0, unsigned seed = 1) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss;
    MeasuredSeries s;
    for (int i = 0; i < count; ++i) {
        const double t = 1 / (1 / t1 + (1 / t0 - 1 / t1) * i / (count - 1));
        const double n = std::exp(ModelLogDensity(MeasuredQuantity::Electrons, truth, t));
        s.points.push_back({t, noise > 0 ? n * std::exp(noise * gauss(random)) : n, 0});
    }
    return s;
}

// R_H of p-type Ge (Na = 2.3e12) through its reversal, 100-350 K, from the
// two-carrier model with `t`.
MeasuredSeries HallThroughReversal(const TransportParameters& t) {
    RunParameters truth;
    truth.material = {0.7437, 4.774e-4, 235, 0.22, 0.34, 4};
    truth.doping = {0.01, 0, 0.011, 2.3e12};
    MeasuredSeries s;
    s.quantity = QuantityKind::Hall;
    s.carrier = MeasuredQuantity::Holes;
    for (double temperature = 100; temperature <= 350; temperature += 5) {
        MeasuredPoint p;
        p.temperature = temperature;
        p.hallCoefficient = ModelTransport(truth, t, temperature).hallCoefficient;
        p.density = 1 / (kElementaryCharge * std::fabs(p.hallCoefficient));
        s.points.push_back(p);
    }
    return s;
}

RunParameters GeStart(double na) {
    RunParameters p;
    p.material = {0.7437, 4.774e-4, 235, 0.22, 0.34, 4};
    p.doping = {0.01, 0, 0.011, na};
    return p;
}

bool RunAndWait(FitPanel& panel) {
    QSignalSpy finished(&panel, &FitPanel::fitFinished);
    panel.RunButton()->click();
    return finished.count() > 0 || finished.wait(20000);
}

} // namespace

class TestFitPanel : public QObject {
    Q_OBJECT
  private slots:
    void fitsALowScreen_data();
    void fitsALowScreen();
    void startValuesFillTheRows();
    void fieldTextIsWhatAUserTypes_data();
    void fieldTextIsWhatAUserTypes();
    void sliderRedrawsTheCurve();
    void typedValueMovesSliderAndCurve();
    void curveFollowsTheMeasuredCarrier();
    void fitRecoversKnownParameters();
    void fitKeepsToTheRange();
    void stopEndsTheFit();
    void notConvergedIsReportedWithTheLastValues();
    void badFitsNeverSayConverged_data();
    void badFitsNeverSayConverged();
    void hallReversalNeedsTheTwoCarrierModel();
    void oneCarrierHallFitSaysItsModel();
    void hallReversalFittedWithItsSign();
    void transportRowsOnlyWithTheTransportModel_data();
    void transportRowsOnlyWithTheTransportModel();
    void transportRowsFollowTheWindow();
    void resistivityFitRecoversAMobility();
    void estimateFillsTheRows();
    void refusals_data();
    void refusals();
    void closingDuringAFitIsSafe();
};

void TestFitPanel::fitsALowScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("height");
    // The free area of a screen, and the panel's height in it (0: lower
    // than designed, by as much as the screen needs).
    QTest::newRow("1024x768, taskbar") << QRect(0, 0, 1024, 728) << 0;
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << 0;
    QTest::newRow("1280x800, top bar") << QRect(0, 32, 1280, 768) << 0;
    QTest::newRow("1280x1024: as designed") << QRect(0, 0, 1280, 1024) << 760;
    QTest::newRow("second screen, offset") << QRect(1280, 100, 1024, 668) << 0;
}

// The panel, frame included, is never taller than the screen's free area,
// and every control can be scrolled into view.
void TestFitPanel::fitsALowScreen() {
    QFETCH(QRect, available);
    QFETCH(int, height);
    FitPanel panel;
    panel.FitInto(available);
    QVERIFY(panel.height() + FitPanel::kFrameAllowance <= available.height());
    QVERIFY(panel.width() <= available.width());
    if (height)
        QCOMPARE(panel.height(), height);
    // A window manager keeps a window at least its minimum size.
    QVERIFY(panel.minimumSizeHint().height() + FitPanel::kFrameAllowance <= available.height());
    QVERIFY(panel.minimumSizeHint().height() <= 768 - FitPanel::kFrameAllowance);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.height() + FitPanel::kFrameAllowance <= available.height());

    auto* scroll = panel.findChild<QScrollArea*>(QStringLiteral("FitScroll"));
    QVERIFY(scroll);
    auto* result = panel.findChild<QTextBrowser*>(QStringLiteral("FitResult"));
    QVERIFY(result);
    const QList<QWidget*> controls{panel.ValueField(duva::FitParameter::GapAtZero),
                                   panel.ValueSlider(duva::FitParameter::GapAtZero),
                                   panel.RangeHighField(),
                                   panel.PickButton(),
                                   panel.EstimateButton(),
                                   panel.RunButton(),
                                   panel.StopButton(),
                                   panel.ApplyButton(),
                                   result,
                                   panel.ResidualPlot()};
    const QRect view = scroll->viewport()->rect();
    for (QWidget* control : controls) {
        scroll->ensureWidgetVisible(control, 0, 0);
        const QRect at(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(view.contains(at), qPrintable(control->objectName()));
    }
    // The result text and the residual plot keep a useful height.
    QVERIFY(result->height() >= FitPanel::kResultMinimumHeight);
    QVERIFY(panel.ResidualPlot()->height() >= FitPanel::kResultMinimumHeight);
    // Neither takes the other's room: the text's size hint is tall.
    QVERIFY(qAbs(result->height() - panel.ResidualPlot()->height()) <= 2);
}

void TestFitPanel::startValuesFillTheRows() {
    FitPanel panel;
    panel.SetStart(Si(1e15, 45, 0));
    QCOMPARE(panel.ValueField(FitParameter::DonorDensity)->text(), QStringLiteral("1E15"));
    QCOMPARE(panel.ValueField(FitParameter::DonorLevel)->text(), QStringLiteral("45"));
    QCOMPARE(panel.ValueField(FitParameter::AcceptorDensity)->text(), QStringLiteral("0"));
    QCOMPARE(panel.ValueField(FitParameter::GapAtZero)->text(), QStringLiteral("1.17"));
    // Densities slide by decades: 1e15 sits 7 decades above the scale's 1e8.
    QCOMPARE(panel.ValueSlider(FitParameter::DonorDensity)->value(), 700);
    QCOMPARE(panel.ValueSlider(FitParameter::AcceptorDensity)->value(), 0);
    // The doping is fitted by default, the masses and the gap are held.
    for (FitParameter p : {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                           FitParameter::DonorLevel, FitParameter::AcceptorLevel})
        QVERIFY(panel.FitBox(p)->isChecked());
    for (FitParameter p :
         {FitParameter::ElectronMass, FitParameter::HoleMass, FitParameter::GapAtZero})
        QVERIFY(!panel.FitBox(p)->isChecked());
    QCOMPARE(panel.FitBox(FitParameter::DonorDensity)->text(), QStringLiteral("fit"));
}

void TestFitPanel::fieldTextIsWhatAUserTypes_data() {
    QTest::addColumn<FitParameter>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const FitParameter nd = FitParameter::DonorDensity, na = FitParameter::AcceptorDensity;
    QTest::newRow("density") << nd << 1.02345678e15 << "1.023E15";
    QTest::newRow("round density") << nd << 1e16 << "1E16";
    QTest::newRow("rounds up a decade") << na << 9.99987e12 << "1E13";
    QTest::newRow("low density") << na << 3.3e9 << "3.3E9";
    QTest::newRow("no density") << na << 0.0 << "0";
    QTest::newRow("level") << FitParameter::DonorLevel << 44.8712345 << "44.87";
    QTest::newRow("mass") << FitParameter::ElectronMass << 0.33 << "0.33";
    QTest::newRow("small") << FitParameter::AcceptorLevel << 0.000123456 << "0.0001235";
}

void TestFitPanel::fieldTextIsWhatAUserTypes() {
    QFETCH(FitParameter, parameter);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FitPanel::FieldText(parameter, value), text);
    double back;
    QVERIFY(TryParseNumber(text.toStdString(), back)); // the fields read it
}

void TestFitPanel::sliderRedrawsTheCurve() {
    FitPanel panel;
    panel.SetStart(Si(1e15, 45, 0));
    panel.SetMeasured(Synthetic(Si(1e15, 45, 0), 20, 400, 40), false);
    QCOMPARE(panel.CurveX().size(), FitPanel::kCurvePoints);
    QVERIFY(std::is_sorted(panel.CurveX().begin(), panel.CurveX().end()));
    QCOMPARE(panel.CurveX().front(), 1000.0 / 400);
    QCOMPARE(panel.CurveX().back(), 1000.0 / 20);
    const QVector<double> before = panel.CurveY();

    QSignalSpy changed(&panel, &FitPanel::curveChanged);
    panel.ValueSlider(FitParameter::DonorDensity)->setValue(800); // one decade up
    QCOMPARE(changed.count(), 1);
    QCOMPARE(panel.ValueField(FitParameter::DonorDensity)->text(), QStringLiteral("1E16"));
    // In saturation (the hottest point, n = Nd) the curve rises tenfold.
    QVERIFY(std::fabs(panel.CurveY().front() / before.front() - 10) < 0.1);
    QCOMPARE(panel.Parameters().doping.donorDensity, 1e16);

    // The level slides linearly, a tenth of a meV a step.
    panel.ValueSlider(FitParameter::DonorLevel)->setValue(300);
    QCOMPARE(panel.ValueField(FitParameter::DonorLevel)->text(), QStringLiteral("30"));
    QCOMPARE(changed.count(), 2);
    // A shallower level raises the frozen-out end of the curve.
    QVERIFY(panel.CurveY().back() > before.back() * 10);
}

void TestFitPanel::typedValueMovesSliderAndCurve() {
    FitPanel panel;
    panel.SetStart(Si(1e15, 45, 0));
    QSignalSpy changed(&panel, &FitPanel::curveChanged);
    QLineEdit* field = panel.ValueField(FitParameter::DonorDensity);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3E16"));
    QCOMPARE(panel.ValueSlider(FitParameter::DonorDensity)->value(), 848); // 10^8.477
    QCOMPARE(panel.Parameters().doping.donorDensity, 3e16);
    QVERIFY(changed.count() > 0);
    // Text that is not a value changes nothing: the last good value stays.
    const int curves = changed.count();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("abc"));
    QCOMPARE(changed.count(), curves);
    QCOMPARE(panel.ValueSlider(FitParameter::DonorDensity)->value(), 848);
    QCOMPARE(panel.Parameters().doping.donorDensity, 1e15); // the start value
}

void TestFitPanel::curveFollowsTheMeasuredCarrier() {
    FitPanel panel;
    panel.SetStart(Si(1e15, 45, 0));
    QCOMPARE(panel.CurveQuantity(), MeasuredQuantity::Electrons);
    MeasuredSeries holes = Synthetic(Si(1e15, 45, 0), 50, 300, 10);
    holes.carrier = MeasuredQuantity::Holes;
    panel.SetMeasured(holes, false);
    QCOMPARE(panel.CurveQuantity(), MeasuredQuantity::Holes);
    QCOMPARE(panel.CurveY().front(),
             std::exp(ModelLogDensity(MeasuredQuantity::Holes, Si(1e15, 45, 0), 300)));
    // The acceptor level is fitted for holes, the donor level held.
    QVERIFY(panel.FitBox(FitParameter::AcceptorLevel)->isChecked());
    QVERIFY(!panel.FitBox(FitParameter::DonorLevel)->isChecked());
}

void TestFitPanel::fitRecoversKnownParameters() {
    const RunParameters truth = Si(2e15, 45, 0);
    FitPanel panel;
    panel.SetStart(Si(5e14, 30, 0));
    panel.SetMeasured(Synthetic(truth, 20, 300, 40), false);
    panel.FitBox(FitParameter::AcceptorDensity)->setChecked(false);
    QVERIFY(RunAndWait(panel));
    QVERIFY(!panel.FitRunning());
    QVERIFY(panel.LastResult());
    QCOMPARE(panel.LastResult()->status, FitResult::Status::Converged);
    const RunParameters fitted = panel.LastResult()->fitted;
    QVERIFY(std::fabs(fitted.doping.donorDensity / 2e15 - 1) < 1e-6);
    QVERIFY(std::fabs(fitted.doping.donorLevel / kMilli - 45) < 1e-6);
    // The rows and the curve take the fitted values.
    QCOMPARE(panel.ValueField(FitParameter::DonorDensity)->text(), QStringLiteral("2E15"));
    QCOMPARE(panel.ValueField(FitParameter::DonorLevel)->text(), QStringLiteral("45"));
    const QString text = panel.ResultText();
    QVERIFY2(text.contains(QStringLiteral("収束しました")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("χ²/自由度")));
    QVERIFY(text.contains(QStringLiteral("相関行列")));
    QVERIFY(text.contains(QStringLiteral("残差のばらつき")));
    // One ratio per point, all 1.
    const MeasuredMarks& ratios = panel.ResidualPlot()->Measured(0);
    QCOMPARE(ratios.Count(), 40);
    for (int i = 0; i < ratios.Count(); ++i)
        QVERIFY(std::fabs(ratios.At(i).y - 1) < 1e-6);
}

void TestFitPanel::fitKeepsToTheRange() {
    FitPanel panel;
    panel.SetStart(Si(1e15, 40, 0));
    panel.SetMeasured(Synthetic(Si(1e15, 45, 0), 20, 300, 40, 0.05), false);
    panel.FitBox(FitParameter::AcceptorDensity)->setChecked(false);
    panel.SetFitRange(100, 20); // either order
    QCOMPARE(panel.RangeLowField()->text(), QStringLiteral("20.0"));
    QCOMPARE(panel.RangeHighField()->text(), QStringLiteral("100.0"));
    QVERIFY(RunAndWait(panel));
    int inside = 0;
    for (const MeasuredPoint& p : Synthetic(Si(1e15, 45, 0), 20, 300, 40).points)
        inside += p.temperature >= 20 && p.temperature <= 100;
    QCOMPARE(panel.LastResult()->dof, inside - 2);
    QCOMPARE(panel.ResidualPlot()->Measured(0).Count(), inside);
}

void TestFitPanel::stopEndsTheFit() {
    // Many points make every iteration long, so the stop lands before the end.
    FitPanel panel;
    panel.SetStart(Si(1e14, 20, 1e12));
    panel.SetMeasured(Synthetic(Si(1e15, 45, 1e13), 15, 400, 4000, 0.05), false);
    panel.RunButton()->click();
    QVERIFY(panel.FitRunning());
    QVERIFY(!panel.RunButton()->isEnabled());
    QVERIFY(panel.StopButton()->isEnabled());
    QSignalSpy finished(&panel, &FitPanel::fitFinished);
    panel.StopButton()->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(panel.LastResult()->status, FitResult::Status::Stopped);
    QVERIFY(panel.ResultText().contains(QStringLiteral("停止しました")));
    QVERIFY(panel.RunButton()->isEnabled());
    QVERIFY(!panel.StopButton()->isEnabled());
}

void TestFitPanel::notConvergedIsReportedWithTheLastValues() {
    FitPanel panel;
    panel.SetStart(Si(1e13, 10, 0));
    panel.SetMeasured(Synthetic(Si(1e15, 45, 0), 20, 300, 40), false);
    panel.FitBox(FitParameter::AcceptorDensity)->setChecked(false);
    panel.SetIterationLimit(2);
    QVERIFY(RunAndWait(panel));
    QCOMPARE(panel.LastResult()->status, FitResult::Status::NotConverged);
    QVERIFY(panel.ResultText().contains(QStringLiteral("2 回の反復で収束しませんでした")));
    // The last values are in the table and in the rows.
    const QString last =
        FitPanel::FieldText(FitParameter::DonorDensity, panel.LastResult()->values[0].value);
    QCOMPARE(panel.ValueField(FitParameter::DonorDensity)->text(), last);
    QVERIFY(panel.ResultText().contains(last));
}

void TestFitPanel::badFitsNeverSayConverged_data() {
    QTest::addColumn<double>("scale"); // of the measured densities
    QTest::addColumn<double>("startNd");
    QTest::addColumn<double>("startNa");
    QTest::addColumn<bool>("fitNa");
    QTest::addColumn<int>("expected"); // -1: any but a false "converged"
    QTest::newRow("densities beyond any doping")
        << 1e9 << 1e15 << 0.0 << false << int(FitResult::Status::AtBound);
    QTest::newRow("n-type data, p-type start") << 1.0 << 1e10 << 1e16 << true << -1;
}

void TestFitPanel::badFitsNeverSayConverged() {
    QFETCH(double, scale);
    QFETCH(double, startNd);
    QFETCH(double, startNa);
    QFETCH(bool, fitNa);
    QFETCH(int, expected);
    RecordedMessages messages;
    FitPanel panel;
    panel.SetStart(Si(startNd, 45, startNa));
    MeasuredSeries data = Synthetic(Si(1e15, 45, 1e12), 20, 600, 40, 0.02);
    for (MeasuredPoint& p : data.points)
        p.density *= scale;
    panel.SetMeasured(data, false);
    panel.FitBox(FitParameter::AcceptorDensity)->setChecked(fitNa);
    QVERIFY(RunAndWait(panel));
    const FitResult& r = *panel.LastResult();
    if (expected >= 0)
        QCOMPARE(int(r.status), expected);
    const QString text = panel.ResultText();
    if (r.status == FitResult::Status::Converged) {
        for (const FittedValue& v : r.values)
            QVERIFY(std::isfinite(v.value));
        QVERIFY(r.chi2 <= r.startChi2);
        return;
    }
    QVERIFY2(!text.contains(QStringLiteral("収束しました")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("収束していません")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromStdString(r.reason)), qPrintable(text));
}

void TestFitPanel::hallReversalNeedsTheTwoCarrierModel() {
    RecordedMessages messages;
    const TransportParameters t = *TransportDefaults(2);
    FitPanel panel;
    panel.SetStart(GeStart(1e15));
    panel.SetMeasured(HallThroughReversal(t), false);
    panel.SetTransport(t, false); // transport off: one-carrier Hall densities
    QVERIFY(!panel.TransportModel());
    QSignalSpy wanted(&panel, &FitPanel::transportRequested);
    panel.RunButton()->click();
    QCOMPARE(wanted.count(), 1); // the user agreed to turn it on
    QVERIFY(!panel.FitRunning());
    QVERIFY(!panel.LastResult());
}

void TestFitPanel::oneCarrierHallFitSaysItsModel() {
    // Hall coefficients of one sign, transport off: fitted as the Hall
    // density of one carrier, and the result says so and what fits better.
    RecordedMessages messages;
    const TransportParameters t = *TransportDefaults(2);
    duva::MeasuredSeries below = HallThroughReversal(t);
    below.points.erase(std::remove_if(below.points.begin(), below.points.end(),
                                      [](const duva::MeasuredPoint& p) {
                                          return !(p.hallCoefficient > 0) || p.temperature > 250;
                                      }),
                       below.points.end());
    for (const bool transport : {false, true}) {
        FitPanel panel;
        panel.SetStart(GeStart(1e15));
        panel.SetMeasured(below, false);
        panel.SetTransport(t, transport);
        for (int i = 0; i < FitPanel::kParameterCount; ++i)
            panel.FitBox(FitParameter(i))
                ->setChecked(FitParameter(i) == FitParameter::AcceptorDensity);
        QVERIFY(RunAndWait(panel));
        QCOMPARE(panel.ResultText().contains(QStringLiteral("二種キャリアのモデルで合わせて")),
                 !transport);
    }
}

void TestFitPanel::hallReversalFittedWithItsSign() {
    RecordedMessages messages;
    const TransportParameters t = *TransportDefaults(2);
    FitPanel panel;
    panel.SetStart(GeStart(1e15));
    panel.SetMeasured(HallThroughReversal(t), false);
    panel.SetTransport(t, true);
    QCOMPARE(panel.TransportModel(), std::optional(TransportQuantity::Hall));
    for (int i = 0; i < FitPanel::kParameterCount; ++i)
        panel.FitBox(FitParameter(i))->setChecked(FitParameter(i) == FitParameter::AcceptorDensity);
    QVERIFY(RunAndWait(panel));
    const FitResult& r = *panel.LastResult();
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    QVERIFY(std::fabs(r.values[0].value / 2.3e12 - 1) < 1e-6);
    const QString text = panel.ResultText();
    QVERIFY2(text.contains(QStringLiteral("符号反転")), qPrintable(text));
    const std::optional<double> model = ModelHallReversal(r.fitted, t, 100, 350);
    QVERIFY(model);
    QVERIFY2(text.contains(QString::number(*model, 'f', 1) + QStringLiteral(" K")),
             qPrintable(text));
    // Ratios only where model and data have the same sign, all 1.
    const MeasuredMarks& ratios = panel.ResidualPlot()->Measured(0);
    QVERIFY(ratios.Count() >= 45);
    for (int i = 0; i < ratios.Count(); ++i)
        QVERIFY(std::fabs(ratios.At(i).y - 1) < 1e-4);
}

void TestFitPanel::transportRowsOnlyWithTheTransportModel_data() {
    QTest::addColumn<QuantityKind>("quantity");
    QTest::addColumn<bool>("twoCarrierHall");
    QTest::addColumn<bool>("shown");
    QTest::newRow("density") << QuantityKind::Electrons << true << false;
    QTest::newRow("Hall, transport off") << QuantityKind::Hall << false << false;
    QTest::newRow("Hall, transport on") << QuantityKind::Hall << true << true;
    QTest::newRow("resistivity") << QuantityKind::Resistivity << false << true;
}

// The transport model's rows are there only while the points are compared
// with it; hidden, a checked one is not fitted and its text is not read.
void TestFitPanel::transportRowsOnlyWithTheTransportModel() {
    QFETCH(QuantityKind, quantity);
    QFETCH(bool, twoCarrierHall);
    QFETCH(bool, shown);
    const FitParameter transportRows[] = {
        FitParameter::ElectronMobility, FitParameter::HoleMobility,
        FitParameter::ElectronMobilityExponent, FitParameter::HoleMobilityExponent,
        FitParameter::HallFactor};
    RecordedMessages messages;
    FitPanel panel;
    panel.SetStart(Si(1e15, 45, 0));
    panel.SetTransport(*TransportDefaults(1), twoCarrierHall);
    for (FitParameter p : transportRows) {
        QVERIFY(panel.FitBox(p) && panel.ValueField(p) && panel.ValueSlider(p));
        QVERIFY(!panel.FitBox(p)->isChecked()); // held by default
        QVERIFY(!panel.ValueField(p)->isVisibleTo(&panel));
    }
    MeasuredSeries data = Synthetic(Si(1e15, 45, 0), 50, 300, 20);
    data.quantity = quantity;
    if (quantity == QuantityKind::Resistivity)
        for (MeasuredPoint& p : data.points)
            p.density =
                ModelTransport(Si(1e15, 45, 0), *TransportDefaults(1), p.temperature).resistivity;
    panel.SetMeasured(data, false);
    for (FitParameter p : transportRows) {
        QCOMPARE(panel.FitBox(p)->isVisibleTo(&panel), shown);
        QCOMPARE(panel.ValueField(p)->isVisibleTo(&panel), shown);
        QCOMPARE(panel.ValueSlider(p)->isVisibleTo(&panel), shown);
    }
    QCOMPARE(panel.ValueField(FitParameter::ElectronMobility)->text(), QStringLiteral("1350"));
    QCOMPARE(panel.ValueField(FitParameter::HoleMobilityExponent)->text(), QStringLiteral("2.2"));
    QCOMPARE(panel.TransportValues().has_value(), shown);

    // A Hall factor checked with text that is no value: in use, it stops
    // the fit with a message; hidden, the fit runs without it.
    panel.FitBox(FitParameter::HallFactor)->setChecked(true);
    panel.ValueField(FitParameter::HallFactor)->setText(QStringLiteral("x"));
    panel.FitBox(FitParameter::AcceptorDensity)->setChecked(false);
    if (shown) {
        panel.RunButton()->click();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].contains(QStringLiteral("rH の「x」は数値ではありません")),
                 qPrintable(messages.messages[0]));
        QVERIFY(!panel.FitRunning());
        return;
    }
    QVERIFY(RunAndWait(panel));
    QVERIFY(messages.messages.isEmpty());
    for (const FittedValue& v : panel.LastResult()->values)
        QVERIFY(!IsTransportParameter(v.parameter));
}

// The rows take the window's transport values at the start and later those
// that change there; a fitted value stays while its own field does not.
void TestFitPanel::transportRowsFollowTheWindow() {
    FitPanel panel;
    TransportParameters window = *TransportDefaults(2);
    panel.SetTransport(window, true);
    panel.SetStart(GeStart(1e13));
    panel.SetMeasured(HallThroughReversal(window), false);
    QCOMPARE(panel.ValueField(FitParameter::ElectronMobility)->text(), QStringLiteral("3900"));
    // The mobility slides by decades: 3900 sits 3.59 decades above 1.
    QCOMPARE(panel.ValueSlider(FitParameter::ElectronMobility)->value(), 359);
    QCOMPARE(panel.ValueSlider(FitParameter::ElectronMobilityExponent)->value(), 166);
    const QVector<double> before = panel.CurveY();
    panel.ValueSlider(FitParameter::ElectronMobility)->setValue(400);
    QCOMPARE(panel.ValueField(FitParameter::ElectronMobility)->text(), QStringLiteral("10000"));
    QCOMPARE(panel.TransportValues()->electronMobility, 1e4);
    QVERIFY(panel.CurveY() != before); // the curve uses the row

    window.hallFactor = 1.18; // another field of the window
    panel.SetTransport(window, true);
    QCOMPARE(panel.ValueField(FitParameter::HallFactor)->text(), QStringLiteral("1.18"));
    QCOMPARE(panel.ValueField(FitParameter::ElectronMobility)->text(), QStringLiteral("10000"));
    window.electronMobility = 3800; // its own field
    panel.SetTransport(window, true);
    QCOMPARE(panel.ValueField(FitParameter::ElectronMobility)->text(), QStringLiteral("3800"));
    // Each opening starts from the window's values.
    panel.ValueField(FitParameter::HoleMobility)->setText(QStringLiteral("2000"));
    panel.SetStart(GeStart(1e13));
    QCOMPARE(panel.ValueField(FitParameter::HoleMobility)->text(), QStringLiteral("1900"));
    // Values the window cannot use leave the rows as they are.
    panel.SetTransport(std::nullopt, true, QStringLiteral("bad"));
    QCOMPARE(panel.ValueField(FitParameter::HallFactor)->text(), QStringLiteral("1.18"));
    QVERIFY(!panel.TransportValues());
}

// rho of p-type Ge from the model: a fit of the acceptor density and the
// hole mobility from values off by a factor finds both again, puts them
// into the rows and names them with their units.
void TestFitPanel::resistivityFitRecoversAMobility() {
    RecordedMessages messages;
    const TransportParameters truth = *TransportDefaults(2);
    const RunParameters ge = GeStart(2.3e14);
    MeasuredSeries rho;
    rho.quantity = QuantityKind::Resistivity;
    for (double temperature = 100; temperature <= 300; temperature += 10)
        rho.points.push_back({temperature, ModelTransport(ge, truth, temperature).resistivity, 0});
    TransportParameters window = truth;
    window.holeMobility = 1000;
    FitPanel panel;
    panel.SetStart(GeStart(1e14));
    panel.SetTransport(window, false);
    panel.SetMeasured(rho, false);
    for (int i = 0; i < FitPanel::kParameterCount; ++i)
        panel.FitBox(FitParameter(i))
            ->setChecked(FitParameter(i) == FitParameter::AcceptorDensity ||
                         FitParameter(i) == FitParameter::HoleMobility);
    QVERIFY(RunAndWait(panel));
    QVERIFY(messages.messages.isEmpty());
    const FitResult& r = *panel.LastResult();
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    QCOMPARE(r.values.size(), std::size_t(2));
    QVERIFY2(std::fabs(r.fittedTransport.holeMobility / 1900 - 1) < 1e-4,
             qPrintable(QString::number(r.fittedTransport.holeMobility)));
    QVERIFY(std::fabs(r.fitted.doping.acceptorDensity / 2.3e14 - 1) < 1e-4);
    QCOMPARE(panel.ValueField(FitParameter::HoleMobility)->text(), QStringLiteral("1900"));
    QCOMPARE(panel.TransportValues()->holeMobility, 1900.0);
    const QString text = panel.ResultText();
    QVERIFY2(text.contains(QStringLiteral("μp(300 K)")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("cm^2/(V·s)")));
    // One ratio per point, all 1.
    const MeasuredMarks& ratios = panel.ResidualPlot()->Measured(0);
    QCOMPARE(ratios.Count(), int(rho.points.size()));
    for (int i = 0; i < ratios.Count(); ++i)
        QVERIFY(std::fabs(ratios.At(i).y - 1) < 1e-4);
}

void TestFitPanel::estimateFillsTheRows() {
    RecordedMessages messages;
    FitPanel panel;
    panel.SetStart(Si(0, 30, 1e14)); // the material known, the doping not
    panel.SetMeasured(Synthetic(Si(1e15, 45, 0), 20, 400, 40, 0.02), false);
    panel.FitBox(FitParameter::DonorDensity)->setChecked(false);
    panel.EstimateButton()->click();
    QVERIFY(messages.messages.isEmpty());
    const RunParameters p = panel.Parameters();
    QVERIFY2(std::fabs(p.doping.donorDensity / 1e15 - 1) < 0.2,
             qPrintable(QString::number(p.doping.donorDensity)));
    QCOMPARE(p.doping.acceptorDensity, 0.0);
    QVERIFY(std::fabs(p.doping.donorLevel / kMilli / 45 - 1) < 0.3);
    QVERIFY(panel.FitBox(FitParameter::DonorDensity)->isChecked());
    QVERIFY(!panel.FitBox(FitParameter::AcceptorDensity)->isChecked());
    QVERIFY(panel.FitBox(FitParameter::DonorLevel)->isChecked());
    // From there, the fit converges.
    QVERIFY(RunAndWait(panel));
    QCOMPARE(panel.LastResult()->status, FitResult::Status::Converged);

    // Without points it says so.
    FitPanel empty;
    empty.EstimateButton()->click();
    QCOMPARE(messages.messages.size(), 1);
}

void TestFitPanel::refusals_data() {
    QTest::addColumn<bool>("withData");
    QTest::addColumn<QString>("rangeLow");
    QTest::addColumn<QString>("donorText");
    QTest::addColumn<bool>("noneChecked");
    QTest::addColumn<QString>("message");
    QTest::newRow("no data") << false << ""
                             << "1E15" << false << "測定データが開かれていません";
    QTest::newRow("range not a number")
        << true << "2O"
        << "1E15" << false << "温度範囲の「2O」は数値ではありません";
    QTest::newRow("field not a number")
        << true << ""
        << "1E1x" << false << "Nd (cm^-3) の「1E1x」は数値ではありません";
    QTest::newRow("negative density")
        << true << ""
        << "-1" << false << "Nd (cm^-3) には 0 以上の数を入力してください";
    QTest::newRow("nothing to fit") << true << ""
                                    << "1E15" << true << "フィットするパラメータが選ばれていません";
    QTest::newRow("too few points") << true << "295"
                                    << "1E15" << false << "より多い測定点が必要です";
}

void TestFitPanel::refusals() {
    QFETCH(bool, withData);
    QFETCH(QString, rangeLow);
    QFETCH(QString, donorText);
    QFETCH(bool, noneChecked);
    QFETCH(QString, message);
    RecordedMessages dialogs;
    FitPanel panel;
    panel.SetStart(Si(1e15, 45, 0));
    if (withData)
        panel.SetMeasured(Synthetic(Si(1e15, 45, 0), 20, 300, 40), false);
    panel.RangeLowField()->setText(rangeLow);
    panel.ValueField(FitParameter::DonorDensity)->setText(donorText);
    if (noneChecked)
        for (int i = 0; i < FitPanel::kParameterCount; ++i)
            panel.FitBox(FitParameter(i))->setChecked(false);
    const QVector<double> curve = panel.CurveY();
    panel.RunButton()->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].contains(message), qPrintable(dialogs.messages[0]));
    // Nothing else happened.
    QVERIFY(!panel.FitRunning());
    QVERIFY(!panel.LastResult());
    QVERIFY(panel.ResultText().isEmpty());
    QCOMPARE(panel.CurveY(), curve);
    QCOMPARE(panel.ValueField(FitParameter::DonorDensity)->text(), donorText);
}

void TestFitPanel::closingDuringAFitIsSafe() {
    auto panel = std::make_unique<FitPanel>();
    panel->SetStart(Si(1e14, 20, 1e12));
    panel->SetMeasured(Synthetic(Si(1e15, 45, 1e13), 15, 400, 2000, 0.05), false);
    panel->RunButton()->click();
    QVERIFY(panel->FitRunning());
    panel.reset(); // stops and joins; the queued result is dropped
    QTest::qWait(50);
}

QTEST_MAIN(TestFitPanel)
#include "tst_fit_panel.moc"
