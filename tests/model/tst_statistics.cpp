// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/batch_run.h"
#include "model/neutrality_walk.h"
#include "model/statistics.h"
#include "model/sweep_walk.h"
#include "model/teaching_aids.h"
#include "model/text_result.h"

#include <QTest>
#include <cmath>

using namespace duva;

Q_DECLARE_METATYPE(duva::DopingParameters)

namespace {
const MaterialParameters kSi{1.170, 4.73e-4, 636, 0.33, 0.55, 6};

// Density comes before energy in the arguments, while DopingParameters takes the energy first, so
// the two swap places here. The acceptor pair stays zero.
RunParameters SiSweep(double nd, double ded, double start, double end, double step) {
    RunParameters p;
    p.doping = {ded, nd, 0, 0};
    p.material = kSi;
    p.sweep = {start, end, step};
    return p;
}

// Works on a copy whose sweep starts and ends at 300 K, so the walk's first point is the one
// wanted. A new SweepWalk per call keeps the result of one statistics from seeding the search of
// the other.
double Fermi300(const RunParameters& p, Statistics s) {
    RunParameters q = p;
    q.statistics = s;
    q.sweep = {300, 300, 10};
    SweepWalk walk(q);
    return walk.Next()->fermiLevel;
}
} // namespace

// Tests the Fermi-Dirac path from the bottom up: the integral FermiHalf, the charge densities
// built on it, the neutrality search, then whole sweeps, the degeneracy message and the batch
// text. The Boltzmann functions are the yardstick, with agreement expected deep in the gap and a
// difference near a band edge. Qt Test runs the private slots; one whose name ends in _data fills
// the table for the slot it is named after, which then runs once per row.
class TestStatistics : public QObject {
    Q_OBJECT
  private slots:
    void fermiHalfValues_data();
    void fermiHalfValues();
    void fermiHalfLowerBoundAndLargeArgument();
    void walkMatchesBoltzmannSearch_data();
    void walkMatchesBoltzmannSearch();
    void impurityTermsAsBoltzmann();
    void finiteWhereBoltzmannOverflows();
    void heavyDopingPartsLightDopingAgrees();
    void sweepAndEndpointsUseTheChosenStatistics();
    void degeneracy_data();
    void degeneracy();
    void degeneracyMessage_data();
    void degeneracyMessage();
    void batchTextHasStatisticsLineOnlyForFermiDirac();
};

void TestStatistics::fermiHalfValues_data() {
    // Reference values of -Li_{3/2}(-e^eta) to 17 digits.
    QTest::addColumn<double>("eta");
    QTest::addColumn<double>("value");
    QTest::newRow("-50 (Boltzmann tail)") << -50.0 << 1.9287498479639178e-22;
    QTest::newRow("-10") << -10.0 << 4.5399201052641328e-5;
    QTest::newRow("-1") << -1.0 << 0.32779515926071155;
    QTest::newRow("0") << 0.0 << 0.76514702462540795;
    QTest::newRow("1") << 1.0 << 1.5756407761513002;
    QTest::newRow("10") << 10.0 << 24.084656964637654;
    QTest::newRow("100 (degenerate)") << 100.0 << 752.34559155219612;
}

void TestStatistics::fermiHalfValues() {
    QFETCH(double, eta);
    QFETCH(double, value);
    // The tolerance is relative, so the tail row near 1.9e-22 is held to 13 digits just as the row
    // near 752 is; a fixed bound would let any tiny result pass there.
    QVERIFY2(std::fabs(FermiHalf(eta) - value) <= 1e-13 * value,
             qPrintable(QString::number(FermiHalf(eta), 'g', 17)));
}

