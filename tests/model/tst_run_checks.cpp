// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_checks.h"
#include "model/sweep_size.h"

#include <cmath>

#include <QTest>

using namespace duva;

// Exercises the checks made on the text of the input fields before a run, and the count of sweep
// points. The rows start from the default texts and change a few; CheckRunInputs turns them into
// an outcome of Refused, NotANumber or Accepted, together with the parameters captured so far.
// Marker values in the parameters passed in show how far the capture got before it stopped. The
// declaration here lets a whole set of texts be one table column.
Q_DECLARE_METATYPE(duva::FieldTexts)

class TestRunChecks : public QObject {
    Q_OBJECT
  private slots:
    void refusals_data();
    void refusals();
    void acceptedCapture();
    void notANumber_data();
    void notANumber();
    void blankDopantsBecomeZero();
    void sweepPointCount_data();
    void sweepPointCount();
};

namespace {
// Fields not named keep their default text, so a row fails only through what it changes.
FieldTexts With(std::initializer_list<std::pair<Field, const char*>> changes) {
    FieldTexts t = FieldTexts::Defaults();
    for (const auto& [f, v] : changes)
        t[f] = v;
    return t;
}
} // namespace

void TestRunChecks::refusals_data() {
    QTest::addColumn<FieldTexts>("texts");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("sweepPage");
    QTest::newRow("start 0") << With({{Field::StartTemperature, "0"}}) << 1 << "0Kは測定できません"
                             << int(Field::StartTemperature) << false;
    QTest::newRow("end 0") << With({{Field::EndTemperature, "0"}}) << 2 << "0Kは測定できません"
                           << int(Field::EndTemperature) << false;
    QTest::newRow("step 0") << With({{Field::TemperatureStep, "0"}}) << 3
                            << "変化幅は０より大きくしてください" << int(Field::TemperatureStep)
                            << false;
    QTest::newRow("step -10") << With({{Field::TemperatureStep, "-10"}}) << 3
                              << "変化幅は０より大きくしてください" << int(Field::TemperatureStep)
                              << false;
    // The default start is 10, so an end of 10 makes the range empty. This check and the next
    // compare two fields, and their rows expect the sweep page to be brought up.
    QTest::newRow("start equals end")
        << With({{Field::EndTemperature, "10"}}) << 4 << "測定開始電圧と終了電圧が同じです"
        << int(Field::StartTemperature) << true;
    QTest::newRow("step larger than range")
        << With({{Field::TemperatureStep, "2000"}}) << 5 << "変化幅が大き過ぎます"
        << int(Field::TemperatureStep) << true;
    // The range is 10 - 1000 = -990, below the default step of 10, so a downward sweep is refused
    // by the same check as too large a step.
    QTest::newRow("downward sweep")
        << With({{Field::StartTemperature, "1000"}, {Field::EndTemperature, "10"}}) << 5
        << "変化幅が大き過ぎます" << int(Field::TemperatureStep) << true;
    // A blank mass or Mc has a check and message of its own and is not reported as text that is no
    // number.
    QTest::newRow("me blank") << With({{Field::ElectronMass, ""}}) << 6 << "空白ではいけません"
                              << int(Field::ElectronMass) << false;
    QTest::newRow("mh blank") << With({{Field::HoleMass, ""}}) << 7 << "空白ではいけません"
                              << int(Field::HoleMass) << false;
    QTest::newRow("Mc blank") << With({{Field::ConductionMinima, ""}}) << 8
                              << "Mcは空白ではいけません" << int(Field::ConductionMinima) << false;
    QTest::newRow("me zero") << With({{Field::ElectronMass, "0"}}) << 9
                             << "０より大きくしてください" << int(Field::ElectronMass) << false;
    QTest::newRow("mh negative") << With({{Field::HoleMass, "-1"}}) << 10
                                 << "０より大きくしてください" << int(Field::HoleMass) << false;
    // For Mc only zero is refused, unlike the masses, which must be above zero; acceptedCapture
    // lets an Mc of -2 through.
    QTest::newRow("Mc zero") << With({{Field::ConductionMinima, "0"}}) << 11
                             << "Mcは０ではいけません" << int(Field::ConductionMinima) << false;
    // Checks 1 and 11 would both fail; the lower number is reported, along with its field.
    QTest::newRow("first failing check wins")
        << With({{Field::StartTemperature, "0"}, {Field::ConductionMinima, "0"}}) << 1
        << "0Kは測定できません" << int(Field::StartTemperature) << false;
}

