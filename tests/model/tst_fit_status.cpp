// SPDX-License-Identifier: GPL-3.0-or-later
// A fit's status: what it reports must be something it can stand behind.
#include "model/doping_fit.h"
#include "model/fit_start.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace duva;

// Tests that the status of a fit agrees with the numbers reported beside it. Each test makes data
// from a known crystal with ModelPoints and runs FitDoping or FitWithRestarts on them, often from
// a start far from the truth or one the model cannot use. CheckStandsBehind holds the rules common
// to any result, so it also serves where no particular status can be foretold. The last tests
// cover EstimateStart, which finds a start in the data, and then the whole path from estimate to
// fit.
Q_DECLARE_METATYPE(duva::RunParameters)
Q_DECLARE_METATYPE(duva::FitResult::Status)

namespace {
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};
const MaterialParameters kGe{0.7437, 4.774e-4, 235, 0.22, 0.34, 4};

// As in DopingParameters, the levels go first when stored, while the arguments name the density
// first. The statistics are left at the default of RunParameters.
RunParameters Run(const MaterialParameters& m, double nd, double dEdMeV, double na, double dEaMeV) {
    RunParameters p;
    p.material = m;
    p.doping = {dEdMeV * kMilli, nd, dEaMeV * kMilli, na};
    return p;
}

// The model's n or p at temperatures evenly spaced in 1000/T, with
// log-normal noise.
std::vector<MeasuredPoint> ModelPoints(const RunParameters& truth, MeasuredQuantity q, double t0,
                                       double t1, int count, double noise = 0, unsigned seed = 1) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, 1.0);
    std::vector<MeasuredPoint> points;
    for (int i = 0; i < count; ++i) {
        // The points run from t1 at index 0 to t0 at the last, and count must be at least 2 for
        // the division.
        const double t = 1 / (1 / t1 + (1 / t0 - 1 / t1) * i / (count - 1));
        const double y = std::exp(ModelLogDensity(q, truth, t));
        // With noise 0 the factor is exp(0) = 1, so the data are exact whatever the seed.
        points.push_back({t, y * std::exp(noise * gauss(random)), 0});
    }
    return points;
}

// What any result must hold: converged only with finite values, none at a
// bound, chi2 finite and not above the start's; a reason otherwise.
void CheckStandsBehind(const FitRequest& request, const FitResult& r) {
    // A failed fit has no result to judge; it owes only an error text, and the checks on values
    // are skipped.
    if (r.status == FitResult::Status::Failed) {
        QVERIFY(!r.error.empty());
        return;
    }
    // A result short of convergence must give its reason, except one that was stopped on request,
    // where the caller knows it.
    if (r.status != FitResult::Status::Converged) {
        QVERIFY2(!r.reason.empty() || r.status == FitResult::Status::Stopped,
                 FitStatusName(r.status));
        return;
    }
    QVERIFY(r.reason.empty());
    // The small factor allows for rounding when the fit begins at its minimum and cannot improve
    // on it. A NaN chi2 fails at isfinite.
    QVERIFY2(std::isfinite(r.chi2) && r.chi2 <= r.startChi2 * (1 + 1e-12),
             qPrintable(QString("chi2 %1 start %2").arg(r.chi2).arg(r.startChi2)));
    for (const FittedValue& v : r.values) {
        QVERIFY(std::isfinite(v.value));
        // The bounds are asked for with the start, not with the fitted run, so they are those that
        // belong to this request. A value exactly on a bound is refused too: there the limit and
        // not the data would have chosen it.
        const FitBounds b = FitParameterBounds(v.parameter, request.start);
        QVERIFY2(v.value > b.low && v.value < b.high, FitParameterName(v.parameter));
    }
}
} // namespace

class TestFitStatus : public QObject {
    Q_OBJECT
  private slots:
    void exactDataFromTheTruthConvergeAtOnce_data();
    void exactDataFromTheTruthConvergeAtOnce();
    void badStartsAndBadData_data();
    void badStartsAndBadData();
    void startsTheModelCannotEvaluateAreRefused();
    void neverStopsInsideTheModelsHole();
    void errorsCarriedThroughTheBounds();
    void startValuesFromTheData_data();
    void startValuesFromTheData();
    void theMaterialAloneGivesAFit();
};

