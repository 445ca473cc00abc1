// SPDX-License-Identifier: GPL-3.0-or-later
// The degeneracy factors g_D and g_A: every path of the model (the sweep's
// walk, the Fermi-Dirac walk, the exact solve the fit uses, the ionised
// impurities of the teaching aids) against a neutrality solved here by
// bisection with plain Boltzmann formulas; the text result's line; typed
// factors refused.
#include "model/batch_run.h"
#include "model/doping_fit.h"
#include "model/exact_neutrality.h"
#include "model/impurity_degeneracy.h"
#include "model/statistics.h"
#include "model/sweep_walk.h"
#include "model/teaching_aids.h"
#include "model/text_result.h"

#include <QTest>
#include <cmath>

using namespace duva;

Q_DECLARE_METATYPE(duva::MaterialParameters)
Q_DECLARE_METATYPE(duva::DopingParameters)

namespace {
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};
const MaterialParameters kGe{0.7437, 4.774e-4, 235, 0.22, 0.29, 4};

// The neutrality of the textbook, written out again:
//   Nc = 4.83e15 Mc (me T)^1.5, Nv = 4.83e15 (mh T)^1.5,
//   Eg = Eg(0) - alpha T^2 / (T + beta),
//   n = Nc exp((EF - Eg)/kT), p = Nv exp(-EF/kT),
//   Nd+ = Nd / (1 + g_D exp((EF - Eg + dEd)/kT)),
//   Na- = Na / (1 + g_A exp((dEa - EF)/kT)),
// and Nd+ + p = n + Na- solved for EF by bisection.
struct HandSolve {
    double fermiLevel = 0;
    double electrons = 0;
    double holes = 0;
};

double HandDonors(double ef, double eg, double kT, const DopingParameters& d) {
    return d.donorDensity / (1 + d.degeneracy.donor * std::exp((ef - eg + d.donorLevel) / kT));
}

double HandAcceptors(double ef, double kT, const DopingParameters& d) {
    return d.acceptorDensity / (1 + d.degeneracy.acceptor * std::exp((d.acceptorLevel - ef) / kT));
}

HandSolve SolveByHand(const MaterialParameters& m, const DopingParameters& d, double t) {
    const double kT = 8.617e-5 * t;
    const double nc = 4.83e15 * m.valleyCount * std::pow(m.electronMass * t, 1.5);
    const double nv = 4.83e15 * std::pow(m.holeMass * t, 1.5);
    const double eg = m.gapAtZero - m.alpha * t * t / (t + m.beta);
    auto excess = [&](double ef) {
        const double positive = HandDonors(ef, eg, kT, d) + nv * std::exp(-ef / kT);
        const double negative = nc * std::exp((ef - eg) / kT) + HandAcceptors(ef, kT, d);
        return std::log(positive) - std::log(negative);
    };
    double low = 0, high = eg; // the level stays in the gap at these temperatures
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        (excess(middle) > 0 ? low : high) = middle;
    }
    HandSolve h;
    h.fermiLevel = 0.5 * (low + high);
    h.electrons = nc * std::exp((h.fermiLevel - eg) / kT);
    h.holes = nv * std::exp(-h.fermiLevel / kT);
    return h;
}

RunParameters Run(const MaterialParameters& m, const DopingParameters& d, double t,
                  Statistics statistics = Statistics::Boltzmann) {
    RunParameters run;
    run.material = m;
    run.doping = d;
    run.sweep = {t, t, 1};
    run.statistics = statistics;
    return run;
}

PointResult WalkOnePoint(const RunParameters& run) {
    return *SweepWalk(run).Next();
}

double Relative(double value, double reference) {
    return std::fabs(value / reference - 1);
}

DopingParameters Doping(double dEdMeV, double nd, double dEaMeV, double na,
                        DegeneracyFactors factors) {
    return {dEdMeV * kMilli, nd, dEaMeV * kMilli, na, factors};
}
} // namespace

class TestImpurityDegeneracy : public QObject {
    Q_OBJECT
  private slots:
    void freezeOutAgainstHandSolve_data();
    void freezeOutAgainstHandSolve();
    void textbookHalvesUncompensatedFreezeOut();
    void textResultNamesFactorsOnlyWhenNotOriginal();
    void typedFactorsRefused_data();
    void typedFactorsRefused();
};

