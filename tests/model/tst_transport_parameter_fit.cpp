// SPDX-License-Identifier: GPL-3.0-or-later
// The transport model's own values fitted: the lattice mobilities, their
// exponents and the Hall factor, from a Hall coefficient, a resistivity, or
// both measured on one sample.
#include "model/fit_start.h"
#include "model/measured_table.h"
#include "model/transport_fit.h"

#include <QFile>
#include <QTest>
#include <cmath>

using namespace duva;

namespace {
const MaterialParameters kGe{0.7437, 4.774e-4, 235, 0.22, 0.34, 4};

// The donor density is 0 and the acceptors sit at 0.011 eV, so `na` alone sets the doping and
// holes are the majority wherever the sample is extrinsic.
RunParameters PGe(double na) {
    RunParameters p;
    p.material = kGe;
    p.doping = {0.01, 0, 0.011, na};
    return p;
}

// The model's signed R_H (with its Hall density) and rho at 100-350 K.
std::vector<MeasuredPoint> ModelPoints(const RunParameters& truth, const TransportParameters& t,
                                       TransportQuantity quantity) {
    std::vector<MeasuredPoint> points;
    // Steps of 5 are exact in double, so 350 itself is reached and the series has 51 points.
    for (double temperature = 100; temperature <= 350; temperature += 5) {
        const TransportPoint m = ModelTransport(truth, t, temperature);
        MeasuredPoint p;
        p.temperature = temperature;
        if (quantity == TransportQuantity::Hall) {
            p.hallCoefficient = m.hallCoefficient;
            // fabs drops the sign, so only hallCoefficient tells electrons from holes. With a
            // factor of 1 and R_H = -6250 cm^3/C the density is 1 / (1.602e-19 * 6250), about
            // 1e15, just as for +6250.
            p.density = t.hallFactor / (kElementaryCharge * std::fabs(p.hallCoefficient));
        } else {
            // A resistivity point carries rho in the density member. Its resistivity mark is not
            // set here; the joint test expects WithJointTransportModel to set it.
            p.density = m.resistivity;
        }
        points.push_back(p);
    }
    return points;
}

// The example p-Ge run: R_H and rho of the same rows.
struct RealRun {
    MeasuredSeries hall, resistivity;
};
RealRun RealPGe() {
    QFile file(QStringLiteral(DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv"));
    // A missing file gives two empty series, which the test then reports as a point count other
    // than 55.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const MeasuredTable table = ParseMeasuredTable(file.readAll().toStdString());
    return {ReadMeasuredSeries(table, *RecogniseColumns(table.header, QuantityKind::Hall)),
            ReadMeasuredSeries(table, *RecogniseColumns(table.header, QuantityKind::Resistivity))};
}

// Chooses which points a row generates and how its request is built: one quantity through
// WithTransportModel, or Hall and rho through WithJointTransportModel.
enum class Data { Hall, Resistivity, Both };
} // namespace

// QFETCH and addColumn need these types known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(FitParameter)
Q_DECLARE_METATYPE(Data)

class TestTransportParameterFit : public QObject {
    Q_OBJECT
  private slots:
    void recoversTheTruth_data();
    void recoversTheTruth();
    void accessorsAndBounds();
    void jointFitKeepsTheHallResidualOfTheHallPoints();
    void realPGeHallAndResistivityTogether();
};

// Each row lists the parameters left free and their true values. The two lists must have the same
// length, since the test walks them with one index.
void TestTransportParameterFit::recoversTheTruth_data() {
    QTest::addColumn<Data>("data");
    QTest::addColumn<QList<FitParameter>>("fitted");
    QTest::addColumn<QList<double>>("truth"); // in the order of `fitted`
    using P = FitParameter;
    // The start is Ge's defaults with Na = 1e15, every fitted transport value
    // 30 % off its truth.
    QTest::newRow("Hall: the electrons' mobility from the reversal")
        << Data::Hall << QList<P>{P::AcceptorDensity, P::ElectronMobility}
        << QList<double>{2.3e12, 5000};
    // Where the sample is extrinsic, rho is about 1 / (e Na mu_p), so only the product Na mu_p
    // shows. This row therefore fits no density.
    QTest::newRow("rho: the holes' mobility and exponent")
        << Data::Resistivity << QList<P>{P::HoleMobility, P::HoleMobilityExponent}
        << QList<double>{1400, 2.0};
    QTest::newRow("both: Na and both mobilities")
        << Data::Both << QList<P>{P::AcceptorDensity, P::ElectronMobility, P::HoleMobility}
        << QList<double>{2.3e12, 4500, 2300};
    // In the extrinsic range R_H gives only r_H / Na and rho only Na mu_p. Telling the three
    // values apart needs the warm end of the range, where intrinsic carriers outnumber Na.
    QTest::newRow("both: Na, the Hall factor and the holes' mobility")
        << Data::Both << QList<P>{P::AcceptorDensity, P::HallFactor, P::HoleMobility}
        << QList<double>{2.3e12, 1.18, 2300};
    QTest::newRow("both: the electrons' exponent")
        << Data::Both << QList<P>{P::AcceptorDensity, P::ElectronMobilityExponent}
        << QList<double>{2.3e12, 1.4};
}

void TestTransportParameterFit::recoversTheTruth() {
    QFETCH(Data, data);
    QFETCH(QList<FitParameter>, fitted);
    QFETCH(QList<double>, truth);
    RunParameters truthRun = PGe(2.3e12);
    TransportParameters truthTransport = *TransportDefaults(2);
    // The setter takes both structs and writes to the one that owns the parameter, so densities
    // and mobilities can share a list. The 2.3e12 above stays in force for rows that do not fit
    // Na.
    for (int i = 0; i < fitted.size(); ++i)
        SetFitParameterValue(fitted[i], truth[i], truthRun, truthTransport);

    FitRequest request;
    request.start = PGe(1e15);
    request.quantity = MeasuredQuantity::Holes;
    request.fitted.assign(fitted.begin(), fitted.end());
    // Copied after the truth was written, so every transport value that is not fitted starts
    // exactly right, and only the fitted ones are moved off below.
    TransportParameters start = truthTransport;
    for (FitParameter p : fitted)
        if (IsTransportParameter(p))
            SetFitParameterValue(p, 1.3 * FitParameterValue(p, truthRun, truthTransport),
                                 request.start, start);
    if (data == Data::Resistivity) {
        // Only the carrier model is put back to the truth; the transport values in `start` remain
        // 30 % off, so the fit still has work to do.
        request.start = truthRun; // rho alone cannot tell Na from mu
        request.points = ModelPoints(truthRun, truthTransport, TransportQuantity::Resistivity);
        request = WithTransportModel(request, TransportQuantity::Resistivity, start);
    } else {
        request.points = ModelPoints(truthRun, truthTransport, TransportQuantity::Hall);
        request =
            data == Data::Hall
                ? WithTransportModel(request, TransportQuantity::Hall, start)
                : WithJointTransportModel(
                      request,
                      ModelPoints(truthRun, truthTransport, TransportQuantity::Resistivity), start);
    }
    const FitResult r = FitWithRestarts(request);
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    for (int i = 0; i < fitted.size(); ++i) {
        QCOMPARE(r.values[size_t(i)].parameter, fitted[i]);
        // The tolerance is relative, so one limit serves all parameters: 5000 must come back
        // within 0.05, and 2.3e12 within 2.3e7.
        QVERIFY2(std::fabs(r.values[size_t(i)].value / truth[i] - 1) < 1e-5,
                 qPrintable(QStringLiteral("%1: %2")
                                .arg(FitParameterName(fitted[i]))
                                .arg(r.values[size_t(i)].value, 0, 'g', 8)));
        // The result holds each value twice, in the list and in the fitted structs, and the two
        // must agree.
        QCOMPARE(FitParameterValue(fitted[i], r.fitted, r.fittedTransport),
                 r.values[size_t(i)].value);
    }
    // The points come from the same model without noise, so the residuals must all but vanish at
    // the truth.
    QVERIFY(r.chi2 < 1e-12);
}

void TestTransportParameterFit::accessorsAndBounds() {
    // Each transport parameter reads and writes its own member, and only
    // that one; the carrier model's values stay as they were.
    const RunParameters run = PGe(1e15);
    const TransportParameters defaults = *TransportDefaults(2);
    using P = FitParameter;
    for (P p : {P::ElectronMobility, P::HoleMobility, P::ElectronMobilityExponent,
                P::HoleMobilityExponent, P::HallFactor}) {
        QVERIFY(IsTransportParameter(p));
        RunParameters r = run;
        TransportParameters t = defaults;
        // 1.5 has to differ from each of the five defaults; an equal one would count as unchanged
        // below and fail the test.
        SetFitParameterValue(p, 1.5, r, t);
        QCOMPARE(FitParameterValue(p, r, t), 1.5);
        int changed = 0;
        for (int f = 0; f < kTransportFieldCount; ++f) {
            // r_Hp is NaN (not given) in both.
            const double now = TransportValue(t, TransportField(f));
            const double before = TransportValue(defaults, TransportField(f));
            // NaN compares unequal even to itself, so without the isnan pair a factor absent on
            // both sides would count as a change in every pass. A stray write to a second member
            // gives 2, a lost write 0.
            changed += now != before && !(std::isnan(now) && std::isnan(before));
        }
        QCOMPARE(changed, 1);
        QCOMPARE(r.doping.acceptorDensity, run.doping.acceptorDensity);
        // The defaults must lie strictly inside the bounds, since fits such as the ones here start
        // from them or near them.
        const FitBounds b = FitParameterBounds(p, run);
        QVERIFY(b.low < FitParameterValue(p, run, defaults) &&
                FitParameterValue(p, run, defaults) < b.high);
    }
    QVERIFY(!IsTransportParameter(P::GapAtZero));
    QVERIFY(IsLogarithmicParameter(P::HoleMobility) && !IsLogarithmicParameter(P::HallFactor));

    // A density run does not depend on them: not a result.
    FitRequest request;
    // The start is also the truth of the points below, so they lie on its curve and a bad match
    // cannot be why the fit is refused. What is left is the hole mobility, which no density
    // responds to.
    request.start = run;
    request.quantity = MeasuredQuantity::Holes;
    request.fitted = {P::AcceptorDensity, P::HoleMobility};
    request.transport = defaults;
    for (double temperature = 100; temperature <= 300; temperature += 20)
        request.points.push_back(
            {temperature, std::exp(ModelLogDensity(MeasuredQuantity::Holes, run, temperature)), 0,
             0, false});
    const FitResult r = FitDoping(request);
    QCOMPARE(r.status, FitResult::Status::NotConverged);
    // The reason must name the undetermined parameter. find compares bytes, so the μ here must be
    // the same character as in the message.
    QVERIFY2(r.reason.find("μp(300 K)") != std::string::npos, r.reason.c_str());
}

void TestTransportParameterFit::jointFitKeepsTheHallResidualOfTheHallPoints() {
    // The rho points follow the Hall points, marked; their residual is
    // ln(rho / rho_model), the Hall points' the signed one of the Hall fit.
    const TransportParameters t = *TransportDefaults(2);
    const RunParameters truth = PGe(2.3e12);
    FitRequest hall;
    hall.start = truth;
    hall.quantity = MeasuredQuantity::Holes;
    hall.points = ModelPoints(truth, t, TransportQuantity::Hall);
    std::vector<MeasuredPoint> rho = ModelPoints(truth, t, TransportQuantity::Resistivity);
    // Doubling the measured rho gives a residual of known size and sign, ln 2 = 0.693; an inverted
    // ratio would give -0.693. The Hall points stay on the model.
    for (MeasuredPoint& p : rho)
        p.density *= 2;
    const FitRequest joint = WithJointTransportModel(hall, rho, t);
    const FitRequest alone = WithTransportModel(hall, TransportQuantity::Hall, t);
    QCOMPARE(joint.points.size(), hall.points.size() + rho.size());
    // 51 Hall points come first and 51 rho points after them, so the index alone tells which kind
    // to expect, and the first 51 line up with those of `alone`.
    for (std::size_t i = 0; i < joint.points.size(); ++i) {
        const MeasuredPoint& p = joint.points[i];
        const double r = joint.residual(truth, t, p);
        if (i < hall.points.size()) {
            QVERIFY(!p.resistivity);
            QCOMPARE(r, alone.residual(truth, t, alone.points[i]));
        } else {
            QVERIFY(p.resistivity);
            QVERIFY(std::fabs(r - std::log(2.0)) < 1e-12);
        }
    }
}

void TestTransportParameterFit::realPGeHallAndResistivityTogether() {
    // The example run's R_H and rho together: with the mobilities fitted the
    // model meets both, and its reversal the data's.
    const RealRun run = RealPGe();
    QCOMPARE(int(run.hall.points.size()), 55);
    QCOMPARE(int(run.resistivity.points.size()), 55);
    RunParameters known;
    // Only the material is given; the doping to start from has to come out of the Hall points.
    known.material = kGe;
    const std::optional<StartEstimate> e =
        EstimateStart(known, run.hall.points, MeasuredQuantity::Electrons);
    QVERIFY(e);
    FitRequest request;
    request.start = e->start;
    // The carrier is taken from the estimate, not from the Electrons passed in above.
    request.quantity = e->carrier;
    // This order fixes the indices of r.values used below: 0 is Na, 1 μn, 2 μp and 3 the holes'
    // exponent. Changing it means changing the qInfo arguments and the last check too.
    request.fitted = {FitParameter::AcceptorDensity, FitParameter::ElectronMobility,
                      FitParameter::HoleMobility, FitParameter::HoleMobilityExponent};
    request.points = run.hall.points;
    const FitResult r = FitWithRestarts(
        WithJointTransportModel(request, run.resistivity.points, *TransportDefaults(2)));
    QVERIFY2(r.status == FitResult::Status::Converged, r.reason.c_str());
    const std::optional<double> model = ModelHallReversal(r.fitted, r.fittedTransport, 99, 347);
    const std::optional<double> data = DataHallReversal(run.hall.points);
    // QVERIFY leaves the function on failure, so it has to come before both optionals are
    // dereferenced.
    QVERIFY(model && data);
    qInfo("Na = %.4g ± %.2g, μn = %.0f ± %.0f, μp = %.0f ± %.0f, ap = %.3f ± %.3f; chi2/dof %.4g; "
          "reversal model %.1f K, data %.1f K",
          r.values[0].value, r.values[0].standardError, r.values[1].value,
          r.values[1].standardError, r.values[2].value, r.values[2].standardError,
          r.values[3].value, r.values[3].standardError, r.chi2 / r.dof, *model, *data);
    QVERIFY2(std::fabs(*model - *data) < 3, qPrintable(QString::number(*model)));
    // Na has to land between about 1.96e12 and 2.65e12, so the mobilities cannot meet the data by
    // pulling the density far away.
    QVERIFY(std::fabs(r.values[0].value / 2.3e12 - 1) < 0.15);
}

// The tests need no GUI, so this main creates only a QCoreApplication. The moc include after it
// supplies the meta-object of a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTransportParameterFit)
#include "tst_transport_parameter_fit.moc"
