// SPDX-License-Identifier: GPL-3.0-or-later
// The published empirical values of the comparison window, against the
// papers' formulas evaluated on their own (Python, to 6 digits).
#include "model/reference_data.h"

#include <QTest>

#include <cmath>

using namespace duva;

// Compares MorinMaitaIntrinsicDensity and MasettiMobility with tabulated values over temperature
// and doping density. Rows name the material or dopant by its integer; the slots call the function
// and check the relative error, which suits values from about 50 to 1e17. Materials without a
// Morin-Maita value must give an empty optional.
class TestReferenceData : public QObject {
    Q_OBJECT
  private slots:
    void morinMaita_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("expected");
        QTest::newRow("Si 200 K") << 1 << 200.0 << 62183.0;
        QTest::newRow("Si 300 K") << 1 << 300.0 << 1.37969e10;
        QTest::newRow("Si 600 K") << 1 << 600.0 << 4.71302e15;
        QTest::newRow("Ge 200 K") << 2 << 200.0 << 4.82341e9;
        QTest::newRow("Ge 300 K") << 2 << 300.0 << 1.75579e13;
        QTest::newRow("Ge 600 K") << 2 << 600.0 << 9.84013e16;
    }
    void morinMaita() {
        QFETCH(int, material);
        QFETCH(double, temperature);
        QFETCH(double, expected);
        const std::optional<double> ni = MorinMaitaIntrinsicDensity(material, temperature);
        // The optional must be checked first, as the next line dereferences it.
        QVERIFY(ni);
        // Six digits can be off by 5e-6 of the value at worst, when it begins with 1.00000, so
        // this tolerance allows for the rounding of the table and little more. A failure prints
        // nine digits.
        QVERIFY2(std::fabs(*ni / expected - 1) < 5e-6, qPrintable(QString::number(*ni, 'g', 9)));
    }
    void noMorinMaitaForGaAs() {
        // Index 3 and index 0 both yield no value rather than a number that a caller could plot.
        QVERIFY(!MorinMaitaIntrinsicDensity(3, 300));
        QVERIFY(!MorinMaitaIntrinsicDensity(0, 300));
    }

    void masetti_data() {
        QTest::addColumn<int>("dopant");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("expected");
        // The enumerators pass through the table as ints, so MasettiDopant needs no metatype
        // declaration; the slot casts them back.
        const int as = int(MasettiDopant::Arsenic), p = int(MasettiDopant::Phosphorus),
                  b = int(MasettiDopant::Boron);
        // The densities run from light to heavy doping, so both the plateau and the fall of the
        // curve are covered: arsenic goes from 1404 down to 60.9.
        QTest::newRow("As 1e14") << as << 1e14 << 1404.39;
        QTest::newRow("As 1e17") << as << 1e17 << 727.054;
        QTest::newRow("As 1e20") << as << 1e20 << 60.8673;
        QTest::newRow("P 1e16") << p << 1e16 << 1183.79;
        QTest::newRow("P 1e17") << p << 1e17 << 721.314;
        QTest::newRow("P 1e18") << p << 1e18 << 276.962;
        QTest::newRow("P 1e19") << p << 1e19 << 114.784;
        QTest::newRow("B 1e14") << b << 1e14 << 468.666;
        QTest::newRow("B 1e17") << b << 1e17 << 319.098;
        QTest::newRow("B 1e18") << b << 1e18 << 160.312;
        QTest::newRow("B 1e20") << b << 1e20 << 49.8625;
    }
    void masetti() {
        QFETCH(int, dopant);
        QFETCH(double, density);
        QFETCH(double, expected);
        const double mu = MasettiMobility(MasettiDopant(dopant), density);
        QVERIFY2(std::fabs(mu / expected - 1) < 5e-6, qPrintable(QString::number(mu, 'g', 9)));
    }
};

QTEST_GUILESS_MAIN(TestReferenceData)
#include "tst_reference_data.moc"