void TestFitStatus::exactDataFromTheTruthConvergeAtOnce_data() {
    QTest::addColumn<RunParameters>("truth");
    // The enum travels as an int, which Qt already knows as a metatype, and is cast back in the
    // test.
    QTest::addColumn<int>("quantity");
    QTest::newRow("Si n-type") << Run(kSi, 1e15, 45, 1e13, 45) << int(MeasuredQuantity::Electrons);
    QTest::newRow("Ge p-type") << Run(kGe, 0, 10, 2e14, 11) << int(MeasuredQuantity::Holes);
}

void TestFitStatus::exactDataFromTheTruthConvergeAtOnce() {
    QFETCH(RunParameters, truth);
    QFETCH(int, quantity);
    const auto q = MeasuredQuantity(quantity);
    FitRequest request;
    // The start is the truth and the data carry no noise, so the fit stands at its minimum before
    // the first step. It must recognise this within two iterations instead of wandering or
    // reporting that it made no progress.
    request.start = truth;
    request.quantity = q;
    // Only the dopant that supplies the measured carrier is fitted; the other density and level
    // stay at their true values.
    request.fitted = q == MeasuredQuantity::Electrons
                         ? std::vector{FitParameter::DonorDensity, FitParameter::DonorLevel}
                         : std::vector{FitParameter::AcceptorDensity, FitParameter::AcceptorLevel};
    request.points = ModelPoints(truth, q, 20, 400, 30);
    const FitResult r = FitDoping(request);
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    QVERIFY2(r.iterations <= 2, qPrintable(QString::number(r.iterations)));
    // FitParameterValue reads the truth in the unit of the fitted values, so densities and levels
    // can share one relative test.
    for (const FittedValue& v : r.values)
        QVERIFY(std::fabs(v.value / FitParameterValue(v.parameter, truth) - 1) < 1e-9);
}

void TestFitStatus::badStartsAndBadData_data() {
    QTest::addColumn<RunParameters>("truth");
    QTest::addColumn<RunParameters>("start");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("densityFactor"); // applied to the data
    QTest::addColumn<QString>("fitted");       // d: Nd, a: Na, e: dEd, f: dEa, g: Eg(0)
    QTest::addColumn<int>("expected");         // -1: any status that holds
    // For these rows no single outcome is required; CheckStandsBehind alone decides whether the
    // one that came out is consistent.
    const int any = -1;
    // n-type data started from a p-type guess: once the printout of
    // Nd = INF, Na = 2e270, dEd < 0 with a clean exit.
    QTest::newRow("n-type data, p-type start")
        << Run(kSi, 1e15, 45, 1e12, 45) << Run(kSi, 1e10, 45, 1e16, 45)
        << int(MeasuredQuantity::Electrons) << 1.0 << "dae" << any;
    QTest::newRow("n-type data, p-type start, levels too")
        << Run(kSi, 1e15, 45, 1e12, 45) << Run(kSi, 1e8, 200, 1e17, 300)
        << int(MeasuredQuantity::Electrons) << 1.0 << "daef" << any;
    // A plateau of 1e15 times 1e9 asks for about 1e24 donors. The fit has to say that it ended at
    // a bound, not offer the bound as its answer.
    QTest::newRow("densities far out of the model's reach")
        << Run(kSi, 1e15, 45, 0, 45) << Run(kSi, 1e15, 45, 0, 45)
        << int(MeasuredQuantity::Electrons) << 1e9 << "d" << int(FitResult::Status::AtBound);
    QTest::newRow("densities far below any doping")
        << Run(kSi, 1e15, 45, 0, 45) << Run(kSi, 1e15, 45, 0, 45)
        << int(MeasuredQuantity::Electrons) << 1e-12 << "d" << int(FitResult::Status::AtBound);
    QTest::newRow("holes fitted as from donors only")
        << Run(kGe, 0, 10, 1e15, 10) << Run(kGe, 1e15, 10, 0, 10) << int(MeasuredQuantity::Holes)
        << 1.0 << "de" << any;
    // Both runs are the same here; the test itself moves the gap of the start away to 3.0.
    QTest::newRow("gap from far off") << Run(kSi, 1e13, 45, 0, 45) << Run(kSi, 1e13, 45, 0, 45)
                                      << int(MeasuredQuantity::Electrons) << 1.0 << "g" << any;
}

