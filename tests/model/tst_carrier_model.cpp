// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/carrier_model.h"
#include "model/neutrality.h"
#include "model/sweep_walk.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

using namespace duva;

namespace {
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};

bool Near(double a, double b, double rel) {
    return std::fabs(a - b) <= rel * std::fabs(b);
}

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// The search written out pass by pass with the checked operations and the
// checked densities, to hold the model's own search to: the same results bit
// for bit, and the same error from the same pass with the same state.
ChargeDensities CheckedSearch(const BandState& band, const DopingParameters& d,
                              NeutralityState& s) {
    using namespace checked;
    const double halfGap = div(add(band.bandGap, kValenceEdge), 2.0);
    for (;;) {
        s.iteration = s.iteration + 1.0;
        s.fermiLevel = add(s.fermiLevel, s.step);
        const ChargeDensities c = EvaluateCharges(s.fermiLevel, band, d);
        if (s.iteration >= kPassCap)
            return c;
        const double positive = add(c.ionisedDonors, c.holes);
        const double negative = add(c.electrons, c.ionisedAcceptors);
        if (positive == negative)
            return c;
        if (positive > negative) {
            s.step = div(halfGap, s.iteration);
            s.ratio = negative == 0.0 ? kZeroSumRatio : div(positive, negative);
        } else {
            s.step = -div(halfGap, s.iteration);
            s.ratio = positive == 0.0 ? kZeroSumRatio : div(negative, positive);
        }
        if (!(s.ratio >= kRatioThreshold))
            return c;
    }
}

struct SearchOutcome {
    NeutralityState state;
    ChargeDensities charges;
    std::optional<ArithmeticError::Kind> error;
    std::string message;
};

template <class Search> SearchOutcome Run(NeutralityState seed, Search&& search) {
    SearchOutcome o;
    o.state = seed;
    try {
        o.charges = search(o.state);
    } catch (const ArithmeticError& e) {
        o.error = e.ErrorKind();
        o.message = e.what();
    }
    return o;
}

void CompareStates(const NeutralityState& a, const NeutralityState& b) {
    QCOMPARE(Bits(a.fermiLevel), Bits(b.fermiLevel));
    QCOMPARE(Bits(a.step), Bits(b.step));
    QCOMPARE(Bits(a.iteration), Bits(b.iteration));
    QCOMPARE(Bits(a.ratio), Bits(b.ratio));
}
} // namespace

Q_DECLARE_METATYPE(duva::BandState)
Q_DECLARE_METATYPE(duva::DopingParameters)
Q_DECLARE_METATYPE(duva::NeutralityState)
Q_DECLARE_METATYPE(std::optional<duva::ArithmeticError::Kind>)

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
    void searchMatchesCheckedPasses_data();
    void searchMatchesCheckedPasses();
    void endpointErrorsMatchCheckedPasses_data();
    void endpointErrorsMatchCheckedPasses();
    void endpointsRunThroughOverflow_data();
    void endpointsRunThroughOverflow();
    void dominatingOverflowMatchesSaturatedPasses_data();
    void dominatingOverflowMatchesSaturatedPasses();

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
        QCOMPARE(int(e.ErrorKind()), kind);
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

using ErrorKind = std::optional<ArithmeticError::Kind>;

