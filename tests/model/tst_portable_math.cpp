// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/portable_math.h"
#include "model/portable_math_detail.h"

#include <QTest>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

using namespace duva;

// Checks portable's exp, log, cbrt, log1p and pow, the fused variants of exp and pow, and the
// emulated multiply-add beneath them. Table slots fill rows that the slot of the same name fetches
// one at a time; the random slots loop over arguments drawn from a fixed seed, so a failure comes
// back on the next run. References come from three places: constants in the rows, the C library's
// long double functions, and the library's own exp, pow and fma. Small wrappers give the functions
// under test one two-argument signature, so that a function can itself be a table column.
class TestPortableMath : public QObject {
    Q_OBJECT
  private slots:
    void specialValues_data();
    void specialValues();
    void withinOneUlp_data();
    void withinOneUlp();
    void fusedKnownValues_data();
    void fusedKnownValues();
    void fusedIsLibrary();
    void multiplyAdd_data();
    void multiplyAdd();
    void multiplyAddNearTies();
};

namespace {

// Besides being an expected value, this is the direction given to nextafter when the size of one
// unit in the last place is worked out.
constexpr double kInf = std::numeric_limits<double>::infinity();

using Function = double (*)(double, double);
// The second argument is there only to fit Function; rows for one-argument functions carry 0.0 in
// that column and it is dropped here.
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
double ExpFused(double x, double) {
    return portable::ExpFused(x);
}
double PowFused(double x, double y) {
    return portable::PowFused(x, y);
}

} // namespace

// Lets a function pointer travel through a test table as a QVariant. It has to follow the alias
// and come before the first addColumn<Function>.
Q_DECLARE_METATYPE(Function)

void TestPortableMath::specialValues_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expected");
    QTest::newRow("exp 0") << Function(Exp) << 0.0 << 0.0 << 1.0;
    // The largest double is about e^709.78, so 710 is the first whole number whose exponential no
    // longer fits.
    QTest::newRow("exp overflows") << Function(Exp) << 710.0 << 0.0 << kInf;
    // Half the smallest subnormal, 2^-1075, is about e^-745.13; e^-746 lies below it and rounds to
    // zero.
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
    // The next term of the series, x*x/2, is about 5e-601 and vanishes, so the result is x.
    // Forming 1 + x first would lose x altogether and give 0.
    QTest::newRow("log1p tiny") << Function(Log1p) << 1e-300 << 0.0 << 1e-300;
    QTest::newRow("pow 1.5^2") << Function(Pow) << 1.5 << 2.0 << 2.25;
    QTest::newRow("pow x^0") << Function(Pow) << 123.0 << 0.0 << 1.0;
    QTest::newRow("pow 0^-1") << Function(Pow) << 0.0 << -1.0 << kInf;
    // 2^1024 is one power of two past the largest exponent of a double.
    QTest::newRow("pow overflows") << Function(Pow) << 2.0 << 1024.0 << kInf;
    // The double nearest to 1/3 is not an integer, so a negative base has no real power here,
    // although -8 has a real cube root. The next row has an integer exponent and keeps the sign,
    // since 3 is odd.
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
    // e^-700 and e^700 are about 1e-304 and 1e304, so the results stay clear of both overflow and
    // the subnormals, where a unit in the last place means something else.
    QTest::newRow("exp") << Function(Exp) << -700.0 << 700.0;
    // For this row and the next two the bounds are those of an exponent: the function is given
    // e^x, which spreads its arguments evenly over the magnitudes instead of crowding them at the
    // large end.
    QTest::newRow("log of e^x") << Function(Log) << -700.0 << 700.0;
    QTest::newRow("cbrt of e^x") << Function(Cbrt) << -200.0 << 200.0;
    QTest::newRow("log1p of e^x") << Function(Log1p) << -40.0 << 100.0;
    // The bounds are those of the base, used as drawn; the exponent comes from the loop's own
    // range of -3 to 3, so results lie between 1e-6 and 1e6.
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
        // y is drawn on each pass whether or not the function uses it, so x runs through the same
        // sequence of random numbers for all rows.
        double x = u(random), y = exponent(random);
        long double reference = 0;
        if (f == Function(Exp)) {
            reference = std::exp((long double)x);
        } else if (f == Function(Pow)) {
            reference = std::pow((long double)x, (long double)y);
        } else {
            // Any error of std::exp is harmless here: its rounded result becomes the argument of
            // both the tested function and the reference.
            x = std::exp(x);
            reference = f == Function(Log)    ? std::log((long double)x)
                        : f == Function(Cbrt) ? std::cbrt((long double)x)
                                              : std::log1p((long double)x);
        }
        const double result = f(x, y);
        // The gap from the rounded reference to the next double above it: for a reference near 3
        // that is 2^-51.
        const double ulp = std::nextafter(double(reference), kInf) - double(reference);
        // The difference is taken in long double, so the reference keeps its extra bits; an error
        // of exactly one unit still passes.
        if (std::fabs((long double)result - reference) > ulp)
            QFAIL(qPrintable(
                QString::asprintf("%a, %a: %a, reference %La", x, y, result, reference)));
    }
}