void TestFitStatus::badStartsAndBadData() {
    QFETCH(RunParameters, truth);
    QFETCH(RunParameters, start);
    QFETCH(int, quantity);
    QFETCH(double, densityFactor);
    QFETCH(QString, fitted);
    QFETCH(int, expected);
    FitRequest request;
    request.start = start;
    // The comparison is with the whole string, so a row that fits the gap together with other
    // parameters would keep its own starting gap.
    if (fitted == "g")
        request.start.material.gapAtZero = 3.0;
    request.quantity = MeasuredQuantity(quantity);
    const std::pair<char, FitParameter> names[] = {{'d', FitParameter::DonorDensity},
                                                   {'a', FitParameter::AcceptorDensity},
                                                   {'e', FitParameter::DonorLevel},
                                                   {'f', FitParameter::AcceptorLevel},
                                                   {'g', FitParameter::GapAtZero}};
    // The order of the letters becomes the order of the fitted values: dae gives Nd, Na, dEd. A
    // letter without an entry in the table adds nothing and raises no error.
    for (QChar c : fitted)
        for (const auto& [name, parameter] : names)
            if (c == QChar(name))
                request.fitted.push_back(parameter);
    request.points = ModelPoints(truth, request.quantity, 20, 600, 40, 0.02);
    // One factor for all points shifts ln n by a constant, about 20.7 for 1e9, and keeps the shape
    // of the curve.
    for (MeasuredPoint& p : request.points)
        p.density *= densityFactor;
    const FitResult r = FitDoping(request);
    // A failed check inside the helper returns from the helper only. The test is marked as failed,
    // but the lines below still run.
    CheckStandsBehind(request, r);
    if (expected >= 0)
        QVERIFY2(r.status == FitResult::Status(expected), FitStatusName(r.status));
    // This applies to whichever row ends at a bound, including those with no fixed status.
    if (r.status == FitResult::Status::AtBound)
        QVERIFY2(r.reason.find("Nd") != std::string::npos, r.reason.c_str());
    // With restarts the same holds.
    CheckStandsBehind(request, FitWithRestarts(request));
}

void TestFitStatus::startsTheModelCannotEvaluateAreRefused() {
    FitRequest request;
    request.start = Run(kSi, 1e15, 45, 0, 45);
    request.fitted = {FitParameter::DonorDensity};
    // The points are made while the start is still valid, so the refusals below can come only from
    // what is changed afterwards.
    request.points = ModelPoints(request.start, MeasuredQuantity::Electrons, 20, 400, 10);
    // A held mass without a model value; a fitted density out of range.
    request.start.material.holeMass = -1;
    FitResult r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::Failed);
    // The error has to contain the Japanese word for initial value, which tells the user where the
    // trouble lies.
    QVERIFY2(r.error.find("初期値") != std::string::npos, r.error.c_str());
    // The mass goes back to the value in kSi first, so the second refusal is due to the density
    // alone.
    request.start.material.holeMass = 0.55;
    request.start.doping.donorDensity = 1e25;
    r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::Failed);
    QVERIFY2(r.error.find("Nd") != std::string::npos, r.error.c_str());
    // Restarts do not hide the refusal behind a fit from elsewhere.
    QCOMPARE(FitWithRestarts(request).error, r.error);
}

