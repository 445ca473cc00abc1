// SPDX-License-Identifier: GPL-3.0-or-later
// What the fit panel's model is compared with, on its own: which model a
// measured quantity is compared with, the points of a range as the fit reads
// them, and the temperatures the model curve spans.
#include "auxwindows/fit_measurement.h"
#include "auxwindows/fit_model_curve.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace duva;

Q_DECLARE_METATYPE(duva::QuantityKind)

namespace {

// Points at `temperatures` of `kind`, each with a density of 1e15 cm^-3, an
// uncertainty of 1e14 and (Hall) an R_H of -6000 cm^3/C.
MeasuredSeries Series(QuantityKind kind, const std::vector<double>& temperatures,
                      double hallFactor = 1) {
    MeasuredSeries s;
    s.quantity = kind;
    s.hallFactor = hallFactor;
    for (double t : temperatures)
        s.points.push_back({t, 1e15, 1e14, kind == QuantityKind::Hall ? -6000.0 : 0.0});
    return s;
}

// Which model, as text for the table: "carrier", "Hall" or "rho".
QString ModelName(const std::optional<TransportQuantity>& q) {
    if (!q)
        return QStringLiteral("carrier");
    return *q == TransportQuantity::Hall ? QStringLiteral("Hall") : QStringLiteral("rho");
}

RunParameters Si() {
    RunParameters p;
    p.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    p.doping = {45 * kMilli, 1e15, 45 * kMilli, 0};
    return p;
}

} // namespace

class TestFitMeasurement : public QObject {
    Q_OBJECT
  private slots:
    void comparedModel_data();
    void comparedModel();
    void pointsInRange_data();
    void pointsInRange();
    void curveSpan_data();
    void curveSpan();
};

void TestFitMeasurement::comparedModel_data() {
    QTest::addColumn<QuantityKind>("kind");
    QTest::addColumn<bool>("hasPoints");
    QTest::addColumn<bool>("twoCarrierHall");
    QTest::addColumn<QString>("model");
    // With a resistivity beside the points.
    QTest::addColumn<bool>("jointPossible");
    QTest::newRow("density") << QuantityKind::Electrons << true << true << "carrier" << false;
    QTest::newRow("Hall read as a density")
        << QuantityKind::Hall << true << false << "carrier" << false;
    QTest::newRow("Hall, two-carrier") << QuantityKind::Hall << true << true << "Hall" << true;
    QTest::newRow("resistivity") << QuantityKind::Resistivity << true << false << "rho" << false;
    QTest::newRow("no points") << QuantityKind::Hall << false << true << "carrier" << false;
}

void TestFitMeasurement::comparedModel() {
    QFETCH(QuantityKind, kind);
    QFETCH(bool, hasPoints);
    QFETCH(bool, twoCarrierHall);
    QFETCH(QString, model);
    QFETCH(bool, jointPossible);
    FitMeasurement m;
    m.SetPoints(hasPoints ? Series(kind, {100, 200}) : Series(kind, {}));
    m.SetTransport(TransportParameters{}, twoCarrierHall, {});
    QCOMPARE(ModelName(m.TransportModel()), model);
    QVERIFY(!m.JointPossible()); // no resistivity yet
    m.SetResistivity(Series(QuantityKind::Resistivity, {100, 200}));
    QCOMPARE(m.JointPossible(), jointPossible);
}

void TestFitMeasurement::pointsInRange_data() {
    QTest::addColumn<QuantityKind>("kind");
    QTest::addColumn<bool>("twoCarrierHall");
    QTest::addColumn<double>("fileHallFactor");
    QTest::addColumn<double>("modelHallFactor"); // 0: no transport values
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("temperatures");
    QTest::addColumn<double>("scale"); // of density and uncertainty
    const QList<double> all{50, 100, 200, 300};
    QTest::newRow("both ends included") << QuantityKind::Electrons << false << 1.0 << 0.0 << 100.0
                                        << 200.0 << QList<double>{100, 200} << 1.0;
    QTest::newRow("no limit") << QuantityKind::Electrons << false << 1.0 << 0.0 << 0.0
                              << double(INFINITY) << all << 1.0;
    QTest::newRow("Hall, two-carrier: the model's r_H")
        << QuantityKind::Hall << true << 1.0 << 1.18 << 0.0 << double(INFINITY) << all << 1.18;
    QTest::newRow("Hall, two-carrier: the file's r_H undone")
        << QuantityKind::Hall << true << 1.25 << 1.0 << 0.0 << double(INFINITY) << all << 0.8;
    QTest::newRow("Hall read as a density: as read")
        << QuantityKind::Hall << false << 1.0 << 1.18 << 0.0 << double(INFINITY) << all << 1.0;
    QTest::newRow("Hall, two-carrier, no transport values")
        << QuantityKind::Hall << true << 1.0 << 0.0 << 0.0 << double(INFINITY) << all << 1.0;
    QTest::newRow("resistivity: as read") << QuantityKind::Resistivity << false << 1.0 << 1.18
                                          << 50.0 << 250.0 << QList<double>{50, 100, 200} << 1.0;
}