void TestRunChecks::refusals() {
    QFETCH(FieldTexts, texts);
    QFETCH(int, check);
    QFETCH(QString, message);
    QFETCH(int, field);
    QFETCH(bool, sweepPage);
    RunParameters before;
    // A marker: if the dopants were captured before the checks, the default text would overwrite
    // the 7.
    before.doping.donorDensity = 7;
    const RunCheckResult r = CheckRunInputs(texts, before);
    QCOMPARE(int(r.outcome), int(RunCheckResult::Outcome::Refused));
    QCOMPARE(r.check, check);
    QCOMPARE(QString::fromStdString(r.message), message);
    QCOMPARE(int(r.field), field);
    QCOMPARE(r.bringSweepPage, sweepPage);
    // The sweep is captured before the checks; nothing else is.
    QCOMPARE(r.parameters.sweep.startTemperature, std::stod(texts[Field::StartTemperature]));
    // The donor density still holds the marker, so a refused run leaves the doping as it was
    // passed in.
    QCOMPARE(r.parameters.doping.donorDensity, 7.0);
}

void TestRunChecks::acceptedCapture() {
    FieldTexts t = With({{Field::DonorLevel, "39"},
                         {Field::DonorDensity, "1E16"},
                         {Field::AcceptorLevel, "45"},
                         {Field::AcceptorDensity, "1e10"},
                         {Field::EndTemperature, "20"}});
    const RunCheckResult r = CheckRunInputs(t, RunParameters{});
    QCOMPARE(int(r.outcome), int(RunCheckResult::Outcome::Accepted));
    const RunParameters& p = r.parameters;
    // The level's text is scaled by 0.001 on capture, so "39" becomes 0.039, while densities are
    // taken as typed. The expected value is written as the same product to get the same rounding.
    QCOMPARE(p.doping.donorLevel, 39 * 0.001);
    QCOMPARE(p.doping.donorDensity, 1e16);
    QCOMPARE(p.doping.acceptorLevel, 45 * 0.001);
    QCOMPARE(p.doping.acceptorDensity, 1e10);
    // From here to the valley count the values come from the default texts; alpha is typed as 4.73
    // and scaled by 0.0001.
    QCOMPARE(p.material.gapAtZero, 1.17);
    QCOMPARE(p.material.alpha, 4.73 * 0.0001);
    QCOMPARE(p.material.beta, 636.0);
    QCOMPARE(p.material.electronMass, 0.33);
    QCOMPARE(p.material.holeMass, 0.55);
    QCOMPARE(p.material.valleyCount, 6.0);
    QCOMPARE(p.sweep.startTemperature, 10.0);
    QCOMPARE(p.sweep.endTemperature, 20.0); // the step may equal the range
    QCOMPARE(p.sweep.temperatureStep, 10.0);
    // Negative temperatures and a negative Mc are not refused.
    const RunCheckResult neg = CheckRunInputs(
        With({{Field::StartTemperature, "-50"}, {Field::ConductionMinima, "-2"}}), RunParameters{});
    QCOMPARE(int(neg.outcome), int(RunCheckResult::Outcome::Accepted));
}