void TestCarrierModel::searchMatchesCheckedPasses_data() {
    QTest::addColumn<BandState>("band");
    QTest::addColumn<DopingParameters>("doping");
    QTest::addColumn<NeutralityState>("seed");
    QTest::addColumn<ErrorKind>("error");
    const auto si = [](double t) { return EvaluateBandState(t, kSi); };
    const DopingParameters nType{0.039, 1e16, 0.045, 1e10};
    const DopingParameters pType{0.039, 0, 0.045, 1e16};
    const DopingParameters nOnly{0.039, 1e16, 0, 0};
    const auto mid = [&](double t) { return NeutralityState{si(t).bandGap / 2, 0, 1, 0}; };
    const ErrorKind none;
    const ErrorKind overflow = ArithmeticError::Kind::Overflow;

    QTest::newRow("n-type Si 300 K from mid-gap") << si(300) << nType << mid(300) << none;
    QTest::newRow("n-type Si 10 K from the valence edge")
        << si(10) << nType << NeutralityState{0, 0, 1, 0} << none;
    QTest::newRow("p-type Si 1000 K with a pending step")
        << si(1000) << pType << NeutralityState{0.3, -0.05, 1, 0} << none;
    QTest::newRow("undoped Si 4.5 K, n underflows to 0")
        << si(4.5) << DopingParameters{} << NeutralityState{0, 0, 1, 0} << none;
    QTest::newRow("two passes before the cap")
        << si(300) << nType << NeutralityState{0.1, 0.01, kPassCap - 2, 0} << none;
    // Saturated exponentials are no error, but the plain arithmetic cannot
    // vouch for a pass that meets one: 1 + 4 exp(+inf) in the first pass
    // only, then ordinary passes; p = Nv exp(+inf) = inf in every pass up to
    // the cap.
    QTest::newRow("Na- denominator saturates in the first pass, 10 K")
        << si(10) << nType << NeutralityState{-0.568, 0, 1, 0} << none;
    QTest::newRow("p saturates to inf up to the cap, 10 K")
        << si(10) << nType << NeutralityState{-5.5, 0, 1, 0} << none;
    // Errors, all at a few kelvin or at impossible states.
    QTest::newRow("n overflows in the search, 0.5 K from mid-gap")
        << si(0.5) << nOnly << mid(0.5) << overflow;
    QTest::newRow("Na- term overflows in the search, 0.5 K p-type")
        << si(0.5) << pType << NeutralityState{0, 0, 1, 0} << overflow;
    QTest::newRow("ratio of the sums overflows, 1 K n-type")
        << si(1) << nOnly << NeutralityState{0, 0, 1, 0} << overflow;
    QTest::newRow("ratio of the sums overflows, 2 K p-type")
        << si(2) << pType << mid(2) << overflow;
    // Every quotient overflows to -inf and every exponential gives 0: the
    // densities come out finite although the quotients overflowed.
    QTest::newRow("kT subnormal: the exponent quotients overflow")
        << BandState{1e-305, 1e17, 1e17, 1.1} << nType << NeutralityState{0.5, 0, 1, 0} << overflow;
    QTest::newRow("kT = 0: division by zero")
        << BandState{0, 1e17, 1e17, 1.1} << nType << NeutralityState{0.5, 0, 1, 0}
        << ErrorKind(ArithmeticError::Kind::DivideByZero);
    QTest::newRow("Nc = 0 times a saturated exp: invalid")
        << BandState{10, 0, 1e17, 1.1} << nType << NeutralityState{2.0, 0, 1, 0}
        << ErrorKind(ArithmeticError::Kind::InvalidOperation);
}

void TestCarrierModel::searchMatchesCheckedPasses() {
    QFETCH(BandState, band);
    QFETCH(DopingParameters, doping);
    QFETCH(NeutralityState, seed);
    QFETCH(ErrorKind, error);
    const SearchOutcome model = Run(seed, [&](NeutralityState& s) {
        return SolveNeutrality(band.temperature, band, doping, s);
    });
    const SearchOutcome reference =
        Run(seed, [&](NeutralityState& s) { return CheckedSearch(band, doping, s); });
    QCOMPARE(reference.error, error);
    QCOMPARE(model.error, error);
    QCOMPARE(model.message, reference.message);
    // After an error too: the state as far as the failing pass had got.
    CompareStates(model.state, reference.state);
    if (!error) {
        QVERIFY(model.state.iteration > seed.iteration);
        QCOMPARE(Bits(model.charges.electrons), Bits(reference.charges.electrons));
        QCOMPARE(Bits(model.charges.holes), Bits(reference.charges.holes));
        QCOMPARE(Bits(model.charges.ionisedAcceptors), Bits(reference.charges.ionisedAcceptors));
        QCOMPARE(Bits(model.charges.ionisedDonors), Bits(reference.charges.ionisedDonors));
    }
}

