// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/activation_energy.h"
#include "model/doping_fit.h"
#include "model/exact_neutrality.h"
#include "model/statistics.h"

#include <QTest>
#include <atomic>
#include <cmath>
#include <random>

using namespace duva;

// Tests the neutrality solver, the doping fit and the activation-energy reading against data made
// from the model itself. Run builds a crystal with its doping, and ModelPoints turns it into
// measured points through ModelLogDensity, so the parameters a fit should find are known
// beforehand. The first tests check the solver, on whose smoothness the fit's derivatives rest;
// the later ones check what FitDoping reports: values, standard errors, warnings and status. The
// last two read a slope from the data without a fit.
Q_DECLARE_METATYPE(duva::RunParameters)

namespace {
// The values are matched by position, so their order must follow the declaration of
// MaterialParameters.
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};
const MaterialParameters kGe{0.7437, 4.774e-4, 235, 0.22, 0.34, 4};

// Densities come before levels here, but DopingParameters takes the level first: Run(kSi, 1e15,
// 45, 1e13, 45) stores {45 * kMilli, 1e15, 45 * kMilli, 1e13}. All four are doubles, so a swapped
// pair would still compile.
RunParameters Run(const MaterialParameters& m, double nd, double dEdMeV, double na, double dEaMeV,
                  Statistics s = Statistics::Boltzmann) {
    RunParameters p;
    p.material = m;
    p.doping = {dEdMeV * kMilli, nd, dEaMeV * kMilli, na};
    p.statistics = s;
    return p;
}

// The noise is relative: 0.05 scatters the densities by about 5 %. The same seed repeats the same
// scatter. The count must be at least 2, because the spacing divides by count - 1.
std::vector<MeasuredPoint> ModelPoints(const RunParameters& truth, double t0, double t1, int count,
                                       double noise = 0, unsigned seed = 0) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, 1.0);
    std::vector<MeasuredPoint> points;
    for (int i = 0; i < count; ++i) {
        // Evenly spaced in 1000/T, as a Hall plot is read.
        const double x = 1 / t1 + (1 / t0 - 1 / t1) * i / (count - 1);
        const double t = 1 / x;
        const double n = std::exp(ModelLogDensity(MeasuredQuantity::Electrons, truth, t));
        // Noise goes into the exponent, so a density stays positive and its logarithm exists.
        // Without noise the generator is not drawn from and the data are the model's exactly.
        points.push_back({t, noise > 0 ? n * std::exp(noise * gauss(random)) : n, 0});
    }
    return points;
}
} // namespace

class TestDopingFit : public QObject {
    Q_OBJECT
  private slots:
    void exactSolutionBalancesCharge_data();
    void exactSolutionBalancesCharge();
    void exactSolutionIsSmoothInTheDoping();
    void refusesUnphysicalInput();
    void recoversExactParameters();
    void coverageOfStandardErrorsWithNoise();
    void flagsPoorlyDeterminedCompensation();
    void parameterWithoutEffectIsUndetermined();
    void systematicMisfitIsSaid_data();
    void systematicMisfitIsSaid();
    void stopsWhenAsked();
    void refusesTooFewPoints();
    void activationEnergyOfTheWorkedExample();
    void activationNeedsTwoTemperatures();
};

void TestDopingFit::exactSolutionBalancesCharge_data() {
    // A column of this type needs the metatype declaration at the top; QFETCH must name the same
    // type.
    QTest::addColumn<RunParameters>("run");
    QTest::addColumn<double>("temperature");
    QTest::newRow("Si n-type freeze-out 20 K") << Run(kSi, 1e15, 45, 0, 0) << 20.0;
    QTest::newRow("Si n-type 300 K") << Run(kSi, 1e16, 45, 1e13, 45) << 300.0;
    QTest::newRow("Si intrinsic 900 K") << Run(kSi, 1e13, 45, 0, 0) << 900.0;
    QTest::newRow("Ge p-type 77 K") << Run(kGe, 0, 0, 1e15, 10) << 77.0;
    QTest::newRow("Ge compensated 10 K") << Run(kGe, 1e15, 10, 5e14, 10) << 10.0;
    QTest::newRow("Si undoped 30 K") << Run(kSi, 0, 0, 0, 0) << 30.0;
    QTest::newRow("Si Fermi-Dirac 1e19 300 K")
        << Run(kSi, 1e19, 45, 0, 0, Statistics::FermiDirac) << 300.0;
}

