// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's walk finishes: it goes on where a trial level overflows, marks
// the points it leaves unbalanced, and finishes them exactly when asked.
#include "model/exact_neutrality.h"
#include "model/statistics.h"
#include "model/sweep_walk.h"
#include "model/walk_balance.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace duva;

Q_DECLARE_METATYPE(duva::RunParameters)

namespace {
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};
const MaterialParameters kGe{0.7437, 4.774e-4, 235, 0.22, 0.29, 4};
const MaterialParameters kGaAs{1.519, 5.405e-4, 204, 0.067, 0.47, 1};

RunParameters Run(const MaterialParameters& m, DopingParameters d, SweepRange sweep,
                  Statistics statistics = Statistics::Boltzmann) {
    RunParameters p;
    p.material = m;
    p.doping = d;
    p.sweep = sweep;
    p.statistics = statistics;
    return p;
}

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

std::vector<PointResult> Sweep(const RunParameters& p) {
    std::vector<PointResult> points;
    SweepWalk walk(p);
    while (auto point = walk.Next())
        points.push_back(*point);
    return points;
}

// The sweep as it was walked before: every search raising its overflow.
// Returns the points up to the first error; `failed` tells whether one came.
std::vector<PointResult> SweepRaisingOverflow(const RunParameters& p, bool& failed) {
    std::vector<PointResult> points;
    NeutralityState s;
    failed = false;
    try {
        for (double t = p.sweep.startTemperature; t <= p.sweep.endTemperature;
             t += p.sweep.temperatureStep) {
            const BandState band = EvaluateBandState(t, p.material);
            s.iteration = 1;
            const ChargeDensities c = SolveNeutralityWith(p.statistics, t, band, p.doping, s);
            points.push_back({t, c.electrons, c.holes, s.fermiLevel, band.bandGap});
        }
    } catch (const ArithmeticError&) {
        failed = true;
    }
    return points;
}

bool EndpointsRaiseOverflow(const RunParameters& p) {
    NeutralityState s;
    try {
        for (double t : {p.sweep.startTemperature, p.sweep.endTemperature}) {
            const BandState band = EvaluateBandState(t, p.material);
            if (t == p.sweep.startTemperature)
                s.iteration = 1;
            s.fermiLevel = band.bandGap / 2;
            (void)SolveNeutralityWith(p.statistics, t, band, p.doping, s);
        }
    } catch (const ArithmeticError&) {
        return true;
    }
    return false;
}

// ln of the majority carrier density from the exact solve.
double ExactLogMajority(const PointResult& point, const RunParameters& p, bool& electrons) {
    const ExactPoint e =
        SolveNeutralityExact(p.statistics, point.temperature, p.material, p.doping);
    electrons = e.logElectrons > e.logHoles;
    return electrons ? e.logElectrons : e.logHoles;
}
} // namespace

class TestWalkFinish : public QObject {
    Q_OBJECT
  private slots:
    void formerlyOverflowingSweepsRunToTheEnd_data();
    void formerlyOverflowingSweepsRunToTheEnd();
    void earlyStopIsMarked();
    void exactFinishTakesOnlyTheMarkedPoints();
    void balanceOfFourDensities();
    void statusTextCountsThePoints();
};

void TestWalkFinish::formerlyOverflowingSweepsRunToTheEnd_data() {
    QTest::addColumn<RunParameters>("run");
    QTest::addColumn<int>("points");
    QTest::newRow("GaAs Si donor 1e16, 10 to 300 K by 1")
        << Run(kGaAs, {0.0058, 1e16, 0, 0}, {10, 300, 1}) << 291;
    QTest::newRow("GaAs Nd 1e16, chart range at 2 K")
        << Run(kGaAs, {0, 1e16, 0, 0}, {2, 300, 1}) << 299;
    QTest::newRow("Si Nd 1e16 from 2 K") << Run(kSi, {0, 1e16, 0, 0}, {2, 300, 1}) << 299;
    QTest::newRow("Si Na 1e16 from 2 K") << Run(kSi, {0, 0, 0, 1e16}, {2, 300, 1}) << 299;
    QTest::newRow("Ge Nd 1e18 from 2 K") << Run(kGe, {0, 1e18, 0, 0}, {2, 300, 1}) << 299;
    QTest::newRow("Si p-type B, 0.5 K by 0.5")
        << Run(kSi, {0.039, 0, 0.045, 1e16}, {0.5, 100, 0.5}) << 200;
}

