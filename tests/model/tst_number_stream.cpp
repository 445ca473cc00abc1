// Numbers taken from a text stream: where a number ends, what is not one,
// and that nothing is read after the first failure.
#include "model/number_stream.h"

#include <QTest>

#include <sstream>

Q_DECLARE_METATYPE(std::vector<double>)

class TestNumberStream : public QObject {
    Q_OBJECT
  private slots:
    void take_data();
    void take();
    void failedText_data();
    void failedText();
};

void TestNumberStream::take_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<double>>("numbers"); // all, up to the first failure

    using V = std::vector<double>;
    QTest::newRow("lines and blanks")
        << QByteArray(" 1\r\n\t2  3\n\n4\v5\f6") << V{1, 2, 3, 4, 5, 6};
    QTest::newRow("signs, points, exponents") << QByteArray("-1.5 +2 .5 5. -.25 1e16 1E+3 2.5e-3")
                                              << V{-1.5, 2, 0.5, 5, -0.25, 1e16, 1e3, 2.5e-3};
    QTest::newRow("a number ends at a letter") << QByteArray("1.5abc 2") << V{1.5};
    QTest::newRow("a number ends at a second point") << QByteArray("1.2.3") << V{1.2, 0.3};
    QTest::newRow("a number ends at a sign") << QByteArray("1-2") << V{1, -2};
    QTest::newRow("exponent without digits") << QByteArray("3 1e 4") << V{3};
    QTest::newRow("exponent sign without digits") << QByteArray("3 1e+ 4") << V{3};
    QTest::newRow("lone sign") << QByteArray("3 - 4") << V{3};
    QTest::newRow("lone point") << QByteArray("3 . 4") << V{3};
    QTest::newRow("no infinity, no nan") << QByteArray("3 inf nan") << V{3};
    QTest::newRow("no hexadecimal") << QByteArray("0x10") << V{0};
    QTest::newRow("beyond the double range") << QByteArray("3 1e400 4") << V{3};
    QTest::newRow("placeholder line") << QByteArray("Memo1\r\n") << V{};
    QTest::newRow("byte-order mark at the start") << QByteArray("\xEF\xBB\xBF"
                                                                "7 8")
                                                  << V{7, 8};
    QTest::newRow("byte-order mark elsewhere") << QByteArray("7 \xEF\xBB\xBF"
                                                             "8")
                                               << V{7};
    QTest::newRow("broken byte-order mark") << QByteArray("\xEF\xBB 7") << V{};
    QTest::newRow("empty") << QByteArray() << V{};
}

void TestNumberStream::take() {
    QFETCH(QByteArray, text);
    QFETCH(std::vector<double>, numbers);

    std::istringstream in(text.toStdString());
    duva::NumberStream stream(in);
    QCOMPARE(stream.Take(100), numbers);
    QVERIFY(!stream.Next());
    QVERIFY(!stream.ReadError());
}

void TestNumberStream::failedText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("failed"); // what the first failed read met

    QTest::newRow("beyond the double range") << QByteArray("3 1e999 4") << "1e999";
    QTest::newRow("placeholder line") << QByteArray("Memo1\r\n") << "Memo1";
    QTest::newRow("exponent without digits") << QByteArray("3 1e") << "1e";
    QTest::newRow("lone sign") << QByteArray("3 -\t4") << "-";
    QTest::newRow("end of the stream") << QByteArray("1 2 \r\n") << "";
    QTest::newRow("long text is cut")
        << QByteArray("x").repeated(60) << QString(QStringLiteral("x").repeated(40) + u'…');
    QTest::newRow("a character is never cut") << QByteArray("あいうえおかきくけこさしすせそ")
                                              << QStringLiteral("あいうえおかきくけこさしす…");
}

void TestNumberStream::failedText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, failed);

    std::istringstream in(text.toStdString());
    duva::NumberStream stream(in);
    stream.Take(100);
    QCOMPARE(QString::fromStdString(stream.FailedText()), failed);
}

QTEST_APPLESS_MAIN(TestNumberStream)
#include "tst_number_stream.moc"