void TestFitMeasurement::pointsInRange() {
    QFETCH(QuantityKind, kind);
    QFETCH(bool, twoCarrierHall);
    QFETCH(double, fileHallFactor);
    QFETCH(double, modelHallFactor);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, temperatures);
    QFETCH(double, scale);
    FitMeasurement m;
    m.SetPoints(Series(kind, {300, 50, 200, 100}, fileHallFactor));
    m.SetTransport(TransportParameters{}, twoCarrierHall, {});
    std::optional<TransportParameters> values;
    if (modelHallFactor > 0) {
        values.emplace();
        values->hallFactor = modelHallFactor;
    }
    const std::vector<MeasuredPoint> points = m.PointsInRange(low, high, values);
    QList<double> got;
    for (const MeasuredPoint& p : points) {
        got << p.temperature;
        QCOMPARE(p.density, 1e15 * scale);
        QCOMPARE(p.sigma, 1e14 * scale);
        // R_H itself is never rescaled: the two-carrier model compares it.
        QCOMPARE(p.hallCoefficient, kind == QuantityKind::Hall ? -6000.0 : 0.0);
    }
    std::sort(got.begin(), got.end());
    QCOMPARE(got, temperatures);
}

void TestFitMeasurement::curveSpan_data() {
    QTest::addColumn<QList<double>>("points"); // measured temperatures
    QTest::addColumn<double>("rangeLow");      // SetRange, for no points
    QTest::addColumn<double>("rangeHigh");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("firstX"); // 1000/T
    QTest::addColumn<double>("lastX");
    QTest::newRow("no points: the range, in either order")
        << QList<double>{} << 400.0 << 100.0 << FitModelCurve::kPoints << 2.5 << 10.0;
    QTest::newRow("points: their temperatures, not the range")
        << QList<double>{250, 80, 125} << 400.0 << 100.0 << FitModelCurve::kPoints << 4.0 << 12.5;
    QTest::newRow("one temperature: one point")
        << QList<double>{200} << 400.0 << 100.0 << 1 << 5.0 << 5.0;
    QTest::newRow("a range from 0: none") << QList<double>{} << 0.0 << 300.0 << 0 << 0.0 << 0.0;
}

void TestFitMeasurement::curveSpan() {
    QFETCH(QList<double>, points);
    QFETCH(double, rangeLow);
    QFETCH(double, rangeHigh);
    QFETCH(int, count);
    QFETCH(double, firstX);
    QFETCH(double, lastX);
    FitMeasurement m;
    m.SetPoints(Series(QuantityKind::Electrons, {points.begin(), points.end()}));
    FitModelCurve curve;
    curve.SetRange(rangeLow, rangeHigh);
    curve.Update(m, Si(), MeasuredQuantity::Electrons, std::nullopt);
    QCOMPARE(curve.X().size(), count);
    QCOMPARE(curve.Y().size(), count);
    if (count == 0)
        return;
    QVERIFY(std::fabs(curve.X().front() - firstX) < 1e-9);
    QVERIFY(std::fabs(curve.X().back() - lastX) < 1e-9);
    for (qsizetype i = 1; i < curve.X().size(); ++i)
        QVERIFY(curve.X()[i] > curve.X()[i - 1]);
    // n of the exact model at each x.
    for (qsizetype i = 0; i < curve.X().size(); i += 50)
        QCOMPARE(curve.Y()[i],
                 std::exp(ModelLogDensity(MeasuredQuantity::Electrons, Si(), 1000 / curve.X()[i])));
}

QTEST_GUILESS_MAIN(TestFitMeasurement)
#include "tst_fit_measurement.moc"