// Each of these stopped with an overflow (in the chart's range or in the
// sweep). Now the sweep runs to its end; the points before the old stop are
// the same bit for bit, and every point has finite densities whose majority
// agrees with the exact solve where the walk balanced the charges.
void TestWalkFinish::formerlyOverflowingSweepsRunToTheEnd() {
    QFETCH(RunParameters, run);
    QFETCH(int, points);
    bool sweepFailed = false;
    const std::vector<PointResult> before = SweepRaisingOverflow(run, sweepFailed);
    QVERIFY(sweepFailed || EndpointsRaiseOverflow(run));

    NeutralityState endpointState;
    const EndpointResults ends = SolveEndpoints(run, endpointState);
    QVERIFY(std::isfinite(ends.start.electrons) && std::isfinite(ends.end.holes));
    const std::vector<PointResult> now = Sweep(run);
    QCOMPARE(int(now.size()), points);
    QVERIFY(before.size() <= now.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(Bits(now[i].fermiLevel), Bits(before[i].fermiLevel));
        QCOMPARE(Bits(now[i].electrons), Bits(before[i].electrons));
        QCOMPARE(Bits(now[i].holes), Bits(before[i].holes));
    }
    for (const PointResult& p : now) {
        QVERIFY(std::isfinite(p.electrons) && std::isfinite(p.holes));
        QVERIFY(std::isfinite(p.fermiLevel) && std::isfinite(p.balance));
        bool electrons = false;
        const double exact = ExactLogMajority(p, run, electrons);
        const double walked = electrons ? p.electrons : p.holes;
        if (!IsUnbalanced(p) && exact > -700)
            QVERIFY2(std::fabs(std::log(walked) - exact) < 1e-5,
                     qPrintable(QString::number(p.temperature)));
    }
}

// Ge, Na = 1e15 at 10 meV from 20 K: at 20 K the walk reaches its last pass
// with p about 6 % below the exact solve and the sums about 11 % apart.
void TestWalkFinish::earlyStopIsMarked() {
    const RunParameters run = Run(kGe, {0, 0, 0.010, 1e15}, {20, 1000, 10});
    const std::vector<PointResult> points = Sweep(run);
    const PointResult& first = points.front();
    QVERIFY(IsUnbalanced(first));
    QVERIFY(first.balance < -0.1 && first.balance > -0.12);
    bool electrons = true;
    const double exactP = std::exp(ExactLogMajority(first, run, electrons));
    QVERIFY(!electrons);
    QVERIFY(first.holes / exactP < 0.95 && first.holes / exactP > 0.92);
    QVERIFY(!first.finishedExactly);
    // The balance is that of the densities at the point's level.
    const BandState band = EvaluateBandState(first.temperature, run.material);
    QCOMPARE(first.balance,
             ChargeBalance(EvaluateChargesWith(first.fermiLevel, band, run.doping, checked::exp)));
    BalanceMarks marks;
    for (const PointResult& p : points)
        marks.Add(p);
    QVERIFY(marks.Unbalanced() >= 1);
    QCOMPARE(marks.Spans().front().low, 20.0);
}