void TestImpurityDegeneracy::freezeOutAgainstHandSolve_data() {
    QTest::addColumn<MaterialParameters>("material");
    QTest::addColumn<DopingParameters>("doping");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<bool>("nType");
    const DegeneracyFactors typed{2, 2};
    QTest::newRow("Si n-type, textbook, 30 K")
        << kSi << Doping(45, 1e15, 0, 0, kTextbookDegeneracy) << 30.0 << true;
    QTest::newRow("Si n-type compensated (Na = 1e13), textbook, 30 K")
        << kSi << Doping(45, 1e15, 45, 1e13, kTextbookDegeneracy) << 30.0 << true;
    QTest::newRow("Si n-type compensated (Na = 1e14), textbook, 50 K")
        << kSi << Doping(45, 1e16, 45, 1e14, kTextbookDegeneracy) << 50.0 << true;
    QTest::newRow("Ge p-type, textbook, 12 K")
        << kGe << Doping(0, 0, 10, 1e15, kTextbookDegeneracy) << 12.0 << false;
    QTest::newRow("Si p-type compensated (Nd = 1e13), textbook, 30 K")
        << kSi << Doping(45, 1e13, 45, 1e15, kTextbookDegeneracy) << 30.0 << false;
    QTest::newRow("Si p-type compensated, typed g_D = 2, g_A = 2, 30 K")
        << kSi << Doping(45, 1e13, 45, 1e15, typed) << 30.0 << false;
    QTest::newRow("Si n-type, original, 30 K")
        << kSi << Doping(45, 1e15, 0, 0, kOriginalDegeneracy) << 30.0 << true;
}

void TestImpurityDegeneracy::freezeOutAgainstHandSolve() {
    QFETCH(MaterialParameters, material);
    QFETCH(DopingParameters, doping);
    QFETCH(double, temperature);
    QFETCH(bool, nType);
    const HandSolve hand = SolveByHand(material, doping, temperature);
    const double majority = nType ? hand.electrons : hand.holes;
    const MeasuredQuantity quantity = nType ? MeasuredQuantity::Electrons : MeasuredQuantity::Holes;
    // In freeze-out: the majority carriers are fewer than the net dopants.
    QVERIFY(majority < 0.9 * std::fabs(doping.donorDensity - doping.acceptorDensity));

    // The exact solve, as the fit takes it (doping_fit.h).
    const RunParameters run = Run(material, doping, temperature);
    const double fitted = std::exp(ModelLogDensity(quantity, run, temperature));
    QVERIFY2(Relative(fitted, majority) < 1e-9, qPrintable(QString::number(fitted / majority)));

    // The sweep's walk, to the precision of its stop (1 part in 1e6 of the
    // sums).
    const PointResult walked = WalkOnePoint(run);
    QVERIFY2(std::fabs(walked.balance) < 1e-6, qPrintable(QString::number(walked.balance)));
    const double walkedMajority = nType ? walked.electrons : walked.holes;
    QVERIFY2(Relative(walkedMajority, majority) < 1e-4,
             qPrintable(QString::number(walkedMajority / majority)));

    // The Fermi-Dirac walk: far from the bands F1/2 is the exponential.
    const PointResult fermiDirac =
        WalkOnePoint(Run(material, doping, temperature, Statistics::FermiDirac));
    const double fdMajority = nType ? fermiDirac.electrons : fermiDirac.holes;
    QVERIFY2(Relative(fdMajority, majority) < 1e-3,
             qPrintable(QString::number(fdMajority / majority)));

    // The ionised impurities the teaching aids draw, at the hand solve's level.
    const BandState band = EvaluateBandState(temperature, material);
    const ChargeDensities aids =
        EvaluateChargesWith(Statistics::Boltzmann, hand.fermiLevel, band, doping);
    const double kT = kBoltzmann * temperature;
    if (doping.donorDensity > 0)
        QVERIFY(Relative(aids.ionisedDonors,
                         HandDonors(hand.fermiLevel, band.bandGap, kT, doping)) < 1e-12);
    if (doping.acceptorDensity > 0)
        QVERIFY(Relative(aids.ionisedAcceptors, HandAcceptors(hand.fermiLevel, kT, doping)) <
                1e-12);
}

