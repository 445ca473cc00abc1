// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/transport.h"
#include "model/transport_fit.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace duva;

namespace {

// The tolerance scales with b, so the expected value goes second. With b = 0 nothing but an exact
// match passes, and a NaN on either side fails because the comparison is false.
bool Near(double a, double b, double rel) {
    return std::fabs(a - b) <= rel * std::fabs(b);
}

// In order: permittivity, electron and hole mobility at 300 K, their two temperature exponents,
// the two conductivity masses and the Hall factor.
const TransportParameters kSi{11.9, 1350, 450, 2.4, 2.2, 0.26, 0.38, 1};
const TransportParameters kGe{16, 3900, 1900, 1.66, 2.33, 0.12, 0.23, 1};

} // namespace

// Checks how carrier and ionised impurity densities turn into mobilities, conductivity,
// resistivity and the Hall coefficient. Reference points come first, then the limits where the
// formulas tend to break down: no impurities, a huge density of them, very low temperature, and
// few or no carriers. The last tests cover the parameter checks and the logarithmic model that the
// fit compares with measurements, which is built on the same transport values.
class TstTransport : public QObject {
    Q_OBJECT

  private slots:
    // Expected values worked out apart from this code with 30-digit
    // arithmetic (mpmath) from the same formulas and CODATA constants.
    void HandComputedPoints_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("ndPlus");
        QTest::addColumn<double>("naMinus");
        QTest::addColumn<double>("hallFactor");
        QTest::addColumn<double>("muN");
        QTest::addColumn<double>("muP");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<double>("rho");
        QTest::addColumn<double>("hall");
        // This row can be followed by hand: conductivity is q n mu_n = 1.602e-19 * 1e17 * 1174.36,
        // about 18.8, resistivity is its inverse, and the Hall coefficient is -1 / (q n), about
        // -62.4. The 1e3 holes are too few to matter.
        QTest::newRow("Si n 300 K")
            << 1 << 300.0 << 1e17 << 1e3 << 1e17 << 0.0 << 1.0 << 1174.35519657915
            << 424.419166596967 << 18.815244559756 << 0.0531483923487714 << -62.4150907446071;
        QTest::newRow("Ge n 77 K")
            << 2 << 77.0 << 1e15 << 1e-5 << 1e15 << 0.0 << 1.0 << 32684.1957647692
            << 36550.0807446385 << 5.2365854755395 << 0.19096413200378 << -6241.50907446076;
        QTest::newRow("GaAs p 500 K rH")
            << 3 << 500.0 << 1e8 << 2e16 << 0.0 << 2e16 << 1.18 << 4944.00190097579
            << 136.546394593056 << 0.437542964959519 << 2.28548983776375 << 368.246488220783;
    }
    void HandComputedPoints() {
        QFETCH(int, material);
        QFETCH(double, temperature);
        QFETCH(double, n);
        QFETCH(double, p);
        QFETCH(double, ndPlus);
        QFETCH(double, naMinus);
        QFETCH(double, hallFactor);
        TransportParameters t = *TransportDefaults(material);
        // Replaces the default so that the last row can test the factor: 1.18 / (q * 2e16) is
        // 368.2, where a factor of 1 would give 312.1.
        t.hallFactor = hallFactor;
        const TransportPoint r = EvaluateTransport(temperature, n, p, ndPlus, naMinus, 0, t);
        QFETCH(double, muN);
        QFETCH(double, muP);
        QFETCH(double, sigma);
        QFETCH(double, rho);
        QFETCH(double, hall);
        QVERIFY(Near(r.electronMobility, muN, 1e-13));
        QVERIFY(Near(r.holeMobility, muP, 1e-13));
        QVERIFY(Near(r.conductivity, sigma, 1e-13));
        QVERIFY(Near(r.resistivity, rho, 1e-13));
        QVERIFY(Near(r.hallCoefficient, hall, 1e-13));
        QVERIFY(Near(r.hallMobility, std::fabs(hall) * sigma, 1e-13));
    }

    void DefaultsOfEachMaterial() {
        QCOMPARE(TransportDefaults(1)->permittivity, 11.9);
        QCOMPARE(TransportDefaults(2)->electronMobilityExponent, 1.66);
        QCOMPARE(TransportDefaults(3)->electronConductivityMass, 0.067);
        // Materials count from 1 to 3; the indices on either side have no defaults, so a caller
        // must test the result before using it.
        QVERIFY(!TransportDefaults(0));
        QVERIFY(!TransportDefaults(4));
    }

    void NoImpuritiesLeavesLatticeMobility() {
        const TransportPoint r = EvaluateTransport(150, 1e10, 1e10, 0, 0, 0, kSi);
        // 150 K is half of the 300 K reference, so the lattice mobility rises by 2^2.4, about
        // 5.28, to some 7125.
        QCOMPARE(r.electronMobility, 1350 * std::pow(0.5, -2.4));
        QCOMPARE(r.holeMobility, 450 * std::pow(0.5, -2.2));
        // Infinite and not zero: the mobilities add as reciprocals, so an infinite one drops out
        // of the sum.
        QVERIFY(std::isinf(ImpurityMobility(150, 0, 11.9, 0.26)));
    }

    void HugeImpurityDensityIsImpurityLimited() {
        const double mu = CombinedMobility(300, 1e30, 1350, 2.4, 11.9, 0.26);
        QVERIFY(mu > 0 && mu < 1);
        // 1/mu = 1/mu_L + 1/mu_I: off mu_I by about mu_I / mu_L.
        const double impurity = ImpurityMobility(300, 1e30, 11.9, 0.26);
        // At 300 K the lattice mobility is 1350 itself. The factor 2 leaves room above the
        // expected deviation.
        QVERIFY(Near(mu, impurity, 2 * impurity / 1350));
    }

    void TinyTemperatureStaysFinite() {
        const TransportPoint r = EvaluateTransport(1e-3, 1e-20, 1e3, 1e15, 1e15, 0, kGe);
        QVERIFY(std::isfinite(r.electronMobility) && r.electronMobility > 0);
        QVERIFY(std::isfinite(r.holeMobility) && r.holeMobility > 0);
        QVERIFY(std::isfinite(r.hallCoefficient) && r.hallCoefficient > 0);
    }

    // Intrinsic Si at 10 K: n = p ~ 1.6e-278 cm^-3. (n mu)^2 underflows,
    // but R_H = r_H (mu_p - mu_n) / (q n (mu_n + mu_p)) ~ -3e296 does not;
    // it must not come out as -inf (the |R_H| curve would stop there).
    void FewCarriersKeepAFiniteHallCoefficient() {
        const double n = 1.57e-278;
        const TransportPoint r = EvaluateTransport(10, n, n, 0, 0, 0, kSi);
        // With n = p one factor n cancels, and the Hall factor of kSi is 1, so this form never
        // squares the tiny density.
        const double expected = (r.holeMobility - r.electronMobility) /
                                (kElementaryCharge * n * (r.electronMobility + r.holeMobility));
        QVERIFY2(Near(r.hallCoefficient, expected, 1e-13),
                 qPrintable(QString::number(r.hallCoefficient)));
        QVERIFY(Near(r.hallMobility, std::fabs(expected) * r.conductivity, 1e-13));
    }

    void NoCarriersGiveInfiniteResistivityAndNoHallCoefficient() {
        const TransportPoint r = EvaluateTransport(10, 0, 0, 1e15, 0, 0, kSi);
        QCOMPARE(r.conductivity, 0.0);
        QVERIFY(std::isinf(r.resistivity));
        // With no carriers the Hall coefficient is undefined, so it is NaN and not 0, which would
        // read as a balance of electrons and holes.
        QVERIFY(std::isnan(r.hallCoefficient));
    }

    // Holes dominate R_H while p mu_p^2 > n mu_n^2; an intrinsic sample with
    // mu_n > mu_p is negative; one carrier type alone gives r_H / (q n).
    void HallSignFollowsTheCarriers() {
        const double nd = 0, na = 1e15;
        QVERIFY(EvaluateTransport(300, 1e5, 1e15, nd, na, 0, kGe).hallCoefficient > 0);
        QVERIFY(EvaluateTransport(300, 1e15, 1e15, nd, na, 0, kGe).hallCoefficient < 0);
        const TransportPoint r = EvaluateTransport(300, 0, 1e16, 0, 1e16, 0, kSi);
        QVERIFY(Near(r.hallCoefficient, 1 / (kElementaryCharge * 1e16), 1e-14));
        const TransportPoint e = EvaluateTransport(300, 1e16, 0, 1e16, 0, 0, kSi);
        QVERIFY(Near(e.hallCoefficient, -1 / (kElementaryCharge * 1e16), 1e-14));
        // Where p mu_p^2 = n mu_n^2 it changes sign.
        const TransportPoint at = EvaluateTransport(300, 1e14, 1e15, nd, na, 0, kGe);
        const double ratio =
            at.holeMobility * at.holeMobility / (at.electronMobility * at.electronMobility);
        // The electron density at which n mu_n^2 equals p mu_p^2. The ratio was read at n = 1e14
        // but is used at another n, which works because the temperature and impurity densities
        // that set the mobilities stay the same. One percent to either side must then flip the
        // sign.
        const double balanced = 1e15 * ratio;
        QVERIFY(EvaluateTransport(300, balanced * 0.99, 1e15, nd, na, 0, kGe).hallCoefficient > 0);
        QVERIFY(EvaluateTransport(300, balanced * 1.01, 1e15, nd, na, 0, kGe).hallCoefficient < 0);
    }

    void ChecksNameTheFirstBadValue() {
        TransportParameters t = kSi;
        TransportField field{};
        std::string message;
        QVERIFY(CheckTransportParameters(t, field, message));
        t.electronMobilityExponent = -1; // an exponent may take any sign
        QVERIFY(CheckTransportParameters(t, field, message));
        t.holeConductivityMass = 0;
        // Two values are now bad, and the mass must be the one reported, so its check has to come
        // before that of the Hall factor.
        t.hallFactor = -1;
        QVERIFY(!CheckTransportParameters(t, field, message));
        QCOMPARE(field, TransportField::HoleConductivityMass);
        QCOMPARE(QString::fromStdString(message),
                 QString::fromUtf8("正孔の伝導有効質量は０より大きくしてください"));
        t = kSi;
        // An exponent may have any sign but must still be finite.
        t.holeMobilityExponent = std::numeric_limits<double>::infinity();
        QVERIFY(!CheckTransportParameters(t, field, message));
        QCOMPARE(field, TransportField::HoleMobilityExponent);
    }

    // The fit's model of a Hall coefficient is the two-carrier Hall density
    // of the measured sign, and has no value for the other sign.
    void FitModelTakesTheMeasuredSign() {
        RunParameters run;
        run.material = {1.17, 4.73e-4, 636, 1.08, 0.56, 6};
        run.doping = {0.045, 1e15, 0.045, 0};
        const TransportParameters t = *TransportDefaults(1);
        const TransportPoint point = ModelTransport(run, t, 300);
        QVERIFY(point.hallCoefficient < 0);
        QCOMPARE(
            ModelLogTransport(TransportQuantity::Hall, MeasuredQuantity::Electrons, run, t, 300),
            std::log(t.hallFactor / (kElementaryCharge * -point.hallCoefficient)));
        // The sample is n-type, so its negative coefficient cannot match a measurement with the
        // sign of holes. NaN marks that; a logarithm of the magnitude would hide the wrong sign.
        QVERIFY(std::isnan(
            ModelLogTransport(TransportQuantity::Hall, MeasuredQuantity::Holes, run, t, 300)));
        // Resistivity has no sign, so asking with Holes still gives a value for this n-type
        // sample.
        QCOMPARE(
            ModelLogTransport(TransportQuantity::Resistivity, MeasuredQuantity::Holes, run, t, 300),
            std::log(point.resistivity));
    }
};

QTEST_APPLESS_MAIN(TstTransport)
#include "tst_transport.moc"
