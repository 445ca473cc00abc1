#include "model/carrier_model.h"
#include "model/neutrality.h"
#include "model/sweep_walk.h"

#include <QTest>
#include <cmath>

using namespace duva;

namespace {
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};

bool Near(double a, double b, double rel) {
    return std::fabs(a - b) <= rel * std::fabs(b);
}
} // namespace

class TestCarrierModel : public QObject {
    Q_OBJECT
  private slots:
    void bandState_data();
    void bandState();
    void chargesAtTrialLevel();
    void exponentialBounds();
    void arithmeticErrors_data();
    void arithmeticErrors();
    void fractionalValleyCountScalesNc();

    void searchStopsOnExactEquality();
    void searchZeroSumRatioKeepsGoing();
    void searchCapAfterSeedOne();
    void undopedAtFourPointFiveKelvinStopsAtQuarterGap();
    void searchLeavesPendingStep();

    void walkPointCountAndLastTemperature_data();
    void walkPointCountAndLastTemperature();
    void walkCarriesFermiLevelAndStep();
    void walkDownwardComputesNothing();
    void walkErrorKeepsPointsSoFar();
    void walkStepTooSmallToAdvance();
    void endpointsShareThePassCounter();
    void endpointsDefaultSilicon();
};

void TestCarrierModel::bandState_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("nc");
    QTest::addColumn<double>("nv");
    QTest::addColumn<double>("eg");
    QTest::newRow("Si 10 K") << 10.0 << 1.73728e17 << 6.23004e16 << 1.16992678;
    QTest::newRow("Si 300 K") << 300.0 << 2.85464e19 << 1.02370e19 << 1.12451923;
    QTest::newRow("Si 1000 K") << 1000.0 << 1.73728e20 << 6.23004e19 << 0.880880196;
}

void TestCarrierModel::bandState() {
    QFETCH(double, t);
    QFETCH(double, nc);
    QFETCH(double, nv);
    QFETCH(double, eg);
    const BandState b = EvaluateBandState(t, kSi);
    QVERIFY(Near(b.conductionDensity, nc, 5e-6));
    QVERIFY(Near(b.valenceDensity, nv, 5e-6));
    QVERIFY(Near(b.bandGap, eg, 5e-9));
    QCOMPARE(b.temperature, t);
    // The operation order is part of the result.
    QCOMPARE(b.conductionDensity, std::pow(0.33 * t, 1.5) * 4.83 * 6.0 * 1e15);
    QCOMPARE(b.bandGap, 1.170 - (4.73e-4 * t) * t / (t + 636));
}

void TestCarrierModel::chargesAtTrialLevel() {
    const BandState b = EvaluateBandState(300, kSi);
    const DopingParameters d{0.045, 1e16, 0.045, 1e15};
    const ChargeDensities c = EvaluateCharges(0.6, b, d);
    QVERIFY(Near(c.electrons, 4.40225e10, 5e-6));
    QVERIFY(Near(c.holes, 8.51583e8, 5e-6));
    QVERIFY(Near(c.ionisedAcceptors, 1.0e15, 5e-6));
    QVERIFY(Near(c.ionisedDonors, 1.0e16, 5e-6));
    // No doping: no ionised impurities at any level.
    const ChargeDensities none = EvaluateCharges(0.3, b, DopingParameters{});
    QCOMPARE(none.ionisedAcceptors, 0.0);
    QCOMPARE(none.ionisedDonors, 0.0);
}

void TestCarrierModel::exponentialBounds() {
    QVERIFY(std::isinf(checked::exp(709.7822265625)));
    QVERIFY(std::isfinite(checked::exp(std::nextafter(709.7822265625, 0.0))));
    QCOMPARE(checked::exp(-708.39599609375), 0.0);
    const double justAbove = checked::exp(std::nextafter(-708.39599609375, 0.0));
    QVERIFY(justAbove > 0 && std::isnormal(justAbove));
    // Undoped silicon at 9.5 K: n and p are exactly 0 at mid-gap.
    const BandState b = EvaluateBandState(9.5, kSi);
    const ChargeDensities c = EvaluateCharges(b.bandGap / 2, b, DopingParameters{});
    QCOMPARE(c.electrons, 0.0);
    QCOMPARE(c.holes, 0.0);
}

void TestCarrierModel::arithmeticErrors_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("which");
    QTest::newRow("finite product overflows") << int(ArithmeticError::Kind::Overflow) << 0;
    QTest::newRow("negative base of the 1.5 power")
        << int(ArithmeticError::Kind::InvalidOperation) << 1;
    QTest::newRow("division by zero at T = 0") << int(ArithmeticError::Kind::DivideByZero) << 2;
    QTest::newRow("0 / 0") << int(ArithmeticError::Kind::InvalidOperation) << 3;
    QTest::newRow("inf - inf") << int(ArithmeticError::Kind::InvalidOperation) << 4;
}

