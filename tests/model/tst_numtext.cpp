// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numtext.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace duva;

class TestNumText : public QObject {
    Q_OBJECT
  private slots:
    void formatGeneral_data();
    void formatGeneral();
    void parseNumber_data();
    void parseNumber();
    void formattedNumbersReadBack();
    void parseFailureCarriesText();
    void independentOfProcessLocale();
};

void TestNumText::formatGeneral_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("0.039") << 0.039 << "0.039";
    QTest::newRow("1.0") << 1.0 << "1";
    QTest::newRow("300") << 300.0 << "300";
    QTest::newRow("1.170") << 1.170 << "1.17";
    QTest::newRow("0.0001 fixed") << 0.0001 << "0.0001";
    QTest::newRow("0.00001 scientific") << 0.00001 << "1E-5";
    QTest::newRow("k") << 8.617e-5 << "8.617E-5";
    QTest::newRow("15 digits whole") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("1E16") << 1e16 << "1E16";
    QTest::newRow("1E10 plain") << 1e10 << "10000000000";
    QTest::newRow("2.8E19") << 2.8e19 << "2.8E19";
    QTest::newRow("negative") << -0.0123 << "-0.0123";
    QTest::newRow("17 digits cut to 15") << 0.56789012345678910 << "0.567890123456789";
    QTest::newRow("rounding carries") << 9.999999999999999e14 << "1E15";
    QTest::newRow("sweep sum") << 999.9000000001588 << "999.900000000159";
    QTest::newRow("tiny density") << 1.5749e-278 << "1.5749E-278";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-INF";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "NAN";
}

void TestNumText::formatGeneral() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatGeneral(value)), text);
}

void TestNumText::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "636" << true << 636.0;
    QTest::newRow("decimal") << "1.170" << true << 1.17;
    QTest::newRow("exponent E") << "1E16" << true << 1e16;
    QTest::newRow("exponent e with sign") << "-2.5e-3" << true << -2.5e-3;
    QTest::newRow("plus sign") << "+4" << true << 4.0;
    QTest::newRow("blanks around") << "  10  " << true << 10.0;
    QTest::newRow("lone point") << "." << true << 0.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("underflow reads small") << "1e-400" << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("blank inside") << "1 0" << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("exponent alone") << "E5" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("comma separator") << "1,5" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("inf word") << "inf" << false << 0.0;
    QTest::newRow("beyond double range") << "1e400" << false << 0.0;
    // The largest double is written "1.79769313486232E308", past it by the
    // rounding to 15 digits: that text and those below it read as the largest.
    const double largest = std::numeric_limits<double>::max();
    QTest::newRow("largest double as written") << "1.79769313486232E308" << true << largest;
    QTest::newRow("negative largest as written") << "-1.79769313486232E308" << true << -largest;
    QTest::newRow("largest written other ways") << "0179769313486232000e+0291" << true << largest;
    QTest::newRow("just past the largest, below the written")
        << "1.7976931348623159e308" << true << largest;
    QTest::newRow("just past the written") << "1.797693134862320001E308" << false << 0.0;
    QTest::newRow("next 15-digit text") << "1.79769313486233E308" << false << 0.0;
    QTest::newRow("exponent 309") << "0.1e310" << false << 0.0;
    QTest::newRow("full-width digits") << "１０" << false << 0.0;
    QTest::newRow("tab") << "\t1" << false << 0.0;
}

void TestNumText::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    double v = -1;
    QCOMPARE(TryParseNumber(text.toStdString(), v), ok);
    if (ok)
        QCOMPARE(v, value);
}

// Every finite double's text reads back as the double nearest to the 15
// digits written (the largest double included), and writes the same text.
void TestNumText::formattedNumbersReadBack() {
    const double largest = std::numeric_limits<double>::max();
    const double values[] = {largest,
                             -largest,
                             std::nextafter(largest, 0.0),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -1.2345678901234567e-300,
                             0.1,
                             1e16,
                             9.999999999999999e14};
    for (const double v : values) {
        const std::string text = FormatGeneral(v);
        double back = 0;
        QVERIFY2(TryParseNumber(text, back), text.c_str());
        char nearest[64];
        std::snprintf(nearest, sizeof nearest, "%.14e", v);
        const double expected = std::isinf(std::strtod(nearest, nullptr))
                                    ? std::copysign(largest, v)
                                    : std::strtod(nearest, nullptr);
        QCOMPARE(back, expected);
        QCOMPARE(FormatGeneral(back), text);
    }
}

void TestNumText::parseFailureCarriesText() {
    try {
        (void)ParseNumber("abc");
        QFAIL("no error");
    } catch (const ParseError& e) {
        QCOMPARE(QString::fromStdString(e.Text()), QStringLiteral("abc"));
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("'abc' は浮動小数点数ではありません"));
    }
    QVERIFY_THROWS_EXCEPTION(ParseError, ParseNumber(""));
}

void TestNumText::independentOfProcessLocale() {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma on this machine");
    QCOMPARE(QString::fromStdString(FormatGeneral(1.17)), QStringLiteral("1.17"));
    QCOMPARE(ParseNumber("1.17"), 1.17);
    std::setlocale(LC_ALL, "C");
}

QTEST_APPLESS_MAIN(TestNumText)
#include "tst_numtext.moc"