void TestDopingFit::exactSolutionBalancesCharge() {
    QFETCH(RunParameters, run);
    QFETCH(double, temperature);
    // Only the level is taken from the solver for the balance. The charges are worked out again
    // from it, so the check does not lean on the solver's own sums.
    const ExactPoint exact =
        SolveNeutralityExact(run.statistics, temperature, run.material, run.doping);
    const BandState band = EvaluateBandState(temperature, run.material);
    // The charges must use the statistics the level was solved with; a level from the other one
    // would not balance.
    const ChargeDensities c = run.statistics == Statistics::FermiDirac
                                  ? EvaluateChargesFermiDirac(exact.fermiLevel, band, run.doping)
                                  : EvaluateCharges(exact.fermiLevel, band, run.doping);
    const double positive = c.ionisedDonors + c.holes;
    const double negative = c.electrons + c.ionisedAcceptors;
    if (negative > 0 && positive > 0) // both may underflow in plain exp at 4 K
        QVERIFY2(std::fabs(positive / negative - 1) < 1e-9,
                 qPrintable(QString::number(positive / negative - 1)));
    // A density that underflowed to 0 has the logarithm minus infinity, while the solver works out
    // its logarithm directly, so the two could not be compared.
    if (c.electrons > 0)
        QVERIFY(std::fabs(std::log(c.electrons) - exact.logElectrons) < 1e-9);

    // The sweep's walk lands near the same level.
    NeutralityState state;
    // The walk reads its starting level and step from the state and leaves its result there. It
    // begins at mid-gap with a quarter of the gap as step.
    state.fermiLevel = band.bandGap / 2;
    state.step = band.bandGap / 4;
    SolveNeutralityWith(run.statistics, temperature, band, run.doping, state);
    // The walk is held to 2e-3 only, far looser than the balance asked of the exact level.
    QVERIFY2(std::fabs(state.fermiLevel - exact.fermiLevel) < 2e-3,
             qPrintable(QString("walk %1 exact %2").arg(state.fermiLevel).arg(exact.fermiLevel)));
}

void TestDopingFit::exactSolutionIsSmoothInTheDoping() {
    // A relative change of 1e-7 in Nd moves ln n smoothly (no staircase):
    // the differences of equal steps agree to a few percent.
    RunParameters run = Run(kSi, 1e15, 45, 1e13, 45);
    double previous = 0, previousDifference = 0;
    // The first pass only stores a value, the second gives the first difference, and the third and
    // fourth compare a difference with the one before. A solver that moved in steps would give a
    // difference of zero or a ratio far from 1.
    for (int i = 0; i < 4; ++i) {
        // Each density is worked out from 1e15 and not from the last one, so the steps are equal
        // apart from rounding.
        run.doping.donorDensity = 1e15 * (1 + 1e-7 * i);
        const double value = ModelLogDensity(MeasuredQuantity::Electrons, run, 30);
        if (i >= 1) {
            const double difference = value - previous;
            QVERIFY(difference > 0);
            if (i >= 2)
                QVERIFY(std::fabs(difference / previousDifference - 1) < 0.05);
            previousDifference = difference;
        }
        previous = value;
    }
}

void TestDopingFit::refusesUnphysicalInput() {
    RunParameters run = Run(kSi, 1e15, 45, 0, 0);
    QVERIFY_THROWS_EXCEPTION(std::domain_error,
                             ModelLogDensity(MeasuredQuantity::Electrons, run, 0));
    run.material.electronMass = -0.1;
    QVERIFY_THROWS_EXCEPTION(std::domain_error,
                             ModelLogDensity(MeasuredQuantity::Electrons, run, 300));
    // The run is built afresh so that the bad mass set above cannot be what throws; the negative
    // density has to do it alone.
    run = Run(kSi, -1, 45, 0, 0);
    QVERIFY_THROWS_EXCEPTION(std::domain_error,
                             ModelLogDensity(MeasuredQuantity::Electrons, run, 300));
}

void TestDopingFit::recoversExactParameters() {
    const RunParameters truth = Run(kSi, 1e15, 45, 1e13, 45);
    FitRequest request;
    // The acceptor level is not fitted, so it must already hold the true 45 meV. Otherwise no
    // choice of the other three could bring chi2 down to zero.
    request.start = Run(kSi, 3e15, 35, 1e12, 45);
    request.fitted = {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                      FitParameter::DonorLevel};
    request.points = ModelPoints(truth, 15, 400, 40);
    const FitResult result = FitDoping(request);
    QCOMPARE(result.status, FitResult::Status::Converged);
    QCOMPARE(result.values.size(), size_t(3));
    // Values come back in the order of request.fitted: Nd, Na, dEd. Levels are in meV there, hence
    // the comparison with 45, while the run itself stores them times kMilli.
    QVERIFY(std::fabs(result.values[0].value / 1e15 - 1) < 1e-6);
    QVERIFY(std::fabs(result.values[1].value / 1e13 - 1) < 1e-5);
    QVERIFY(std::fabs(result.values[2].value - 45) < 1e-6);
    // 40 points less 3 fitted parameters.
    QCOMPARE(result.dof, 37);
    QVERIFY(result.chi2 < 1e-12);
    QCOMPARE(result.fitted.doping.donorDensity, result.values[0].value);
    QCOMPARE(result.correlation[1][1], 1.0);
}

