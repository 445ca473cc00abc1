// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/activation_regime.h"

#include <QTest>

using namespace duva;

// Checks two things: which carrier regime a doping, temperature and measured carrier fall into,
// and how the slope readout words that regime. The table rows build silicon runs through one
// helper and pass them to ClassifyRegime. The readout test fills an ActivationReading by hand
// instead, so its text checks do not depend on any fit or on the classifier.
Q_DECLARE_METATYPE(duva::MeasuredQuantity)
Q_DECLARE_METATYPE(duva::CarrierRegime)

namespace {
// Donor and acceptor densities come first and the depths last, in meV, so a row can leave both at
// 45; the doping aggregate takes them in the order depth, density for donors, then for acceptors.
RunParameters Si(double nd, double na, double dEdMeV = 45, double dEaMeV = 45) {
    RunParameters p;
    p.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    p.doping = {dEdMeV * kMilli, nd, dEaMeV * kMilli, na};
    return p;
}
} // namespace

class TestActivationRegime : public QObject {
    Q_OBJECT
  private slots:
    void classifiesTheModel_data();
    void classifiesTheModel();
    void readoutNamesTheRegimeOrListsAllReadings();
};

void TestActivationRegime::classifiesTheModel_data() {
    QTest::addColumn<RunParameters>("run");
    QTest::addColumn<MeasuredQuantity>("quantity");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<CarrierRegime>("regime");
    const auto n = MeasuredQuantity::Electrons, p = MeasuredQuantity::Holes;
    // The worked example: Si, Nd = 1e15, dEd = 45 meV, 25 K.
    QTest::newRow("uncompensated")
        << Si(1e15, 0) << n << 25.0 << CarrierRegime::UncompensatedFreezeOut;
    // An acceptor density of only 1 % of Nd changes the expected regime at the same 25 K.
    QTest::newRow("compensated") << Si(1e15, 1e13) << n << 25.0
                                 << CarrierRegime::CompensatedFreezeOut;
    QTest::newRow("saturation") << Si(1e15, 1e13) << n << 300.0 << CarrierRegime::Saturation;
    QTest::newRow("intrinsic") << Si(1e15, 0) << n << 900.0 << CarrierRegime::Intrinsic;
    QTest::newRow("minority holes") << Si(1e15, 0) << p << 300.0 << CarrierRegime::Minority;
    // p-type: the acceptors take the donors' part.
    QTest::newRow("p uncompensated")
        << Si(0, 1e15) << p << 25.0 << CarrierRegime::UncompensatedFreezeOut;
    // The arguments swap roles here: 1e13 donors compensate 1e15 acceptors.
    QTest::newRow("p compensated")
        << Si(1e13, 1e15) << p << 25.0 << CarrierRegime::CompensatedFreezeOut;
    // With no dopants there is nothing to freeze out or exhaust, so 300 K is already intrinsic.
    QTest::newRow("undoped") << Si(0, 0) << n << 300.0 << CarrierRegime::Intrinsic;
}

void TestActivationRegime::classifiesTheModel() {
    QFETCH(RunParameters, run);
    QFETCH(MeasuredQuantity, quantity);
    QFETCH(double, temperature);
    QFETCH(CarrierRegime, regime);
    QCOMPARE(ClassifyRegime(quantity, run, temperature), regime);
}

void TestActivationRegime::readoutNamesTheRegimeOrListsAllReadings() {
    // The readings agree with the energy: kT̄ at 24.6 K is about 2.12 meV, so 2(24.3 − 1.59) =
    // 45.4 and 24.3 − 3.18 = 21.1 meV.
    ActivationReading r;
    r.pointCount = 21;
    r.meanTemperature = 24.6;
    r.energy = 0.0243;
    r.uncompensatedDonor = 0.0454;
    r.compensatedDonor = 0.0211;
    r.intrinsicGap = 0.0423;

    const std::string known = SlopeReadoutText("モデル (n)", MeasuredQuantity::Electrons, r,
                                               CarrierRegime::UncompensatedFreezeOut);
    QVERIFY(known.find("E = −k·d(ln n)/d(1/T) = 24.3 meV") != std::string::npos);
    QVERIFY(known.find("21 点, T̄ = 24.6 K") != std::string::npos);
    QVERIFY(known.find("この範囲は補償のない凍結領域: ΔEd ≈ 2(E − ¾kT̄) = 45.4 meV") !=
            std::string::npos);
    QVERIFY(known.find("21.1") == std::string::npos); // only the regime's reading

    // Without a regime argument all three readings must appear. For holes the values held in the
    // donor fields are printed as ΔEa, and the slope is that of ln p.
    const std::string measured = SlopeReadoutText("測定点", MeasuredQuantity::Holes, r);
    for (const char* part : {"ΔEa ≈ 2(E − ¾kT̄) = 45.4 meV", "ΔEa ≈ E − (3/2)kT̄ = 21.1 meV",
                             "Eg ≈ 2(E − (3/2)kT̄) = 42.3 meV", "ln p"})
        QVERIFY2(measured.find(part) != std::string::npos, part);

    const std::string saturated =
        SlopeReadoutText("モデル (n)", MeasuredQuantity::Electrons, r, CarrierRegime::Saturation);
    QVERIFY(saturated.find("出払い領域") != std::string::npos);
    // In saturation the slope gives no dopant depth, so the uncompensated reading must stay out
    // even though r still holds it.
    QVERIFY(saturated.find("45.4") == std::string::npos);
}

QTEST_APPLESS_MAIN(TestActivationRegime)
#include "tst_activation_regime.moc"
