// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers taken from a text stream: where a number ends, what is not one,
// that nothing is read after the first failure, and why the head of a text
// result holds fewer numbers than asked for.
#include "model/number_stream.h"
#include "model/text_result_reader.h"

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
    void spaceBeforeANumberIsBounded();
    void head_data();
    void head();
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
    QTest::newRow("too much white space")
        << QByteArray(duva::NumberStream::kMaxSpaceRun + 1, ' ') + "1"
        << "";
}

void TestNumberStream::failedText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, failed);

    std::istringstream in(text.toStdString());
    duva::NumberStream stream(in);
    stream.Take(100);
    QCOMPARE(QString::fromStdString(stream.FailedText()), failed);
}

// A file of nothing but white space is refused after a bounded scan, not
// read to its end.
void TestNumberStream::spaceBeforeANumberIsBounded() {
    const std::size_t cap = duva::NumberStream::kMaxSpaceRun;
    std::istringstream atCap(std::string(cap, '\n') + "5" + std::string(cap, ' ') + "6");
    duva::NumberStream fits(atCap);
    QCOMPARE(fits.Take(3), (std::vector<double>{5, 6}));
    QVERIFY(!fits.SpaceRunTooLong());

    std::istringstream pastCap(std::string(cap, ' ') + "\t" + std::string(cap, ' ') + "5");
    duva::NumberStream refused(pastCap);
    QVERIFY(!refused.Next());
    QVERIFY(refused.SpaceRunTooLong());
    QCOMPARE(pastCap.tellg(), std::streampos(cap)); // nothing read past the cap
}

void TestNumberStream::head_data() {
    using Stop = duva::TextResultHead::Stop;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("stop");
    QTest::addColumn<QString>("unreadable");

    const QByteArray eleven = "1 2 3 4 5 6 7 8 9 10 11\r\n";
    QTest::newRow("twelve numbers and more") << eleven + "12 13" << 12 << int(Stop::Complete) << "";
    QTest::newRow("eleven numbers") << eleven << 11 << int(Stop::End) << "";
    QTest::newRow("placeholder line")
        << QByteArray("Memo1\r\n") << 0 << int(Stop::Unreadable) << "Memo1";
    QTest::newRow("Japanese text is quoted")
        << QByteArray("1 温度\r\n") << 1 << int(Stop::Unreadable) << "温度";
    QTest::newRow("long text is cut whole")
        << QByteArray("x").repeated(60) << 0 << int(Stop::Unreadable)
        << QString(QStringLiteral("x").repeated(40) + u'…');
    QTest::newRow("white space running on")
        << QByteArray("1 2") + QByteArray(duva::NumberStream::kMaxSpaceRun + 1, ' ') + "3" << 2
        << int(Stop::LongSpace) << "";
    QTest::newRow("PNG image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 0
                               << int(Stop::NotText) << "";
    QTest::newRow("NUL after numbers")
        << QByteArray("1 2 a\0b", 8) << 2 << int(Stop::NotText) << "";
    QTest::newRow("zip archive") << QByteArray("PK\x03\x04\x14\0\x06\0", 8) << 0
                                 << int(Stop::NotText) << "";
    QTest::newRow("continuation bytes only")
        << QByteArray(60, '\x80') << 0 << int(Stop::Unprintable) << "";
    // "温度" in Shift-JIS: text, but not UTF-8.
    QTest::newRow("Shift-JIS text")
        << QByteArray("1 \x89\xb7\x93\x78\r\n2") << 1 << int(Stop::Unprintable) << "";
    QTest::newRow("escape inside text")
        << QByteArray("1 a\x1b[31m") << 1 << int(Stop::Unprintable) << "";
    QTest::newRow("right-to-left override") << QByteArray("1 a\xe2\x80\xae"
                                                          "b")
                                            << 1 << int(Stop::Unprintable) << "";
    QTest::newRow("overlong UTF-8")
        << QByteArray("1 \xc0\xaf") << 1 << int(Stop::Unprintable) << "";
    QTest::newRow("broken byte-order mark")
        << QByteArray("\xEF\xBB 1 2") << 0 << int(Stop::Unprintable) << "";
}

void TestNumberStream::head() {
    QFETCH(QByteArray, file);
    QFETCH(int, read);
    QFETCH(int, stop);
    QFETCH(QString, unreadable);

    std::istringstream in(file.toStdString());
    const duva::TextResultHead head = duva::ReadTextResultHead(in, 12);
    QCOMPARE(int(head.numbers.size()), read);
    QCOMPARE(int(head.stop), stop);
    QCOMPARE(QString::fromStdString(head.unreadable), unreadable);
}

QTEST_APPLESS_MAIN(TestNumberStream)
#include "tst_number_stream.moc"
