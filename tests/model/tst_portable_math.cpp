// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/portable_math.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <random>

using namespace duva;

class TestPortableMath : public QObject {
    Q_OBJECT
  private slots:
    void specialValues_data();
    void specialValues();
    void withinOneUlp_data();
    void withinOneUlp();
};

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

using Function = double (*)(double, double);
double Exp(double x, double) {
    return portable::Exp(x);
}
double Log(double x, double) {
    return portable::Log(x);
}
double Cbrt(double x, double) {
    return portable::Cbrt(x);
}
double Log1p(double x, double) {
    return portable::Log1p(x);
}
double Pow(double x, double y) {
    return portable::Pow(x, y);
}

} // namespace

Q_DECLARE_METATYPE(Function)

void TestPortableMath::specialValues_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expected");
    QTest::newRow("exp 0") << Function(Exp) << 0.0 << 0.0 << 1.0;
    QTest::newRow("exp overflows") << Function(Exp) << 710.0 << 0.0 << kInf;
    QTest::newRow("exp underflows") << Function(Exp) << -746.0 << 0.0 << 0.0;
    QTest::newRow("exp -inf") << Function(Exp) << -kInf << 0.0 << 0.0;
    QTest::newRow("log 1") << Function(Log) << 1.0 << 0.0 << 0.0;
    QTest::newRow("log 0") << Function(Log) << 0.0 << 0.0 << -kInf;
    QTest::newRow("log -1") << Function(Log) << -1.0 << 0.0 << std::nan("");
    QTest::newRow("log inf") << Function(Log) << kInf << 0.0 << kInf;
    QTest::newRow("cbrt 27") << Function(Cbrt) << 27.0 << 0.0 << 3.0;
    QTest::newRow("cbrt -8") << Function(Cbrt) << -8.0 << 0.0 << -2.0;
    QTest::newRow("cbrt 0") << Function(Cbrt) << 0.0 << 0.0 << 0.0;
    QTest::newRow("log1p -1") << Function(Log1p) << -1.0 << 0.0 << -kInf;
    QTest::newRow("log1p tiny") << Function(Log1p) << 1e-300 << 0.0 << 1e-300;
    QTest::newRow("pow 1.5^2") << Function(Pow) << 1.5 << 2.0 << 2.25;
    QTest::newRow("pow x^0") << Function(Pow) << 123.0 << 0.0 << 1.0;
    QTest::newRow("pow 0^-1") << Function(Pow) << 0.0 << -1.0 << kInf;
    QTest::newRow("pow overflows") << Function(Pow) << 2.0 << 1024.0 << kInf;
    QTest::newRow("pow (-8)^(1/3)") << Function(Pow) << -8.0 << 1.0 / 3 << std::nan("");
    QTest::newRow("pow (-2)^3") << Function(Pow) << -2.0 << 3.0 << -8.0;
}

void TestPortableMath::specialValues() {
    QFETCH(Function, f);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expected);
    // QCOMPARE takes two NaNs as equal.
    QCOMPARE(f(x, y), expected);
}

void TestPortableMath::withinOneUlp_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("exp") << Function(Exp) << -700.0 << 700.0;
    QTest::newRow("log of e^x") << Function(Log) << -700.0 << 700.0;
    QTest::newRow("cbrt of e^x") << Function(Cbrt) << -200.0 << 200.0;
    QTest::newRow("log1p of e^x") << Function(Log1p) << -40.0 << 100.0;
    QTest::newRow("pow") << Function(Pow) << 0.01 << 100.0;
}

// Against the C library's long double functions, as good as 64 bits of
// mantissa: every result within one unit in the last place.
void TestPortableMath::withinOneUlp() {
    QFETCH(Function, f);
    QFETCH(double, low);
    QFETCH(double, high);
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> u(low, high), exponent(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        double x = u(random), y = exponent(random);
        long double reference = 0;
        if (f == Function(Exp)) {
            reference = std::exp((long double)x);
        } else if (f == Function(Pow)) {
            reference = std::pow((long double)x, (long double)y);
        } else {
            x = std::exp(x);
            reference = f == Function(Log)    ? std::log((long double)x)
                        : f == Function(Cbrt) ? std::cbrt((long double)x)
                                              : std::log1p((long double)x);
        }
        const double result = f(x, y);
        const double ulp = std::nextafter(double(reference), kInf) - double(reference);
        if (std::fabs((long double)result - reference) > ulp)
            QFAIL(qPrintable(
                QString::asprintf("%a, %a: %a, reference %La", x, y, result, reference)));
    }
}

QTEST_GUILESS_MAIN(TestPortableMath)
#include "tst_portable_math.moc"