// Arguments where a fused multiply-add changes the last bit, with glibc's
// result on a processor that has them; the path without them gives the
// neighbouring double.
void TestPortableMath::fusedKnownValues_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("withoutFma");
    QTest::newRow("exp Boltzmann factor") << Function(ExpFused) << -0x1.c00774da106c6p+5 << 0.0
                                          << 0x1.26d8f4cd485f7p-81 << 0x1.26d8f4cd485f8p-81;
    QTest::newRow("exp deep in the gap") << Function(ExpFused) << -0x1.8932c2036aa8p+8 << 0.0
                                         << 0x1.aa06f3c82487fp-568 << 0x1.aa06f3c82487ep-568;
    // x is about -713.7, under the -708.4 where results stop being normal, so the result keeps
    // fewer bits and is rounded at the fixed place 2^-1074.
    QTest::newRow("exp subnormal result") << Function(ExpFused) << -0x1.64dfe8e16e645p+9 << 0.0
                                          << 0x0.013647fc72ee6p-1022 << 0x0.013647fc72ee7p-1022;
    QTest::newRow("exp large") << Function(ExpFused) << 0x1.ffe26a31ebeb1p+8 << 0.0
                               << 0x1.6851c9d239b57p+738 << 0x1.6851c9d239b58p+738;
    // T is about 1488 and T^1.5 about 57408.
    QTest::newRow("pow density T^1.5") << Function(PowFused) << 0x1.740a0f7eddec5p+10 << 1.5
                                       << 0x1.c08035def2125p+15 << 0x1.c08035def2124p+15;
    QTest::newRow("pow mobility T^-a")
        << Function(PowFused) << 0x1.155859a7c7399p+2 << -0x1.7ad726f36320bp+0
        << 0x1.d3aa18b51e763p-4 << 0x1.d3aa18b51e764p-4;
    // A power is the exponential of y times log x, so a y of about -133.6 magnifies an error in
    // the logarithm by that factor before the exponential is taken.
    QTest::newRow("pow large y") << Function(PowFused) << 0x1.4e339e732918p-1
                                 << -0x1.0b482177bce8ep+7 << 0x1.2f94e21ea30fbp+82
                                 << 0x1.2f94e21ea30fap+82;
}

void TestPortableMath::fusedKnownValues() {
    QFETCH(Function, f);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expected);
    QFETCH(double, withoutFma);
    QCOMPARE(f(x, y), expected);
    QCOMPARE(f == Function(ExpFused) ? Exp(x, y) : Pow(x, y), withoutFma);
}

// Where glibc takes its fused multiply-add code (x86-64 with FMA and AVX2),
// ExpFused and PowFused are its exp and pow, bit for bit; a few thousand
// arguments here, bench/fused_math_check for 10^8.
void TestPortableMath::fusedIsLibrary() {
#if defined(__GLIBC__) && defined(__x86_64__)
    if (!__builtin_cpu_supports("fma") || !__builtin_cpu_supports("avx2"))
        QSKIP("glibc takes its code without fused multiply-adds on this processor");
    std::mt19937_64 random(11);
    // The exponents reach past both ends, so infinite, subnormal and zero results are compared
    // too; the bases are positive, which keeps NaN, unequal even to itself, out of the comparison.
    std::uniform_real_distribution<double> exponent(-746, 710), base(0.01, 2000), power(-3, 3);
    for (int i = 0; i < 5000; ++i) {
        // Odd passes take the fixed power 1.5, even ones a random power; only the even ones
        // advance the generator for y.
        const double x = exponent(random), b = base(random), y = i % 2 ? 1.5 : power(random);
        if (portable::ExpFused(x) != std::exp(x))
            QFAIL(qPrintable(
                QString::asprintf("exp(%a): %a, glibc %a", x, portable::ExpFused(x), std::exp(x))));
        if (portable::PowFused(b, y) != std::pow(b, y))
            QFAIL(qPrintable(QString::asprintf("pow(%a, %a): %a, glibc %a", b, y,
                                               portable::PowFused(b, y), std::pow(b, y))));
    }
#else
    QSKIP("the comparison is with glibc on x86-64");
#endif
}