void TestFitStatus::neverStopsInsideTheModelsHole() {
    // The model has no value for Nd above 2e15 (a residual of NaN there),
    // while the data ask for 5e15: the fit must not settle in or at the
    // hole as converged; for data of 1e15 it converges from the hole's edge.
    for (const double truthNd : {5e15, 1e15}) {
        const RunParameters truth = Run(kSi, truthNd, 45, 0, 45);
        FitRequest request;
        // The start lies just under the edge: a rise of little more than 5 % in Nd already enters
        // the region without values.
        request.start = Run(kSi, 1.9e15, 45, 0, 45);
        request.fitted = {FitParameter::DonorDensity};
        request.points = ModelPoints(truth, MeasuredQuantity::Electrons, 20, 400, 20);
        // This residual replaces the usual one. Below the edge it is the logarithm of the measured
        // density less that of the model, so exact data give zero at the true Nd.
        request.residual = [](const RunParameters& run, const TransportParameters&,
                              const MeasuredPoint& p) {
            if (run.doping.donorDensity > 2e15)
                return std::nan("");
            return std::log(p.density) -
                   ModelLogDensity(MeasuredQuantity::Electrons, run, p.temperature);
        };
        const FitResult r = FitDoping(request);
        CheckStandsBehind(request, r);
        // Even a fit that did not converge must hand back a run at which the model has a value.
        QVERIFY(r.fitted.doping.donorDensity <= 2e15);
        if (truthNd < 2e15) {
            QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
            QVERIFY(std::fabs(r.values[0].value / truthNd - 1) < 1e-6);
        } else {
            // The best reachable point is the edge itself, where chi2 still falls towards larger
            // Nd. It is no minimum, so it must not be called converged.
            QVERIFY2(r.status != FitResult::Status::Converged,
                     qPrintable(QString::number(r.values[0].value)));
        }
    }
}

void TestFitStatus::errorsCarriedThroughTheBounds() {
    // A one-parameter fit: the standard error of dEd must equal the one of
    // the plain linearised model sqrt(chi2/dof / sum (dr/dEd)^2), whatever
    // the transform the solver moves in.
    const RunParameters truth = Run(kSi, 1e15, 45, 0, 45);
    FitRequest request;
    request.start = Run(kSi, 1e15, 40, 0, 45);
    request.fitted = {FitParameter::DonorLevel};
    request.points = ModelPoints(truth, MeasuredQuantity::Electrons, 20, 60, 25, 0.05, 3);
    const FitResult r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::Converged);
    double sum = 0;
    // The step is in meV because SetFitParameterValue takes the unit of the fitted values. The
    // central difference divides by 2 * h, the full distance between the two runs.
    const double h = 1e-4; // meV
    for (const MeasuredPoint& p : request.points) {
        // Both runs are copies of the fitted one with only the donor level moved, so the slope is
        // taken at the minimum, where the fit states its error.
        RunParameters up = r.fitted, down = r.fitted;
        SetFitParameterValue(FitParameter::DonorLevel, r.values[0].value + h, up);
        SetFitParameterValue(FitParameter::DonorLevel, r.values[0].value - h, down);
        const double d = (ModelLogDensity(MeasuredQuantity::Electrons, up, p.temperature) -
                          ModelLogDensity(MeasuredQuantity::Electrons, down, p.temperature)) /
                         (2 * h);
        // The residual changes by the opposite of ln n, but the square removes the sign.
        sum += d * d;
    }
    // With 25 points and one parameter dof is 24. The scatter of the data sets the scale of the
    // error through chi2 / dof.
    const double expected = std::sqrt(r.chi2 / r.dof / sum);
    QVERIFY2(std::fabs(r.values[0].standardError / expected - 1) < 1e-4,
             qPrintable(QString("%1 vs %2").arg(r.values[0].standardError).arg(expected)));
}

void TestFitStatus::startValuesFromTheData_data() {
    QTest::addColumn<RunParameters>("truth");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("plateau");
    QTest::addColumn<double>("levelMeV"); // 0: no freeze-out range
    QTest::addColumn<double>("gapEv");    // 0: no intrinsic range
    QTest::addColumn<int>("count");       // evenly spaced in 1000/T
    // From 20 to 1100 K, 1000/T runs from 50 down to 0.91. With 400 points the step is 0.12, which
    // puts about nine above 500 K; 60 points would put only one or two there, too few to show the
    // intrinsic slope.
    QTest::newRow("Si n-type, all three ranges")
        << Run(kSi, 1e15, 45, 0, 45) << int(MeasuredQuantity::Electrons) << 20.0 << 1100.0 << 1e15
        << 45.0 << 1.2 << 400;
    // Up to 200 K this crystal shows no intrinsic rise, so the gap column is 0 and the test
    // demands that no gap be given.
    QTest::newRow("Ge p-type, freeze-out and plateau")
        << Run(kGe, 0, 10, 1e15, 11) << int(MeasuredQuantity::Holes) << 5.0 << 200.0 << 1e15 << 11.0
        << 0.0 << 60;
    QTest::newRow("Ge n-type, plateau and intrinsic")
        << Run(kGe, 1e15, 10, 0, 11) << int(MeasuredQuantity::Electrons) << 250.0 << 500.0 << 1e15
        << 0.0 << 0.78 << 60;
}

