// SPDX-License-Identifier: GPL-3.0-or-later
// Hall coefficients fitted with their sign, through the Hall reversal, and
// the reversal temperatures of the model and of the data.
#include "model/fit_start.h"
#include "model/measured_table.h"
#include "model/transport_fit.h"

#include <QFile>
#include <QTest>
#include <cmath>

using namespace duva;

namespace {
// The synthetic runs and the fit of the measured file share these values, so a change here moves
// the reversal in every test that calls the model.
const MaterialParameters kGe{0.7437, 4.774e-4, 235, 0.22, 0.34, 4};

RunParameters PGe(double na) {
    RunParameters p;
    p.material = kGe;
    // The donor density is zero, so the donor level of 0.01 eV has no donors to act on and the run
    // is uncompensated p-type with acceptors at 0.011 eV.
    p.doping = {0.01, 0, 0.011, na};
    return p;
}

// The model's signed R_H at temperatures 100-350 K.
std::vector<MeasuredPoint> ModelHall(const RunParameters& truth, const TransportParameters& t) {
    std::vector<MeasuredPoint> points;
    // Both ends and the step are whole numbers, exact in a double, so the loop does reach 350 and
    // gives 51 points.
    for (double temperature = 100; temperature <= 350; temperature += 5) {
        MeasuredPoint p;
        p.temperature = temperature;
        p.hallCoefficient = ModelTransport(truth, t, temperature).hallCoefficient;
        // The density keeps only the magnitude of R_H; the sign survives in hallCoefficient alone.
        // The division needs a non-zero R_H at each grid temperature.
        p.density = t.hallFactor / (kElementaryCharge * std::fabs(p.hallCoefficient));
        points.push_back(p);
    }
    return points;
}

MeasuredSeries RealPGe() {
    QFile file(QStringLiteral(DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv"));
    // An unopened file gives an empty series, which the count of 55 points in
    // realPGeThroughItsReversal then rejects before anything else uses it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const MeasuredTable table = ParseMeasuredTable(file.readAll().toStdString());
    // Hall is asked for by name, and the result is dereferenced at once, so the file's header must
    // hold a temperature and a Hall column.
    return ReadMeasuredSeries(table, *RecogniseColumns(table.header, QuantityKind::Hall));
}
} // namespace

// The checks build on each other: first the crossing found in plain points, then the root found in
// the model, then fits whose two reversals are compared. The synthetic fit has a known answer, the
// measured one only tolerances.
class TestHallReversal : public QObject {
    Q_OBJECT
  private slots:
    void dataReversal_data();
    void dataReversal();
    void modelReversalIsTheRootOfRH();
    void syntheticReversalFittedFromAFarStart();
    void realPGeThroughItsReversal();
};

void TestHallReversal::dataReversal_data() {
    QTest::addColumn<QList<double>>("temperatures");
    QTest::addColumn<QList<double>>("hall");
    QTest::addColumn<double>("expected"); // 0: none
    // R_H falls from 1 to -3 between 260 and 270 K, so the line crosses zero a quarter of the way
    // along: 260 + 10 * 1/4 = 262.5.
    QTest::newRow("interpolated") << QList<double>{250, 260, 270, 280}
                                  << QList<double>{3, 1, -3, -4} << 262.5;
    // The same four points shuffled must give the same answer, so neighbours are taken by
    // temperature and not by position.
    QTest::newRow("out of order") << QList<double>{280, 260, 250, 270}
                                  << QList<double>{-4, 1, 3, -3} << 262.5;
    QTest::newRow("a zero row") << QList<double>{250, 260, 270} << QList<double>{2, 0, -1} << 260.0;
    QTest::newRow("one sign") << QList<double>{250, 260, 270} << QList<double>{-2, -1, -1} << 0.0;
    // The signs change three times, at 150, 250 and 350 K; the lowest one counts.
    QTest::newRow("first crossing")
        << QList<double>{100, 200, 300, 400} << QList<double>{1, -1, 1, -1} << 150.0;
}

void TestHallReversal::dataReversal() {
    QFETCH(QList<double>, temperatures);
    QFETCH(QList<double>, hall);
    QFETCH(double, expected);
    std::vector<MeasuredPoint> points;
    for (int i = 0; i < temperatures.size(); ++i) {
        MeasuredPoint p;
        p.temperature = temperatures[i];
        p.hallCoefficient = hall[i];
        points.push_back(p);
    }
    const std::optional<double> t = DataHallReversal(points);
    QCOMPARE(bool(t), expected > 0);
    if (t)
        QVERIFY2(std::fabs(*t - expected) < 1e-9, qPrintable(QString::number(*t)));
    // Each row with a reversal also holds a positive and a negative value, the zero row included
    // (2 and -1), so one expectation serves both functions.
    QCOMPARE(HasBothHallSigns(points), expected > 0);
}

void TestHallReversal::modelReversalIsTheRootOfRH() {
    const TransportParameters t = *TransportDefaults(2);
    const RunParameters run = PGe(2.3e12);
    const std::optional<double> reversal = ModelHallReversal(run, t, 100, 350);
    QVERIFY(reversal);
    QVERIFY(*reversal > 200 && *reversal < 320);
    // Opposite signs 1 mK either side pin the root: holes rule R_H below it, the more mobile
    // electrons above.
    QVERIFY(ModelTransport(run, t, *reversal - 1e-3).hallCoefficient > 0);
    QVERIFY(ModelTransport(run, t, *reversal + 1e-3).hallCoefficient < 0);
    // Below it, none.
    QVERIFY(!ModelHallReversal(run, t, 100, *reversal - 5));
}

void TestHallReversal::syntheticReversalFittedFromAFarStart() {
    // Both signs fitted together from Na = 1e15 (the start of the case in
    // which a stuck fit once reported chi2 = 1e6 as converged).
    const TransportParameters t = *TransportDefaults(2);
    FitRequest request;
    // The start is about 435 times the true 2.3e12.
    request.start = PGe(1e15);
    request.quantity = MeasuredQuantity::Holes;
    // Everything but Na already equals the truth, and the points carry no noise, so chi2 can fall
    // to practically zero.
    request.fitted = {FitParameter::AcceptorDensity};
    request.points = ModelHall(PGe(2.3e12), t);
    QVERIFY(HasBothHallSigns(request.points));
    const FitResult r = FitDoping(WithTransportModel(request, TransportQuantity::Hall, t));
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    QVERIFY2(std::fabs(r.values[0].value / 2.3e12 - 1) < 1e-6,
             qPrintable(QString::number(r.values[0].value)));
    QVERIFY(r.chi2 < 1e-12);
    // The model's reversal is a root of the curve, the data's lies on a chord between grid points,
    // so the two differ even for a perfect fit.
    QVERIFY(std::fabs(*ModelHallReversal(r.fitted, t, 100, 350) -
                      *DataHallReversal(request.points)) < 2.5); // 5 K grid, linear
}

void TestHallReversal::realPGeThroughItsReversal() {
    const MeasuredSeries series = RealPGe();
    QCOMPARE(int(series.points.size()), 55); // every row, either sign
    QVERIFY(HasBothHallSigns(series.points));
    const std::optional<double> data = DataHallReversal(series.points);
    QVERIFY(data && std::fabs(*data - 273) < 2);

    // The material alone, the start from the data, Na and Eg(0) fitted.
    const TransportParameters t = *TransportDefaults(2);
    RunParameters known;
    known.material = kGe;
    // Electrons is deliberately the wrong carrier for this p-type sample: the estimate has to find
    // Holes from the data, and the fit below takes its carrier from there.
    const std::optional<StartEstimate> e =
        EstimateStart(known, series.points, MeasuredQuantity::Electrons);
    QVERIFY(e);
    QCOMPARE(e->carrier, MeasuredQuantity::Holes);
    FitRequest request;
    request.start = e->start;
    request.quantity = e->carrier;
    // The order here fixes the order of the results: values[0] is Na, values[1] is Eg(0).
    request.fitted = {FitParameter::AcceptorDensity, FitParameter::GapAtZero};
    request.points = series.points;
    const FitResult r = FitWithRestarts(WithTransportModel(request, TransportQuantity::Hall, t));
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    const std::optional<double> model = ModelHallReversal(r.fitted, t, 99, 347);
    QVERIFY(model);
    qInfo("Na = %.4g ± %.2g cm^-3, Eg(0) = %.4f ± %.4f eV, chi2 %.4g; reversal model %.1f K, "
          "data %.1f K",
          r.values[0].value, r.values[0].standardError, r.values[1].value,
          r.values[1].standardError, r.chi2, *model, *data);
    // Measured points scatter and the model is only approximate, so 4 K is allowed here against
    // 2.5 K for the synthetic series.
    QVERIFY2(std::fabs(*model - *data) < 4, qPrintable(QString::number(*model)));
    // The plateau's p = 1 / (q R_H) at 100 K.
    QVERIFY(std::fabs(r.values[0].value / 2.3e12 - 1) < 0.1);
}

QTEST_GUILESS_MAIN(TestHallReversal)
#include "tst_hall_reversal.moc"