void TestCarrierModel::arithmeticErrors() {
    QFETCH(int, kind);
    QFETCH(int, which);
    try {
        switch (which) {
        case 0: {
            // A few kelvin, a trial level well above the gap: exp is finite
            // but Nc * exp is not.
            const BandState b = EvaluateBandState(2, kSi);
            (void)EvaluateCharges(b.bandGap + 700 * kBoltzmann * 2, b, DopingParameters{});
            break;
        }
        case 1:
            (void)EvaluateBandState(-10, kSi);
            break;
        case 2:
            (void)EvaluateCharges(0.5, BandState{0, 1e17, 1e17, 1.1}, DopingParameters{});
            break;
        case 3:
            (void)checked::div(0.0, 0.0);
            break;
        case 4:
            (void)checked::sub(HUGE_VAL, HUGE_VAL);
            break;
        }
        QFAIL("no error raised");
    } catch (const ArithmeticError& e) {
        QCOMPARE(int(e.kind()), kind);
        QVERIFY(QString::fromUtf8(e.what()).size() > 0);
    }
    // A saturating exponential alone is no error.
    QVERIFY(std::isinf(checked::mul(2.0, checked::exp(800))));
}

void TestCarrierModel::fractionalValleyCountScalesNc() {
    MaterialParameters m = kSi;
    m.valleyCount = 5.5;
    QVERIFY(Near(EvaluateBandState(300, m).conductionDensity,
                 EvaluateBandState(300, kSi).conductionDensity * 5.5 / 6, 1e-15));
}

void TestCarrierModel::searchStopsOnExactEquality() {
    // Nd = Na at low temperature: both sums equal the common density once n
    // and p vanish, and the search stops wherever the walk stands.
    const BandState b = EvaluateBandState(20, kSi);
    const DopingParameters d{0.045, 1e16, 0.045, 1e16};
    NeutralityState s{b.bandGap / 2, 0, 1, 0};
    const ChargeDensities c = SolveNeutrality(20, b, d, s);
    QCOMPARE(c.ionisedDonors + c.holes, c.electrons + c.ionisedAcceptors);
    QVERIFY(s.iteration <= 3);
}

void TestCarrierModel::searchZeroSumRatioKeepsGoing() {
    // Undoped at 5 K from the valence edge: p > 0 and n underflows to
    // exactly 0, so the ratio is 2.0 and the search makes another pass (here
    // the last one, which the cap stops).
    const BandState b = EvaluateBandState(5, kSi);
    NeutralityState s{0, 0, kPassCap - 2, 0};
    (void)SolveNeutrality(5, b, DopingParameters{}, s);
    QCOMPARE(s.ratio, kZeroSumRatio);
}

void TestCarrierModel::searchCapAfterSeedOne() {
    // From a seed one below the cap exactly one pass is made, and the
    // search leaves the step it has just applied.
    const BandState b = EvaluateBandState(300, kSi);
    const DopingParameters d{0.045, 1e16, 0.045, 1e15};
    NeutralityState t{b.bandGap / 2, 0.01, kPassCap - 1, 0};
    const double before = t.fermiLevel;
    (void)SolveNeutrality(300, b, d, t);
    QCOMPARE(t.iteration, kPassCap);
    QCOMPARE(t.fermiLevel, before + 0.01);
    QCOMPARE(t.step, 0.01);
}

void TestCarrierModel::undopedAtFourPointFiveKelvinStopsAtQuarterGap() {
    const BandState b = EvaluateBandState(4.5, kSi);
    NeutralityState s{0, 0, 1, 0};
    (void)SolveNeutrality(4.5, b, DopingParameters{}, s);
    QCOMPARE(s.fermiLevel, b.bandGap / 2 / 2);
    QCOMPARE(s.iteration, 3.0);
}

void TestCarrierModel::searchLeavesPendingStep() {
    // A search that stops on the ratio leaves a new step, computed but not
    // applied: Eg / (2 * iteration) in size.
    const BandState b = EvaluateBandState(300, kSi);
    const DopingParameters d{0.045, 1e16, 0.045, 1e15};
    NeutralityState s{b.bandGap / 2, 0, 1, 0};
    (void)SolveNeutrality(300, b, d, s);
    QVERIFY(s.ratio < kRatioThreshold);
    QCOMPARE(std::fabs(s.step), b.bandGap / 2 / s.iteration);
}

void TestCarrierModel::walkPointCountAndLastTemperature_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("last");
    QTest::newRow("10 to 1000 by 10") << 10.0 << 1000.0 << 10.0 << 100 << 1000.0;
    QTest::newRow("10 to 1000 by 0.1") << 10.0 << 1000.0 << 0.1 << 9900 << 999.9000000001588;
    QTest::newRow("10 to 20 by 10") << 10.0 << 20.0 << 10.0 << 2 << 20.0;
}