// The emulated multiply-add against the C library's fma (exact everywhere):
// sums that a rounded product would tip over or onto a tie, cancellation to
// the product's rounding error, products out of range, and the special
// values.
void TestPortableMath::multiplyAdd_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    // The product is (1 - 2^-60) * 2^-53, a little under half a unit of c. Rounded on its own it
    // becomes 2^-53, an exact tie, and the sum would go to the even neighbour 1 + 2^-51 instead of
    // staying at c.
    QTest::newRow("product's error under a tie")
        << 1 + 0x1p-30 << (1 - 0x1p-30) * 0x1p-53 << 1 + 0x1p-52;
    // The same product subtracted: the exact sum is just above the middle between 1 and c and
    // rounds to c, while a rounded product makes a tie that goes to 1.
    QTest::newRow("product's error over a tie")
        << 1 + 0x1p-30 << -(1 - 0x1p-30) * 0x1p-53 << 1 + 0x1p-52;
    QTest::newRow("exact tie") << 1.0 << 0x1p-53 << 1.0;
    QTest::newRow("just under a tie") << 1 - 0x1p-53 << 0x1p-53 << 1.0;
    // Doubles just below 1 are 2^-53 apart, so the tie there is at 2^-54, half as far as above 1.
    // The product is slightly larger, so the sum is 1 - 2^-53.
    QTest::newRow("tie below a power of two") << -(1 + 0x1p-52) << 0x1p-54 << 1.0;
    // The exact product is 1 - 2^-60, so the answer is -2^-60; a product rounded to 1 would leave
    // 0.
    QTest::newRow("cancellation") << 1 + 0x1p-30 << 1 - 0x1p-30 << -1.0;
    QTest::newRow("small product, large sum") << 0x1.3p-40 << 0x1.7p-20 << 0x1.5p10;
    QTest::newRow("product subnormal") << 0x1p-600 << 0x1.8p-500 << 0x1p-1074;
    QTest::newRow("product under 2^-960") << 0x1.8p-500 << 0x1.4p-470 << 0x1p-969;
    // The product 1.5 * 2^1024 is out of range, but taking DBL_MAX from it leaves 2^1023 + 2^971,
    // which is a double.
    QTest::newRow("product overflows, sum does not") << 0x1.8p512 << 0x1p512 << -DBL_MAX;
    QTest::newRow("sum overflows") << 0x1p1023 << 1.5 << 0x1p1023;
    // The product is -0, and -0 + 0 is +0 when rounding to nearest; the next row adds two negative
    // zeros and must keep the minus sign.
    QTest::newRow("zero product, negative zero") << 0.0 << -1.0 << 0.0;
    QTest::newRow("negative zeros") << -0.0 << 1.0 << -0.0;
    QTest::newRow("infinite addend") << 2.0 << 3.0 << -kInf;
    QTest::newRow("infinity times zero") << kInf << 0.0 << 1.0;
    QTest::newRow("infinities cancel") << kInf << 2.0 << -kInf;
    QTest::newRow("NaN") << std::nan("") << 1.0 << 1.0;
}

void TestPortableMath::multiplyAdd() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const double emulated = portable::detail::Fma(a, b, c), library = std::fma(a, b, c);
    // The sign and payload of a NaN may differ between the two, so only being NaN counts. Other
    // results are compared as bits, which tells -0 from +0.
    if (std::isnan(library))
        QVERIFY(std::isnan(emulated));
    else
        QCOMPARE(std::bit_cast<std::uint64_t>(emulated), std::bit_cast<std::uint64_t>(library));
}

// Products of about half a unit in the last place of the sum, above, at
// and below it, with either sign, exact ones and ones whose own rounding
// decides: where a test for the common case could wrongly keep the twice
// rounded sum.
void TestPortableMath::multiplyAddNearTies() {
    std::mt19937_64 random(5);
    // Shifts from 12 to 63 leave between 52 bits and 1 bit of a random word, so the offsets added
    // to 1.0 below stay under 2^52 and range from tiny to large.
    std::uniform_int_distribution<int> exponent(-900, 900), shift(12, 63), nudge(-2, 2);
    const auto sign = [&] { return random() & 1 ? -1.0 : 1.0; };
    for (int i = 0; i < 200000; ++i) {
        const double c =
            sign() * std::ldexp(1 + double(random() >> 12) * 0x1p-52, exponent(random));
        // Half a unit of c, or a quarter, which is half the spacing just below a power of two. For
        // c in [1, 2) that is 2^-53 or 2^-54.
        const double half = std::ldexp(1.0, std::ilogb(c) - 53 - int(random() % 2));
        double a, b;
        if (i % 2) {
            // When i is also a multiple of 3, a becomes exactly 1 or -1 and the product is exactly
            // the half or quarter unit.
            const std::uint64_t m = i % 3 == 0 ? 0 : random() >> shift(random);
            // Adding m to the bits of 1.0 steps m doubles upwards: m = 1 gives 1 + 2^-52. As m
            // stays below 2^52, the magnitude stays below 2.
            a = sign() * std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) + m);
            b = half;
        } else {
            a = sign() * (1 + double(random() >> 12) * 0x1p-52);
            // Dividing by |a| puts the product next to half, and moving b by up to two doubles
            // puts it above, at or below. The quotient is far from zero and from the subnormals,
            // so a step on its bits is a step to a neighbour.
            b = std::bit_cast<double>(std::bit_cast<std::uint64_t>(half / std::fabs(a)) +
                                      std::int64_t(nudge(random)));
        }
        const double emulated = portable::detail::Fma(a, b, c), library = std::fma(a, b, c);
        if (emulated != library)
            QFAIL(qPrintable(
                QString::asprintf("fma(%a, %a, %a): %a, library %a", a, b, c, emulated, library)));
    }
}

// Runs the slots under a QCoreApplication, without a GUI. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPortableMath)
#include "tst_portable_math.moc"