void TestStatistics::fermiHalfLowerBoundAndLargeArgument() {
    // The bound itself already belongs to the zero side. QCOMPARE on doubles is fuzzy in relative
    // terms, so against 0.0 it accepts nothing but zero.
    QCOMPARE(FermiHalf(kExpLowerBound), 0.0);
    QCOMPARE(FermiHalf(-1e300), 0.0);
    QCOMPARE(FermiHalf(-std::numeric_limits<double>::infinity()), 0.0);
    // The bound is negative, so a step towards 0.0 gives the next double above it. The value there
    // must be normal: the cut-off comes before digits are lost to denormals.
    const double above = std::nextafter(kExpLowerBound, 0.0);
    QVERIFY(FermiHalf(above) > 0.0);
    QVERIFY(std::isnormal(FermiHalf(above)));
    // Grows as (4 / (3 sqrt(pi))) eta^1.5; never +inf.
    const double big = FermiHalf(1e6);
    QVERIFY(std::isfinite(big));
    // For eta = 1e6 the leading term is about 7.52e8. The next one is smaller by pi^2 / (8 eta^2),
    // about 1e-12, so 1e-6 leaves ample room.
    QVERIFY(std::fabs(big / (4.0 / (3.0 * std::sqrt(M_PI)) * 1e9) - 1.0) < 1e-6);
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, FermiHalf(std::nan("")));
}

void TestStatistics::walkMatchesBoltzmannSearch_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<DopingParameters>("doping");
    QTest::addColumn<double>("seedLevel");
    QTest::addColumn<double>("seedStep");
    QTest::newRow("undoped 4.5 K from Ev") << 4.5 << DopingParameters{} << 0.0 << 0.0;
    QTest::newRow("n-type 300 K mid-gap")
        << 300.0 << DopingParameters{0.045, 1e16, 0.045, 1e15} << 0.56 << 0.0;
    QTest::newRow("compensated 20 K")
        << 20.0 << DopingParameters{0.045, 1e16, 0.045, 1e16} << 0.5 << 0.01;
    QTest::newRow("p-type 1000 K") << 1000.0 << DopingParameters{0, 0, 0.16, 1e18} << 0.4 << -0.002;
}

// The walk shared with the Fermi-Dirac search makes the very passes of the
// Boltzmann search when given the Boltzmann densities.
void TestStatistics::walkMatchesBoltzmannSearch() {
    QFETCH(double, t);
    QFETCH(DopingParameters, doping);
    QFETCH(double, seedLevel);
    QFETCH(double, seedStep);
    const BandState band = EvaluateBandState(t, kSi);
    NeutralityState a{seedLevel, seedStep, 1.0, 0.0};
    // Copied before the first search, because SolveNeutrality updates the state it is given; a
    // later copy would start the second search at the answer.
    NeutralityState b = a;
    const ChargeDensities ca = SolveNeutrality(t, band, doping, a);
    const ChargeDensities cb =
        WalkToNeutrality(band, b, [&](double ef) { return EvaluateCharges(ef, band, doping); });
    QCOMPARE(b.fermiLevel, a.fermiLevel);
    QCOMPARE(b.step, a.step);
    QCOMPARE(b.iteration, a.iteration);
    QCOMPARE(b.ratio, a.ratio);
    QCOMPARE(cb.electrons, ca.electrons);
    QCOMPARE(cb.ionisedDonors, ca.ionisedDonors);
}

void TestStatistics::impurityTermsAsBoltzmann() {
    const BandState band = EvaluateBandState(300, kSi);
    const DopingParameters d{0.045, 1e16, 0.045, 1e15};
    // Energies count from the valence band edge. The gap at 300 K is 1.17 - 4.73e-4 * 300^2 / (300
    // + 636), about 1.125 eV, so the levels are the valence edge, the acceptor level, mid-gap, the
    // donor level near 1.08 and a point above the conduction edge.
    for (double ef : {0.0, 0.045, 0.6, 1.08, 1.2}) {
        const ChargeDensities b = EvaluateCharges(ef, band, d);
        const ChargeDensities f = EvaluateChargesFermiDirac(ef, band, d);
        QCOMPARE(f.ionisedAcceptors, b.ionisedAcceptors);
        QCOMPARE(f.ionisedDonors, b.ionisedDonors);
        // F1/2(eta) < exp(eta): Fermi-Dirac never counts more carriers (the
        // two agree to the last bit deep in the Boltzmann tail).
        QVERIFY(f.electrons <= b.electrons);
        QVERIFY(f.holes <= b.holes);
    }
    // Close to a band edge Fermi-Dirac counts clearly fewer.
    QVERIFY(EvaluateChargesFermiDirac(1.1, band, d).electrons <
            0.9 * EvaluateCharges(1.1, band, d).electrons);
    // Deep in the gap the two agree to the Boltzmann tail's precision.
    const ChargeDensities b = EvaluateCharges(0.6, band, d);
    const ChargeDensities f = EvaluateChargesFermiDirac(0.6, band, d);
    // 0.6 eV lies about 20 kT below the conduction edge, where exp(eta) is near 1.5e-9. The first
    // correction to Boltzmann is exp(eta) / 2^1.5, about 5e-10, so the electrons just fit within
    // 1e-9; a level nearer the edge would not.
    QVERIFY(std::fabs(f.electrons / b.electrons - 1) < 1e-9);
    QVERIFY(std::fabs(f.holes / b.holes - 1) < 1e-9);
}