void TestCarrierModel::dominatingOverflowMatchesSaturatedPasses_data() {
    QTest::addColumn<BandState>("band");
    QTest::addColumn<DopingParameters>("doping");
    QTest::addColumn<NeutralityState>("seed");
    const auto si = [](double t) { return EvaluateBandState(t, kSi); };
    const DopingParameters nType{0.039, 1e16, 0.045, 1e10};
    const DopingParameters pType{0.039, 0, 0.045, 1e16};
    const DopingParameters nOnly{0.039, 1e16, 0, 0};
    const auto mid = [&](double t) { return NeutralityState{si(t).bandGap / 2, 0, 1, 0}; };
    // The overflows of searchMatchesCheckedPasses, and one without any.
    QTest::newRow("n overflows, 0.5 K from mid-gap") << si(0.5) << nOnly << mid(0.5);
    QTest::newRow("Na- term overflows, 0.5 K p-type")
        << si(0.5) << pType << NeutralityState{0, 0, 1, 0};
    QTest::newRow("ratio overflows, 1 K n-type") << si(1) << nOnly << NeutralityState{0, 0, 1, 0};
    QTest::newRow("ratio overflows, 2 K p-type") << si(2) << pType << mid(2);
    QTest::newRow("kT subnormal") << BandState{1e-305, 1e17, 1e17, 1.1} << nType
                                  << NeutralityState{0.5, 0, 1, 0};
    QTest::newRow("no overflow, 300 K") << si(300) << nType << mid(300);
}

// With TrialOverflow::Dominates an overflowing quantity is +inf, as the
// checked passes give it with overflow saturating: the same passes bit for
// bit, no error, and finite carriers at the end.
void TestCarrierModel::dominatingOverflowMatchesSaturatedPasses() {
    QFETCH(BandState, band);
    QFETCH(DopingParameters, doping);
    QFETCH(NeutralityState, seed);
    NeutralityState model = seed;
    const ChargeDensities c =
        SolveNeutrality(band.temperature, band, doping, model, TrialOverflow::Dominates);
    NeutralityState reference = seed;
    ChargeDensities r;
    {
        const checked::SaturateOverflow saturate;
        r = CheckedSearch(band, doping, reference);
    }
    CompareStates(model, reference);
    QCOMPARE(Bits(c.electrons), Bits(r.electrons));
    QCOMPARE(Bits(c.holes), Bits(r.holes));
    QCOMPARE(Bits(c.ionisedAcceptors), Bits(r.ionisedAcceptors));
    QCOMPARE(Bits(c.ionisedDonors), Bits(r.ionisedDonors));
    QVERIFY(std::isfinite(c.electrons) && std::isfinite(c.holes));
    // Outside the scope an overflow raises again.
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, checked::mul(1e300, 1e300));
}

void TestCarrierModel::endpointErrorsMatchCheckedPasses_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<DopingParameters>("doping");
    QTest::addColumn<double>("failsAt");
    QTest::addColumn<ErrorKind>("error");
    const DopingParameters nOnly{0.039, 1e16, 0, 0};
    const DopingParameters pType{0.039, 0, 0.045, 1e16};
    const ErrorKind divideByZero = ArithmeticError::Kind::DivideByZero;
    // An overflow at a trial level no longer ends the searches (see
    // endpointsRunThroughOverflow); kT = 0 still does.
    QTest::newRow("start search at 0 K, p-type") << 0.0 << 300.0 << pType << 0.0 << divideByZero;
    // The end search counts on from the start search's passes.
    QTest::newRow("end search at 0 K, n-type") << 300.0 << 0.0 << nOnly << 0.0 << divideByZero;
}