void TestDopingFit::coverageOfStandardErrorsWithNoise() {
    // 5 % log-normal noise, 100 seeds: the true Nd and dEd lie within two
    // reported standard errors in most of them (about 95 % for a linear
    // model; the fit is linearised at its minimum).
    const RunParameters truth = Run(kSi, 1e15, 45, 1e13, 45);
    int covered = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        FitRequest request;
        request.start = Run(kSi, 2e15, 40, 1e12, 45);
        request.fitted = {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                          FitParameter::DonorLevel};
        request.points = ModelPoints(truth, 15, 400, 40, 0.05, seed);
        const FitResult r = FitDoping(request);
        QCOMPARE(r.status, FitResult::Status::Converged);
        // Both intervals must hold at once, which happens less often than either alone. If they
        // were independent, 0.95 * 0.95 would give about 90 of 100, so the limit of 85 below
        // leaves room for chance.
        const bool nd = std::fabs(r.values[0].value - 1e15) <= 2 * r.values[0].standardError;
        const bool ded = std::fabs(r.values[2].value - 45) <= 2 * r.values[2].standardError;
        covered += nd && ded;
    }
    qInfo("true Nd and dEd within two standard errors in %d of 100", covered);
    QVERIFY2(covered >= 85, qPrintable(QString("covered %1 of 100").arg(covered)));
}

void TestDopingFit::flagsPoorlyDeterminedCompensation() {
    // Na = 1e9 against Nd = 1e15 barely touches n(T) from 20 K up.
    const RunParameters truth = Run(kSi, 1e15, 45, 1e9, 45);
    FitRequest request;
    request.start = Run(kSi, 2e15, 40, 1e10, 45);
    request.fitted = {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                      FitParameter::DonorLevel};
    request.points = ModelPoints(truth, 20, 400, 40, 0.05, 7);
    const FitResult r = FitDoping(request);
    QVERIFY(r.status == FitResult::Status::Converged);
    bool naFlagged = false;
    for (const std::string& w : r.warnings)
        naFlagged = naFlagged || w.rfind("Na ", 0) == 0;
    QVERIFY2(naFlagged, r.warnings.empty() ? "no warning" : r.warnings.front().c_str());
}

void TestDopingFit::parameterWithoutEffectIsUndetermined() {
    // An undoped crystal: the donor level moves nothing. It must not come out
    // with a zero error, nor as a converged result: its value is only the
    // start's.
    const RunParameters truth = Run(kSi, 0, 45, 0, 0);
    FitRequest request;
    // The start differs from the truth in the donor level alone, and with Nd = 0 that changes no
    // density. The data fit perfectly from the outset, which is why a small chi2 cannot count as
    // success here.
    request.start = Run(kSi, 0, 40, 0, 0);
    request.fitted = {FitParameter::DonorLevel};
    request.points = ModelPoints(truth, 300, 600, 10);
    const FitResult r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::NotConverged);
    QVERIFY(std::isinf(r.values[0].standardError));
    // The Japanese phrase says that the parameter is not determined; if the message is reworded,
    // this text must follow.
    QVERIFY2(r.reason.find("決まりません") != std::string::npos, r.reason.c_str());
    QVERIFY(r.warnings.empty()); // said once, as the reason
}

void TestDopingFit::systematicMisfitIsSaid_data() {
    QTest::addColumn<bool>("fitAcceptors");
    QTest::addColumn<double>("noise");
    QTest::addColumn<bool>("warned");
    // Compensated Si (Na = Nd / 25) through its freeze-out: without Na the
    // freeze-out slope cannot be met, and the least-squares minimum is a
    // misfit of a factor of about e, converged all the same.
    QTest::newRow("Na held at 0: a misfit") << false << 0.03 << true;
    // These two rows guard against false alarms. Exact data are a case of their own: the residuals
    // are close to zero, and what rounding leaves must not pass for a systematic trend.
    QTest::newRow("Na fitted, 3 % noise") << true << 0.03 << false;
    QTest::newRow("Na fitted, exact data") << true << 0.0 << false;
}

