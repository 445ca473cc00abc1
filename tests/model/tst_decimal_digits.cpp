// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/decimal_digits.h"

#include <QTest>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace duva;

// Checks the decimal output of RoundedDigits and ShortestRoundTrip in two ways. Tables of chosen
// values pin the rules for ties, carries, signs and the choice between fixed and scientific form.
// The library comparisons then run over Sample() and ask for the same characters as std::to_chars.
// Qt Test pairs a test slot with the _data slot of the same name, so the two must be renamed
// together.
class TestDecimalDigits : public QObject {
    Q_OBJECT
  private slots:
    void roundedDigits_data();
    void roundedDigits();
    void shortestRoundTrip_data();
    void shortestRoundTrip();
    void shortestAsStandardLibrary();
    void roundedAsStandardLibrary();
};

void TestDecimalDigits::roundedDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");
    // The exponent puts the point before the first digit: 300 is 0.300 x 10^3, giving 3, and
    // 8.617e-5 is 0.8617 x 10^-4, giving -4. Zero has no leading digit, so it is pinned to
    // exponent 0.
    QTest::newRow("zero") << 0.0 << 3 << "000" << 0;
    QTest::newRow("300 K") << 300.0 << 15 << "300000000000000" << 3;
    QTest::newRow("k in eV") << 8.617333262e-5 << 4 << "8617" << -4;
    // Three digits of 9.9999 round up to 10.0, so the digits become 100 and the exponent goes from
    // 1 to 2.
    QTest::newRow("carry to a new digit") << 9.9999 << 3 << "100" << 2;
    // 0.125 and 0.375 are exact in binary, so these are true ties and the last digit kept must be
    // even.
    QTest::newRow("tie to even, down") << 0.125 << 2 << "12" << 0;
    QTest::newRow("tie to even, up") << 0.375 << 2 << "38" << 0;
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << 17 << "17976931348623157" << 309;
    QTest::newRow("smallest subnormal") << 5e-324 << 3 << "494" << -323;
}

void TestDecimalDigits::roundedDigits() {
    QFETCH(double, value);
    QFETCH(int, count);
    QFETCH(QString, digits);
    QFETCH(int, exponent);
    const DecimalDigits d = RoundedDigits(value, count);
    QCOMPARE(QString::fromStdString(d.digits), digits);
    QCOMPARE(d.exponent, exponent);
}

void TestDecimalDigits::shortestRoundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "-0";
    QTest::newRow("1000/T") << 1000.0 / 35.0 << "28.571428571428573";
    QTest::newRow("1e16 scientific") << 1e16 << "1e+16";
    QTest::newRow("123456 fixed") << 123456.0 << "123456";
    // Both forms of 1e-3 take five characters, 0.001 and 1e-03. For 1e-4 it is six against five,
    // so the form changes there.
    QTest::newRow("tie of lengths is fixed") << 1e-3 << "0.001";
    QTest::newRow("shorter scientific, 1e-4") << 1e-4 << "1e-04";
    QTest::newRow("scientific, 1e-5") << 1e-5 << "1e-05";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("negative") << -1.5e-7 << "-1.5e-07";
    // Fixed form takes 17 characters, against 21 for 3.602879701896397e+16.
    QTest::newRow("2^55 fixed with its exact digits") << std::ldexp(1.0, 55) << "36028797018963968";
    QTest::newRow("power of two, digit from above")
        << std::ldexp(1.0, -1000) << "9.332636185032189e-302";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::newRow("smallest subnormal") << 5e-324 << "5e-324";
}

void TestDecimalDigits::shortestRoundTrip() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ShortestRoundTrip(value)), text);
}

namespace {

// Powers of two and their neighbours over the whole range (where the
// interval that reads back is uneven), then seeded random bit patterns and
// short decimals.
std::vector<double> Sample() {
    std::vector<double> values;
    for (int e = -1074; e < 1024; ++e) {
        const double p = std::ldexp(1.0, e);
        // At the smallest p the lower neighbour is 0. At 2^1023 the target 2 * p is infinity, but
        // nextafter moves one step and stays finite.
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
    }
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> uniform(-1000, 1000);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // Random bits can spell an infinity or a NaN, which have no decimal digits to compare.
        if (std::isfinite(v))
            values.push_back(v);
        values.push_back(std::round(uniform(random) * 100) / 100);
    }
    return values;
}

} // namespace

// The C++ library's own shortest text, where it has one: the same bytes.
void TestDecimalDigits::shortestAsStandardLibrary() {
    for (const double v : Sample()) {
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, v);
        // to_chars writes no terminating zero, so the end must come from written.ptr.
        const std::string expected(text, written.ptr);
        if (ShortestRoundTrip(v) != expected)
            QFAIL(qPrintable(QString::asprintf("%a: %s, not %s", v, ShortestRoundTrip(v).c_str(),
                                               expected.c_str())));
    }
}

void TestDecimalDigits::roundedAsStandardLibrary() {
    for (const double v : Sample()) {
        char text[64];
        // Precision 14 counts the digits after the point; with the one before it that makes the 15
        // asked of RoundedDigits.
        const auto written = std::to_chars(text, text + sizeof text, std::fabs(v),
                                           std::chars_format::scientific, 14);
        std::string expected;
        for (const char* c = text; c != written.ptr && *c != 'e'; ++c)
            if (*c != '.')
                expected += *c;
        QCOMPARE(RoundedDigits(std::fabs(v), 15).digits, expected);
    }
}

QTEST_GUILESS_MAIN(TestDecimalDigits)
#include "tst_decimal_digits.moc"