void TestCarrierModel::endpointErrorsMatchCheckedPasses() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(DopingParameters, doping);
    QFETCH(double, failsAt);
    QFETCH(ErrorKind, error);
    RunParameters p;
    p.material = kSi;
    p.doping = doping;
    p.sweep = {start, end, 1};
    // A step left by an earlier run, as the window keeps it.
    const NeutralityState kept{0.2, 0.003, 40, 1.5};

    NeutralityState model = kept;
    double current = 0;
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, SolveEndpoints(p, model, &current));
    QCOMPARE(current, failsAt);

    NeutralityState reference = kept;
    reference.iteration = 1;
    BandState b = EvaluateBandState(start, kSi);
    reference.fermiLevel = b.bandGap / 2;
    try {
        const checked::SaturateOverflow saturate;
        (void)CheckedSearch(b, doping, reference);
        QCOMPARE(failsAt, end);
        b = EvaluateBandState(end, kSi);
        reference.fermiLevel = b.bandGap / 2;
        (void)CheckedSearch(b, doping, reference);
        QFAIL("the checked passes raised no error");
    } catch (const ArithmeticError& e) {
        QCOMPARE(ErrorKind(e.ErrorKind()), error);
    }
    CompareStates(model, reference);
}

void TestCarrierModel::endpointsRunThroughOverflow_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<DopingParameters>("doping");
    const DopingParameters nOnly{0.039, 1e16, 0, 0};
    const DopingParameters pType{0.039, 0, 0.045, 1e16};
    // Each of these once stopped the run command with an overflow.
    QTest::newRow("start search at 0.5 K, p-type") << 0.5 << 300.0 << pType;
    QTest::newRow("start search at 0.7 K, n-type") << 0.7 << 300.0 << nOnly;
    QTest::newRow("end search at 8 K, Nd 1e20")
        << 300.0 << 8.0 << DopingParameters{0.039, 1e20, 0, 0};
}

// The end-point searches go on where a trial level overflows, pass for pass
// as the checked passes do with overflow saturating, and end on finite
// densities.
void TestCarrierModel::endpointsRunThroughOverflow() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(DopingParameters, doping);
    RunParameters p;
    p.material = kSi;
    p.doping = doping;
    p.sweep = {start, end, 1};
    const NeutralityState kept{0.2, 0.003, 40, 1.5};

    NeutralityState model = kept;
    const EndpointResults r = SolveEndpoints(p, model);

    NeutralityState reference = kept;
    reference.iteration = 1;
    const checked::SaturateOverflow saturate;
    BandState b = EvaluateBandState(start, kSi);
    reference.fermiLevel = b.bandGap / 2;
    ChargeDensities c = CheckedSearch(b, doping, reference);
    QCOMPARE(Bits(r.start.fermiLevel), Bits(reference.fermiLevel));
    QCOMPARE(Bits(r.start.electrons), Bits(c.electrons));
    QCOMPARE(Bits(r.start.holes), Bits(c.holes));
    b = EvaluateBandState(end, kSi);
    reference.fermiLevel = b.bandGap / 2;
    c = CheckedSearch(b, doping, reference);
    QCOMPARE(Bits(r.end.fermiLevel), Bits(reference.fermiLevel));
    QCOMPARE(Bits(r.end.holes), Bits(c.holes));
    CompareStates(model, reference);
    for (const PointResult& point : {r.start, r.end})
        QVERIFY(std::isfinite(point.electrons) && std::isfinite(point.holes));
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
    QVERIFY(walk.Finished());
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
        QCOMPARE(e.Temperature(), -20.0);
        QVERIFY(!e.RowGrown());
    }
    QVERIFY(!walk.Next().has_value());

    // A point that fails after the row has grown (here the band gap, whose
    // T + beta is 0 at 20 K; an overflow at a few kelvin no longer stops
    // the walk) keeps the points delivered before it.
    RunParameters q;
    q.material = kSi;
    q.material.beta = -20;
    q.doping = {0, 1e16, 0, 0};
    q.sweep = {10, 100, 5};
    SweepWalk w2(q);
    int delivered = 0;
    try {
        while (w2.Next())
            ++delivered;
        QFAIL("expected an error at 20 K");
    } catch (const SweepError& e) {
        QVERIFY(e.RowGrown());
        QCOMPARE(delivered, 2);
        QCOMPARE(e.Temperature(), 10 + 5.0 * delivered);
    }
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