// With WalkFinish::Exact the marked points take the exact solve (p within
// 1e-6 of it, the charges balanced), and every other point keeps the walk's
// values bit for bit, under either statistics.
void TestWalkFinish::exactFinishTakesOnlyTheMarkedPoints() {
    for (const Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
        const RunParameters walked = Run(kGe, {0, 0, 0.010, 1e15}, {20, 1000, 10}, statistics);
        RunParameters finished = walked;
        finished.finish = WalkFinish::Exact;
        const std::vector<PointResult> a = Sweep(walked);
        const std::vector<PointResult> b = Sweep(finished);
        QCOMPARE(a.size(), b.size());
        int marked = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(Bits(b[i].temperature), Bits(a[i].temperature));
            QCOMPARE(Bits(b[i].bandGap), Bits(a[i].bandGap));
            if (!IsUnbalanced(a[i])) {
                QVERIFY(!b[i].finishedExactly);
                QCOMPARE(Bits(b[i].fermiLevel), Bits(a[i].fermiLevel));
                QCOMPARE(Bits(b[i].holes), Bits(a[i].holes));
                QCOMPARE(Bits(b[i].balance), Bits(a[i].balance));
                continue;
            }
            ++marked;
            QVERIFY(b[i].finishedExactly);
            QVERIFY(!IsUnbalanced(b[i]));
            const ExactPoint e =
                SolveNeutralityExact(statistics, b[i].temperature, kGe, walked.doping);
            QVERIFY(std::fabs(b[i].holes / std::exp(e.logHoles) - 1) < 1e-6);
            QCOMPARE(b[i].fermiLevel, e.fermiLevel);
        }
        QVERIFY(marked >= 1);
        // The chart's range is finished too (its end search, counting on
        // from the start search's passes, is left far from neutrality).
        NeutralityState s, t;
        const EndpointResults raw = SolveEndpoints(walked, s);
        QVERIFY(IsUnbalanced(raw.end));
        const EndpointResults ends = SolveEndpoints(finished, t);
        QVERIFY(ends.end.finishedExactly);
        QVERIFY(!IsUnbalanced(ends.start) && !IsUnbalanced(ends.end));
    }
}

void TestWalkFinish::balanceOfFourDensities() {
    // Nd+ + p = 1.1e15 against n + Na- = 1e15: 0.1 / 1.1 of the larger.
    QCOMPARE(ChargeBalance({0, 1e14, 1e15, 1e15}), (1.1e15 - 1e15) / 1.1e15);
    QCOMPARE(ChargeBalance({1e14, 0, 9e14, 1e15}), 0.0);
    QCOMPARE(ChargeBalance({2e15, 0, 0, 1e15}), -0.5);
    QCOMPARE(ChargeBalance({}), 0.0);
    QVERIFY(std::isnan(ChargeBalance({HUGE_VAL, 0, 0, 1e15})));
    PointResult p;
    p.balance = 1e-6;
    QVERIFY(!IsUnbalanced(p));
    p.balance = -1.0000001e-6;
    QVERIFY(IsUnbalanced(p));
    p.balance = std::nan("");
    QVERIFY(IsUnbalanced(p));
}

void TestWalkFinish::statusTextCountsThePoints() {
    BalanceMarks marks;
    QVERIFY(marks.StatusText().empty());
    PointResult p;
    for (double t : {20.0, 30.0, 50.0}) {
        p.temperature = t;
        p.balance = t == 50 ? 0 : 0.05;
        marks.Add(p);
    }
    p.temperature = 60;
    p.balance = 1e-16;
    p.finishedExactly = true;
    marks.Add(p);
    QCOMPARE(marks.Unbalanced(), 2);
    QCOMPARE(marks.Finished(), 1);
    QCOMPARE(marks.Spans().size(), std::size_t(1));
    QCOMPARE(marks.Spans().front().high, 30.0);
    QCOMPARE(QString::fromStdString(marks.StatusText()),
             QStringLiteral("2 点で電荷の釣り合いが 10^-6 に届いていません、"
                            "1 点は探索を精密解で仕上げました"));
    marks.Clear();
    QVERIFY(marks.StatusText().empty());
}

QTEST_APPLESS_MAIN(TestWalkFinish)
#include "tst_walk_finish.moc"