// Uncompensated freeze-out: n ~ sqrt(Nc Nd / g_D) exp(-dEd / 2kT), so n with
// g_D = 2 is half of n with 0.5; compensated, n ~ 1/g_D, a quarter.
void TestImpurityDegeneracy::textbookHalvesUncompensatedFreezeOut() {
    auto n = [](double na, DegeneracyFactors factors) {
        return std::exp(
            SolveNeutralityExact(Statistics::Boltzmann, 25, kSi, Doping(45, 1e15, 45, na, factors))
                .logElectrons);
    };
    const double uncompensated = n(0, kOriginalDegeneracy) / n(0, kTextbookDegeneracy);
    const double compensated = n(1e13, kOriginalDegeneracy) / n(1e13, kTextbookDegeneracy);
    QVERIFY2(std::fabs(uncompensated - 2) < 0.05, qPrintable(QString::number(uncompensated)));
    QVERIFY2(compensated > 3.5 && compensated <= 4.0, qPrintable(QString::number(compensated)));
}

void TestImpurityDegeneracy::textResultNamesFactorsOnlyWhenNotOriginal() {
    FieldTexts texts = FieldTexts::Defaults();
    texts[Field::DonorLevel] = "45";
    texts[Field::DonorDensity] = "1E15";
    texts[Field::StartTemperature] = "30";
    texts[Field::EndTemperature] = "50";
    NeutralityState a, b, c;
    const BatchRunResult original = RunSweepToText(texts, a);
    const BatchRunResult explicitOriginal =
        RunSweepToText(texts, b, Statistics::Boltzmann, WalkFinish::Walk, kOriginalDegeneracy);
    QCOMPARE(explicitOriginal.lines, original.lines);
    QCOMPARE(original.lines.size(), kFieldCount + 3);

    const BatchRunResult textbook =
        RunSweepToText(texts, c, Statistics::FermiDirac, WalkFinish::Walk, kTextbookDegeneracy);
    QCOMPARE(textbook.outcome, BatchRunResult::Outcome::Finished);
    QCOMPARE(textbook.lines.size(), kFieldCount + 2 + 3);
    QCOMPARE(textbook.lines[kFieldCount], std::string(kFermiDiracStatisticsLine));
    QCOMPARE(textbook.lines[kFieldCount + 1], std::string("縮退因子: g_D = 2, g_A = 4"));
    QCOMPARE(DegeneracyLine({2.5, 1e-3}), std::string("縮退因子: g_D = 2.5, g_A = 0.001"));
    QVERIFY(DegeneracyLine(kOriginalDegeneracy).empty());
    // The first point's Fermi level moves with the factors.
    QVERIFY(textbook.lines[kFieldCount + 2] != original.lines[kFieldCount]);
}

void TestImpurityDegeneracy::typedFactorsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("donor");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("2") << "2" << true << true << 2.0;
    QTest::newRow(" 0.25 (blanks)") << " 0.25 " << false << true << 0.25;
    QTest::newRow("1E-3") << "1E-3" << true << true << 1e-3;
    QTest::newRow("0") << "0" << true << false << 0.0;
    QTest::newRow("-2") << "-2" << false << false << 0.0;
    QTest::newRow("empty") << "" << true << false << 0.0;
    QTest::newRow("text") << "two" << false << false << 0.0;
    QTest::newRow("beyond the double range") << "1E999" << true << false << 0.0;
}

void TestImpurityDegeneracy::typedFactorsRefused() {
    QFETCH(QString, text);
    QFETCH(bool, donor);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    double read = -1;
    std::string message;
    QCOMPARE(ReadDegeneracyFactor(text.toStdString(), donor, read, message), accepted);
    if (accepted) {
        QCOMPARE(read, value);
        QVERIFY(message.empty());
    } else {
        QCOMPARE(read, -1.0);
        QCOMPARE(message, std::string(donor ? "g_D は０より大きい数にしてください"
                                            : "g_A は０より大きい数にしてください"));
    }
}

QTEST_APPLESS_MAIN(TestImpurityDegeneracy)
#include "tst_impurity_degeneracy.moc"