void TestStatistics::finiteWhereBoltzmannOverflows() {
    // 10 K, a trial level 0.6 eV above Ec: exp(~700) times Nc overflows.
    const BandState band = EvaluateBandState(10, kSi);
    const double ef = band.bandGap + 700 * kBoltzmann * 10;
    const DopingParameters d{0.045, 1e16, 0, 0};
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, EvaluateCharges(ef, band, d));
    const ChargeDensities f = EvaluateChargesFermiDirac(ef, band, d);
    // For large eta F1/2 grows as eta^1.5, so 700 gives about 0.752 * 18520, some 13900 times the
    // conduction density, and no overflow.
    QVERIFY(std::isfinite(f.electrons) && f.electrons > band.conductionDensity);
    QCOMPARE(f.holes, 0.0);
}

void TestStatistics::heavyDopingPartsLightDopingAgrees() {
    const RunParameters heavy = SiSweep(1e19, 0.045, 300, 300, 10);
    QVERIFY(std::fabs(Fermi300(heavy, Statistics::FermiDirac) -
                      Fermi300(heavy, Statistics::Boltzmann)) > 1e-3);
    // The search ends within about 1e-4 eV of the balance.
    const RunParameters light = SiSweep(1e15, 0.045, 300, 300, 10);
    // Each of the two searches may be off by its own 1e-4 eV, hence twice that as the limit.
    QVERIFY(std::fabs(Fermi300(light, Statistics::FermiDirac) -
                      Fermi300(light, Statistics::Boltzmann)) < 2e-4);
}

void TestStatistics::sweepAndEndpointsUseTheChosenStatistics() {
    RunParameters p = SiSweep(1e19, 0.045, 100, 300, 100);
    p.statistics = Statistics::FermiDirac;
    SweepWalk walk(p);
    // Follows the sweep by hand. The level and step carry over from one temperature to the next
    // and just the iteration is reset, so the points must be taken in the sweep's order.
    NeutralityState mine;
    for (double t = 100; t <= 300; t += 100) {
        const PointResult pt = *walk.Next();
        const BandState band = EvaluateBandState(t, kSi);
        mine.iteration = 1;
        const ChargeDensities c = WalkToNeutrality(
            band, mine, [&](double ef) { return EvaluateChargesFermiDirac(ef, band, p.doping); });
        QCOMPARE(pt.fermiLevel, mine.fermiLevel);
        QCOMPARE(pt.electrons, c.electrons);
    }
    NeutralityState fd, bz;
    const EndpointResults a = SolveEndpoints(p, fd);
    p.statistics = Statistics::Boltzmann;
    const EndpointResults b = SolveEndpoints(p, bz);
    QVERIFY(a.end.fermiLevel != b.end.fermiLevel);
}

void TestStatistics::degeneracy_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("fermi");
    QTest::addColumn<bool>("degenerate");
    // 3kT at 100 K = 0.025851 eV; Eg is given as 1.1 eV.
    QTest::newRow("mid-gap") << 100.0 << 0.55 << false;
    QTest::newRow("just outside 3kT of Ec") << 100.0 << 1.1 - 0.0259 << false;
    QTest::newRow("just inside 3kT of Ec") << 100.0 << 1.1 - 0.0258 << true;
    // 1.15 is 0.05 eV past Ec, more than 3kT away, yet it counts as degenerate: the bare distance
    // to the edge cannot be the test.
    QTest::newRow("above Ec") << 100.0 << 1.15 << true;
    QTest::newRow("just outside 3kT of Ev") << 100.0 << 0.0259 << false;
    QTest::newRow("just inside 3kT of Ev") << 100.0 << 0.0258 << true;
    QTest::newRow("below Ev") << 100.0 << -0.01 << true;
}