void TestCarrierModel::walkPointCountAndLastTemperature() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, step);
    QFETCH(int, points);
    QFETCH(double, last);
    RunParameters p;
    p.material = kSi;
    p.sweep = {start, end, step};
    SweepWalk walk(p);
    int count = 0;
    PointResult lastPoint;
    while (auto r = walk.Next()) {
        lastPoint = *r;
        ++count;
    }
    QCOMPARE(count, points);
    QCOMPARE(lastPoint.temperature, last);
    QVERIFY(walk.finished());
}

void TestCarrierModel::walkCarriesFermiLevelAndStep() {
    RunParameters p;
    p.material = kSi;
    p.doping = {0.039, 1e16, 0.045, 1e10};
    p.sweep = {10, 1000, 10};
    SweepWalk walk(p);
    // The first search starts at the valence edge with step 0.
    NeutralityState s{0, 0, 1, 0};
    BandState b = EvaluateBandState(10, kSi);
    (void)SolveNeutrality(10, b, p.doping, s);
    const PointResult first = *walk.Next();
    QCOMPARE(first.fermiLevel, s.fermiLevel);
    // The second starts from the first's level and pending step.
    b = EvaluateBandState(20, kSi);
    s.iteration = 1;
    const ChargeDensities c = SolveNeutrality(20, b, p.doping, s);
    const PointResult second = *walk.Next();
    QCOMPARE(second.fermiLevel, s.fermiLevel);
    QCOMPARE(second.electrons, c.electrons);
    QCOMPARE(second.holes, c.holes);
    QCOMPARE(second.bandGap, b.bandGap);
}

void TestCarrierModel::walkDownwardComputesNothing() {
    RunParameters p;
    p.material = kSi;
    p.sweep = {1000, 10, 10};
    SweepWalk walk(p);
    QVERIFY(!walk.Next().has_value());
}

void TestCarrierModel::walkErrorKeepsPointsSoFar() {
    // From -20 K up: the 1.5 power of a negative base fails at the first
    // point, before the report row grows.
    RunParameters p;
    p.material = kSi;
    p.sweep = {-20, 100, 10};
    SweepWalk walk(p);
    try {
        (void)walk.Next();
        QFAIL("expected an error");
    } catch (const SweepError& e) {
        QCOMPARE(e.temperature(), -20.0);
        QVERIFY(!e.rowGrown());
    }
    QVERIFY(!walk.Next().has_value());

    // A point that fails in the search (overflow of n at a few kelvin) comes
    // after the row has grown; the points before it were delivered.
    RunParameters q;
    q.material = kSi;
    q.doping = {0, 1e16, 0, 0};
    q.sweep = {0.5, 100, 0.5};
    SweepWalk w2(q);
    int delivered = 0;
    try {
        while (w2.Next())
            ++delivered;
    } catch (const SweepError& e) {
        QVERIFY(e.rowGrown());
        QCOMPARE(e.temperature(), 0.5 + 0.5 * delivered);
        return;
    }
    QSKIP("this build's arithmetic did not overflow for the low-temperature case");
}

void TestCarrierModel::walkStepTooSmallToAdvance() {
    RunParameters p;
    p.material = kSi;
    p.sweep = {1e20, 2e20, 1};
    SweepWalk walk(p);
    QVERIFY(walk.Next().has_value());
    QVERIFY_THROWS_EXCEPTION(SweepError, walk.Next());
    QVERIFY(!walk.Next().has_value());
}

void TestCarrierModel::endpointsShareThePassCounter() {
    RunParameters p;
    p.material = kSi;
    p.sweep = {10, 1000, 10};
    NeutralityState s;
    const EndpointResults r = SolveEndpoints(p, s);
    // Redo by hand: the end search continues the start search's counter.
    NeutralityState h;
    BandState b = EvaluateBandState(10, kSi);
    h.iteration = 1;
    h.fermiLevel = b.bandGap / 2;
    (void)SolveNeutrality(10, b, p.doping, h);
    const double afterStart = h.iteration;
    b = EvaluateBandState(1000, kSi);
    h.fermiLevel = b.bandGap / 2;
    (void)SolveNeutrality(1000, b, p.doping, h);
    QVERIFY(h.iteration > afterStart);
    QCOMPARE(r.end.fermiLevel, h.fermiLevel);
    QCOMPARE(s.iteration, h.iteration);
    QCOMPARE(s.step, h.step);
}

void TestCarrierModel::endpointsDefaultSilicon() {
    RunParameters p;
    p.material = kSi;
    p.sweep = {10, 1000, 10};
    NeutralityState s;
    const EndpointResults r = SolveEndpoints(p, s);
    QVERIFY(std::fabs(r.start.fermiLevel - 0.5845) < 1e-3);
    QVERIFY(std::fabs(r.end.fermiLevel - 0.3963) < 1e-3);
    QVERIFY(r.start.electrons > 1e-280 && r.start.electrons < 1e-276);
    QVERIFY(Near(r.end.electrons, 6.27e17, 1e-2));
    QCOMPARE(r.start.bandGap, EvaluateBandState(10, kSi).bandGap);
}

QTEST_APPLESS_MAIN(TestCarrierModel)
#include "tst_carrier_model.moc"