void TestRunChecks::notANumber_data() {
    QTest::addColumn<FieldTexts>("texts");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<double>("donorDensity");
    // An empty start is not a blank field with its own check but a failed conversion, and the
    // reported text is empty. The sweep is read first, so the donor density keeps its -1.
    QTest::newRow("empty start") << With({{Field::StartTemperature, ""}}) << "" << -1.0;
    QTest::newRow("1.2.3 step") << With({{Field::TemperatureStep, "1.2.3"}}) << "1.2.3" << -1.0;
    // "abc" is not blank, so it passes check 6 and fails when the mass has to be compared with
    // zero, still before the dopants are captured.
    QTest::newRow("me text, checked afresh")
        << With({{Field::ElectronMass, "abc"}}) << "abc" << -1.0;
    // Captured in order: Edit1..Edit4 are written before Edit11 fails.
    QTest::newRow("alpha after dopants")
        << With({{Field::DonorDensity, "5"}, {Field::GapAlpha, "x"}}) << "x" << 5.0;
}

void TestRunChecks::notANumber() {
    QFETCH(FieldTexts, texts);
    QFETCH(QString, bad);
    QFETCH(double, donorDensity);
    RunParameters before;
    // A marker that no row types in: finding -1 afterwards means that the donor density was never
    // written.
    before.doping.donorDensity = -1;
    const RunCheckResult r = CheckRunInputs(texts, before);
    QCOMPARE(int(r.outcome), int(RunCheckResult::Outcome::NotANumber));
    QCOMPARE(QString::fromStdString(r.badText), bad);
    QCOMPARE(QString::fromStdString(r.message), "'" + bad + "' は浮動小数点数ではありません");
    // A failed conversion does not undo earlier captures: in the alpha row the donor density is
    // already 5 when "x" is met.
    QCOMPARE(r.parameters.doping.donorDensity, donorDensity);
}

void TestRunChecks::blankDopantsBecomeZero() {
    FieldTexts t = With({{Field::DonorDensity, ""}, {Field::AcceptorLevel, " "}});
    // Changes the texts in place and returns whether it filled anything in; the second call below
    // finds nothing left to fill and returns false.
    QVERIFY(FillBlankDopants(t));
    QCOMPARE(t[Field::DonorDensity], std::string("0"));
    QCOMPARE(t[Field::AcceptorLevel], std::string(" ")); // spaces are not blank
    QVERIFY(!FillBlankDopants(t));
}

// The edges of the count; the window's refusals are tested with the window.
void TestRunChecks::sweepPointCount_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("step");
    // The count is a double, so that it can be infinite instead of overflowing an integer.
    QTest::addColumn<double>("count");
    // Both ends count: (1000 - 10) / 10 + 1 = 100.
    QTest::newRow("10 to 1000 by 10") << 10.0 << 1000.0 << 10.0 << 100.0;
    // 995 / 10 is 99.5, so the last point is 1000 and the count is still 100.
    QTest::newRow("end between two points") << 10.0 << 1005.0 << 10.0 << 100.0;
    QTest::newRow("start equals end") << 10.0 << 10.0 << 10.0 << 1.0;
    QTest::newRow("start above end") << 20.0 << 10.0 << 1.0 << 0.0;
    // Doubles near 1e17 are 16 apart, so adding 1 gives the start again. The count is 1, not the
    // 1e17 that a plain division would suggest.
    QTest::newRow("step cannot move the start") << 1e17 << 2e17 << 1.0 << 1.0;
    // 1.7e308 / 1e-10 is far beyond the largest double, about 1.8e308, so the count becomes
    // infinity.
    QTest::newRow("more points than a double holds") << 1.0 << 1.7e308 << 1e-10 << double(INFINITY);
}

void TestRunChecks::sweepPointCount() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, step);
    QFETCH(double, count);
    // The braces fill the sweep by position, so the order start, end, step matters.
    QCOMPARE(SweepPointCount({start, end, step}), count);
}

QTEST_APPLESS_MAIN(TestRunChecks)
#include "tst_run_checks.moc"