void TestDopingFit::systematicMisfitIsSaid() {
    QFETCH(bool, fitAcceptors);
    QFETCH(double, noise);
    QFETCH(bool, warned);
    const RunParameters truth = Run(kSi, 5e16, 45, 2e15, 45);
    FitRequest request;
    // With Na held it starts at 0 and stays there, though the data were made with 2e15. When
    // fitted it starts at 1e15, half the true value.
    request.start = Run(kSi, 3e16, 40, fitAcceptors ? 1e15 : 0, 45);
    request.fitted = {FitParameter::DonorDensity, FitParameter::DonorLevel};
    if (fitAcceptors)
        request.fitted.push_back(FitParameter::AcceptorDensity);
    request.points = ModelPoints(truth, 15, 400, 60, noise, 3);
    const FitResult r = FitDoping(request);
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    bool said = false;
    for (const std::string& w : r.warnings)
        said = said || w.find("系統的にずれて") != std::string::npos;
    // Both directions count: a missing warning fails, and so does one that is not due.
    QCOMPARE(said, warned);
}

void TestDopingFit::stopsWhenAsked() {
    FitRequest request;
    request.start = Run(kSi, 2e15, 40, 1e12, 45);
    request.fitted = {FitParameter::DonorDensity, FitParameter::DonorLevel};
    request.points = ModelPoints(Run(kSi, 1e15, 45, 0, 0), 15, 400, 20);
    // The flag is raised before the fit begins, so no iteration may be counted. The request holds
    // only a pointer to it, so the flag must live until FitDoping returns.
    std::atomic<bool> stop{true};
    request.stop = &stop;
    const FitResult r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::Stopped);
    QCOMPARE(r.iterations, 0);
    QCOMPARE(r.values.size(), size_t(2)); // the last values are reported
}

void TestDopingFit::refusesTooFewPoints() {
    FitRequest request;
    request.start = Run(kSi, 1e15, 45, 0, 0);
    request.fitted = {FitParameter::DonorDensity, FitParameter::DonorLevel};
    // Two points for two parameters leave no degree of freedom, 2 - 2 = 0, so chi2 / dof could
    // give no standard error.
    request.points = ModelPoints(request.start, 20, 30, 2);
    FitResult r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::Failed);
    QVERIFY(!r.error.empty());
    // A request that fits nothing must be refused as well.
    request.fitted.clear();
    r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::Failed);
}

void TestDopingFit::activationEnergyOfTheWorkedExample() {
    // Si, dEd = 45 meV, Nd = 1e15 between 20 and 30 K: the raw slope is about
    // 24 meV without compensation and about 47 meV with Na = 1e13.
    for (const auto& [na, expected] : {std::pair{0.0, 24.0}, std::pair{1e13, 47.0}}) {
        std::vector<double> ts, ns;
        // Steps of 0.5 from 20 to 30 give the 21 points checked below; the slightly larger limit
        // keeps 30 itself in.
        for (double t = 20; t <= 30.001; t += 0.5) {
            ts.push_back(t);
            ns.push_back(std::exp(
                ModelLogDensity(MeasuredQuantity::Electrons, Run(kSi, 1e15, 45, na, 45), t)));
        }
        const ActivationReading r = ReadActivation(ts, ns);
        QCOMPARE(r.pointCount, 21);
        QVERIFY2(std::fabs(r.energy / kMilli - expected) < 1.5,
                 qPrintable(QString::number(r.energy / kMilli)));
        // Near 25 K, kT is about 2.15 meV. A slope of 24 meV then reads 2 * (24 - 1.6), about 45,
        // without compensation, and one of 47 meV reads 47 - 3.2, about 44, with it.
        const double kT = kBoltzmann * r.meanTemperature;
        QCOMPARE(r.uncompensatedDonor, 2 * (r.energy - 0.75 * kT));
        QCOMPARE(r.compensatedDonor, r.energy - 1.5 * kT);
        // The reading that fits the regime gives back dEd within a few meV.
        const double reading = na == 0 ? r.uncompensatedDonor : r.compensatedDonor;
        QVERIFY2(std::fabs(reading / kMilli - 45) < 4, qPrintable(QString::number(reading)));
    }
}

void TestDopingFit::activationNeedsTwoTemperatures() {
    // Equal temperatures leave no spread in 1/T, so no slope exists. In the next line the zero
    // density has no logarithm, and the one point left is not enough.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ReadActivation({20, 20}, {1e14, 2e14}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ReadActivation({20, 30}, {1e14, 0}));
    // The negative density is passed over rather than refused, as two usable temperatures remain.
    const ActivationReading r = ReadActivation({20, 30, 40}, {1e14, -1, 1e15});
    QCOMPARE(r.pointCount, 2);
}

QTEST_GUILESS_MAIN(TestDopingFit)
#include "tst_doping_fit.moc"