void TestFitStatus::startValuesFromTheData() {
    QFETCH(RunParameters, truth);
    QFETCH(int, quantity);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, plateau);
    QFETCH(double, levelMeV);
    QFETCH(double, gapEv);
    QFETCH(int, count);
    const auto q = MeasuredQuantity(quantity);
    RunParameters known = truth; // the material only
    // The doping is cleared so that the estimate cannot take the answer from the run it is handed.
    known.doping = {};
    const std::optional<StartEstimate> e =
        EstimateStart(known, ModelPoints(truth, q, low, high, count, 0.02), q);
    QVERIFY(e);
    QCOMPARE(e->carrier, q);
    // The logarithm treats too high and too low alike: for 1e15 it accepts about 6.7e14 to 1.5e15.
    QVERIFY2(std::fabs(std::log(e->plateau / plateau)) < std::log(1.5),
             qPrintable(QString::number(e->plateau)));
    const DopingParameters& d = e->start.doping;
    // The plateau is used unchanged as the density of the dopant that supplies the carrier. The
    // other density starts at 0, since a plateau shows only the net doping.
    QCOMPARE(q == MeasuredQuantity::Electrons ? d.donorDensity : d.acceptorDensity, e->plateau);
    QCOMPARE(q == MeasuredQuantity::Electrons ? d.acceptorDensity : d.donorDensity, 0.0);
    // A level must be present exactly when the row expects one; a guess without a freeze-out range
    // is as wrong as a missing value.
    QCOMPARE(bool(e->level), levelMeV > 0);
    // The estimate is stored in eV and the table is in meV, hence the division. For 45 meV the
    // tolerance accepts 31.5 to 58.5.
    if (e->level)
        QVERIFY2(std::fabs(*e->level / kMilli / levelMeV - 1) < 0.3,
                 qPrintable(QString::number(*e->level / kMilli)));
    QCOMPARE(bool(e->gap), gapEv > 0);
    if (e->gap)
        QVERIFY2(std::fabs(*e->gap / gapEv - 1) < 0.15, qPrintable(QString::number(*e->gap)));

    // Too few points say nothing, nor densities no fit could reach.
    QVERIFY(!EstimateStart(known, {{300, 1e15, 0}}, q));
    QVERIFY(!EstimateStart(known, {{300, 1e-3, 0}, {310, 1e-3, 0}}, q));
}

void TestFitStatus::theMaterialAloneGivesAFit() {
    // The material alone known: the estimate, then the fit with restarts.
    const RunParameters truth = Run(kSi, 1e15, 45, 0, 45);
    const std::vector<MeasuredPoint> points =
        ModelPoints(truth, MeasuredQuantity::Electrons, 20, 500, 40, 0.03, 5);
    RunParameters known = truth;
    known.doping = {};
    FitRequest request;
    request.start = EstimateStart(known, points, MeasuredQuantity::Electrons)->start;
    // Na is left out, so it stays at the 0 of the estimate, which is also its true value.
    request.fitted = {FitParameter::DonorDensity, FitParameter::DonorLevel};
    request.points = points;
    const FitResult r = FitWithRestarts(request);
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    // The limit of 10 % is wide against 3 % noise on 40 points, so a failure points to a wrong
    // minimum more than to chance.
    QVERIFY(std::fabs(r.values[0].value / 1e15 - 1) < 0.1);
    QVERIFY(std::fabs(r.values[1].value / 45 - 1) < 0.1);
}

QTEST_GUILESS_MAIN(TestFitStatus)
#include "tst_fit_status.moc"
