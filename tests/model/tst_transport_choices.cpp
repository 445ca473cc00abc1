// SPDX-License-Identifier: GPL-3.0-or-later
// The transport model's choices beside the original: Masetti's mobility of
// Si and a hole Hall factor of its own. The expected values were worked out
// apart from this code (Python, double precision): Masetti's formula with
// the paper's coefficients, and the Hall reversal of p-Ge by a bisection of
// r_Hp p mu_p^2 = r_Hn n mu_n^2 over an independent Boltzmann solve.
#include "model/transport.h"
#include "model/transport_fit.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace duva;

namespace {

bool Near(double a, double b, double rel) {
    return std::fabs(a - b) <= rel * std::fabs(b);
}

const TransportParameters kSi{11.9, 1350, 450, 2.4, 2.2, 0.26, 0.38, 1};

TransportParameters Masetti(MobilityModel model, double electrons300, double holes300) {
    TransportParameters t = kSi;
    t.mobility = model;
    t.electronMobility = electrons300;
    t.holeMobility = holes300;
    return t;
}

// p-Ge with Na = 8.6e14 cm^-3 at 11 meV, the Hall reversal of a teaching lab.
RunParameters PGe() {
    RunParameters run;
    run.material = {0.7437, 4.774e-4, 235, 0.22, 0.34, 4};
    run.doping = {0.01, 0, 0.011, 8.6e14};
    return run;
}

// The temperature where R_H of the model changes sign, between 250 and 500 K.
double ReversalTemperature(const TransportParameters& t) {
    const RunParameters run = PGe();
    double low = 250, high = 500;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (ModelTransport(run, t, middle).hallCoefficient > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

class TstTransportChoices : public QObject {
    Q_OBJECT

  private slots:
    void MasettiAgainstThePaper_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("electrons300");
        QTest::addColumn<double>("holes300");
        QTest::addColumn<double>("muN");
        QTest::addColumn<double>("muP");
        const int p = int(MobilityModel::MasettiPhosphorus);
        const int as = int(MobilityModel::MasettiArsenic);
        // At 300 K with the paper's mu_max the paper's fit itself.
        QTest::newRow("P, B 1e15 at 300 K")
            << p << 300.0 << 1e15 << 1414.0 << 470.5 << 1362.05637950239 << 461.052451308837;
        QTest::newRow("P, B 1e16 at 300 K")
            << p << 300.0 << 1e16 << 1414.0 << 470.5 << 1183.78539598733 << 424.914766309075;
        QTest::newRow("P, B 1e17 at 300 K")
            << p << 300.0 << 1e17 << 1414.0 << 470.5 << 721.314068462571 << 319.098092948970;
        QTest::newRow("P, B 1e18 at 300 K")
            << p << 300.0 << 1e18 << 1414.0 << 470.5 << 276.961954470701 << 160.311967088189;
        QTest::newRow("P, B 1e19 at 300 K")
            << p << 300.0 << 1e19 << 1414.0 << 470.5 << 114.784128037970 << 73.1657301243484;
        QTest::newRow("As 1e17 at 300 K")
            << as << 300.0 << 1e17 << 1417.0 << 470.5 << 727.054403012193 << 319.098092948970;
        // Elsewhere mu_max is the lattice mobility of the Si defaults at T.
        QTest::newRow("P, B 1e16 at 400 K")
            << p << 400.0 << 1e16 << 1350.0 << 450.0 << 572.746489280794 << 215.821073630173;
        QTest::newRow("P, B 1e17 at 200 K")
            << p << 200.0 << 1e17 << 1350.0 << 450.0 << 1768.50451733830 << 720.900109573390;
        QTest::newRow("P, B 1e18 at 500 K")
            << p << 500.0 << 1e18 << 1350.0 << 450.0 << 119.268535335021 << 78.0505452161770;
    }
    void MasettiAgainstThePaper() {
        QFETCH(int, model);
        QFETCH(double, temperature);
        QFETCH(double, density);
        QFETCH(double, electrons300);
        QFETCH(double, holes300);
        QFETCH(double, muN);
        QFETCH(double, muP);
        const TransportParameters t = Masetti(MobilityModel(model), electrons300, holes300);
        // The ionised densities are not Masetti's abscissa: half of them
        // changes nothing.
        const TransportPoint r =
            EvaluateTransport(temperature, 1e15, 1e5, density / 4, density / 4, density, t);
        QVERIFY2(Near(r.electronMobility, muN, 1e-12),
                 qPrintable(QString::number(r.electronMobility, 'g', 15)));
        QVERIFY2(Near(r.holeMobility, muP, 1e-12),
                 qPrintable(QString::number(r.holeMobility, 'g', 15)));
    }

    // Conwell-Weisskopf at 1e17 and 1e18 gives Si 1.6 and 2.5 times
    // Masetti's mobility: the choice is not a small correction there.
    void MasettiIsBelowConwellWeisskopfAtHighDoping() {
        const TransportParameters masetti = Masetti(MobilityModel::MasettiPhosphorus, 1350, 450);
        for (const auto& [density, low, high] :
             {std::tuple{1e17, 1.4, 1.8}, std::tuple{1e18, 2.2, 2.8}}) {
            const double cw =
                EvaluateTransport(300, density, 1, density, 0, density, kSi).electronMobility;
            const double m =
                EvaluateTransport(300, density, 1, density, 0, density, masetti).electronMobility;
            QVERIFY2(cw / m > low && cw / m < high, qPrintable(QString::number(cw / m)));
        }
    }

    void MasettiWithoutDopantsIsTheLatticeMobility() {
        const TransportParameters t = Masetti(MobilityModel::MasettiPhosphorus, 1350, 450);
        const TransportPoint r = EvaluateTransport(150, 1e10, 1e10, 0, 0, 0, t);
        QCOMPARE(r.electronMobility, LatticeMobility(150, 1350, 2.4));
        QCOMPARE(r.holeMobility, LatticeMobility(150, 450, 2.2));
    }

    // A lattice mobility so small that the sum falls below 0 has no value.
    void MasettiBelowZeroHasNoValue() {
        TransportParameters t = Masetti(MobilityModel::MasettiPhosphorus, 1350, 450);
        t.holeMobilityExponent = 10;
        const TransportPoint r = EvaluateTransport(3e5, 1e15, 1e15, 0, 0, 1e15, t);
        QVERIFY(std::isnan(r.holeMobility));
        QVERIFY(r.electronMobility > 0);
    }

    void MasettiOnlyForSilicon() {
        std::string message;
        QVERIFY(CheckMobilityModel(MobilityModel::ConwellWeisskopf, 2, message));
        QVERIFY(CheckMobilityModel(MobilityModel::MasettiArsenic, 1, message));
        for (const int material : {2, 3}) {
            message.clear();
            QVERIFY(!CheckMobilityModel(MobilityModel::MasettiPhosphorus, material, message));
            QCOMPARE(QString::fromStdString(message),
                     QString::fromUtf8("Masetti の移動度はシリコン (材料 1) にだけ使えます"));
        }
    }

    // Each carrier's term takes its own factor; r_Hp equal to r_H is the
    // one-factor formula.
    void HoleHallFactorOnTheHoleTerm() {
        TransportParameters t = kSi;
        t.hallFactor = 1.18;
        t.holeHallFactor = 0.87;
        const TransportPoint holes = EvaluateTransport(300, 0, 1e16, 0, 1e16, 1e16, t);
        QVERIFY(Near(holes.hallCoefficient, 0.87 / (kElementaryCharge * 1e16), 1e-14));
        const TransportPoint electrons = EvaluateTransport(300, 1e16, 0, 1e16, 0, 1e16, t);
        QVERIFY(Near(electrons.hallCoefficient, -1.18 / (kElementaryCharge * 1e16), 1e-14));
        // So few carriers that the square of the sum underflows.
        const double few = 1.57e-278;
        const TransportPoint tiny = EvaluateTransport(10, few, few, 0, 0, 0, t);
        const double sum = tiny.electronMobility + tiny.holeMobility;
        const double expected = (0.87 * tiny.holeMobility * tiny.holeMobility -
                                 1.18 * tiny.electronMobility * tiny.electronMobility) /
                                (kElementaryCharge * few * sum * sum);
        QVERIFY2(Near(tiny.hallCoefficient, expected, 1e-13),
                 qPrintable(QString::number(tiny.hallCoefficient, 'g', 17)));

        TransportParameters same = kSi;
        same.hallFactor = same.holeHallFactor = 1.18;
        TransportParameters one = kSi;
        one.hallFactor = 1.18;
        const TransportPoint a = EvaluateTransport(300, 3e13, 1e15, 0, 1e15, 1e15, same);
        const TransportPoint b = EvaluateTransport(300, 3e13, 1e15, 0, 1e15, 1e15, one);
        QVERIFY(Near(a.hallCoefficient, b.hallCoefficient, 1e-15));
    }

    void HallReversalMovesWithTheFactors_data() {
        QTest::addColumn<double>("electronFactor");
        QTest::addColumn<double>("holeFactor");
        QTest::addColumn<double>("expected");
        QTest::newRow("equal") << 1.0 << 1.0 << 369.057300416506;
        QTest::newRow("r_Hp 10 % larger") << 1.0 << 1.1 << 370.800100126630;
        QTest::newRow("r_Hn 10 % larger") << 1.1 << 1.0 << 367.381715553859;
        QTest::newRow("r_Hp 10 % smaller") << 1.0 << 0.9 << 367.208635120454;
        QTest::newRow("1.18 and 0.87") << 1.18 << 0.87 << 363.900875731075;
    }
    void HallReversalMovesWithTheFactors() {
        QFETCH(double, electronFactor);
        QFETCH(double, holeFactor);
        QFETCH(double, expected);
        TransportParameters t = *TransportDefaults(2);
        t.hallFactor = electronFactor;
        t.holeHallFactor = holeFactor;
        const double reversal = ReversalTemperature(t);
        QVERIFY2(std::fabs(reversal - expected) < 1e-3,
                 qPrintable(QString::number(reversal, 'f', 6)));
        // With one factor for both, its size does not move the reversal.
        if (electronFactor == holeFactor) {
            TransportParameters one = *TransportDefaults(2);
            one.hallFactor = 1.3;
            QVERIFY(std::fabs(ReversalTemperature(one) - expected) < 1e-3);
        }
    }

    void HoleHallFactorChecks() {
        TransportParameters t = kSi;
        TransportField field{};
        std::string message;
        QVERIFY(CheckTransportParameters(t, field, message)); // not given
        t.holeHallFactor = 0;
        QVERIFY(!CheckTransportParameters(t, field, message));
        QCOMPARE(field, TransportField::HoleHallFactor);
        QCOMPARE(QString::fromStdString(message),
                 QString::fromUtf8("正孔のホール因子は０より大きくしてください"));
        t.holeHallFactor = std::numeric_limits<double>::infinity();
        QVERIFY(!CheckTransportParameters(t, field, message));
        QCOMPARE(field, TransportField::HoleHallFactor);
    }
};

QTEST_APPLESS_MAIN(TstTransportChoices)
#include "tst_transport_choices.moc"