void TestStatistics::degeneracy() {
    QFETCH(double, t);
    QFETCH(double, fermi);
    QFETCH(bool, degenerate);
    QCOMPARE(IsDegenerate(PointResult{t, 0, 0, fermi, 1.1}), degenerate);
}

void TestStatistics::degeneracyMessage_data() {
    // Points as (T, Eg): with EF = Eg each is degenerate, T = 0 marks one
    // that is not (EF mid-gap at 300 K).
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<double>>("points");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("narrowGapNote");
    const QString tail =
        " K: フェルミ準位がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません";
    // Temperatures as a sweep sums them, a little off the step's grid.
    QTest::newRow("0.001 K step") << 0.001
                                  << QList<double>{66.1229999999518, 1.1, 999.999999983265, 1.1}
                                  << "66.123〜1000.000" << false;
    // The decimals follow the step: 0.1 gives one, 0.001 three, 0.25 two and 1 none. Rounding to
    // them hides the summation error, so 65.99999999997 prints as 66.0.
    QTest::newRow("0.1 K step") << 0.1 << QList<double>{65.99999999997, 1.1, 999.9000000001, 1.1}
                                << "66.0〜999.9" << false;
    // The pair 0, 0 puts a point that is not degenerate between 11 and 50, which closes the first
    // span. A span of one point prints as a single temperature.
    QTest::newRow("1 K step, two spans")
        << 1.0 << QList<double>{10.0000000001, 1.1, 11, 1.1, 0, 0, 50, 1.1} << "10〜11、50"
        << false;
    // Ge at 1000 K: Eg about 0.5 eV < 6kT = 0.52 eV.
    QTest::newRow("narrow gap at high temperature")
        << 0.25 << QList<double>{990, 0.5, 1000.0000001, 0.5} << "990.00〜1000.00" << true;
}

void TestStatistics::degeneracyMessage() {
    QFETCH(double, step);
    QFETCH(QList<double>, points);
    QFETCH(QString, range);
    QFETCH(bool, narrowGapNote);
    DegeneracySpans spans;
    for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
        const double t = points[i] > 0 ? points[i] : 300;
        const double gap = points[i + 1] > 0 ? points[i + 1] : 1.1;
        spans.Add(PointResult{t, 0, 0, points[i] > 0 ? gap : gap / 2, gap});
    }
    const QString text = QString::fromStdString(spans.StatusText(Statistics::Boltzmann, step));
    const QString expected =
        "縮退領域 " + range +
        " K: フェルミ準位がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません";
    const QString note = "（バンドギャップが 6kT より狭い高温では、不純物が少なくても起こります）";
    // Compared whole, so the absence of the note is checked too. At 1000 K 6kT is 0.517 eV, above
    // a gap of 0.5 but below one of 1.1.
    QCOMPARE(text, narrowGapNote ? expected + note : expected);
    const QString fd = QString::fromStdString(spans.StatusText(Statistics::FermiDirac, step));
    QVERIFY2(fd.contains(range + " K: フェルミ準位がバンド端から 3kT "
                                 "以内にあり、フェルミ・ディラック統計で計算しています"),
             qPrintable(fd));
    QCOMPARE(QString::fromStdString(DegeneracySpans().StatusText(Statistics::Boltzmann, step)),
             QString());
}

void TestStatistics::batchTextHasStatisticsLineOnlyForFermiDirac() {
    FieldTexts texts = FieldTexts::Defaults();
    texts[Field::EndTemperature] = "50";
    NeutralityState s1, s2;
    const BatchRunResult b = RunSweepToText(texts, s1);
    const BatchRunResult f = RunSweepToText(texts, s2, Statistics::FermiDirac);
    QCOMPARE(b.lines.size(), std::size_t(14 + 5));
    QCOMPARE(f.lines.size(), b.lines.size() + 1);
    QCOMPARE(f.lines[14], std::string("統計: フェルミ・ディラック"));
    // This form of std::equal has no end for its second range; the size checks above return on a
    // mismatch, so f holds at least 14 lines here.
    QVERIFY(std::equal(b.lines.begin(), b.lines.begin() + 14, f.lines.begin()));
    QCOMPARE(f.points, b.points);
}

// The tests need no application object. The moc file is included below because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
