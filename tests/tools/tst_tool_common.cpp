// SPDX-License-Identifier: GPL-3.0-or-later
// What the batch tools share: the reading of options and the layout of
// --help.
#include "tools/common/help_text.h"
#include "tools/common/option_reading.h"

#include <QTest>

#include <string>
#include <vector>

using namespace duva;

// Lets QVariant carry std::string, which addColumn and QFETCH need for the tables below. It has to
// stand at global scope before the first use.
Q_DECLARE_METATYPE(std::string)

class TestToolCommon : public QObject {
    Q_OBJECT
  private slots:
    void displayWidth_data();
    void displayWidth();
    void helpEntry_data();
    void helpEntry();
    void optionArgument_data();
    void optionArgument();
    void valueTakenFromTheNextArgument();
    void listKeepsEveryPart();
};

// Widths are terminal columns, not bytes or characters: the five katakana of the second row take
// 15 bytes in UTF-8 but 10 columns.
void TestToolCommon::displayWidth_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("ASCII") << std::string("--fit NAME") << 10;
    QTest::newRow("katakana") << std::string("パラメータ") << 10;
    // 2 for the kanji, 1 for the blank and 7 for "(cm^-3)" make 10.
    QTest::newRow("kanji and ASCII") << std::string("値 (cm^-3)") << 10;
    QTest::newRow("Greek and superscript are narrow") << std::string("χ²") << 2;
    QTest::newRow("half-width katakana is narrow") << std::string("ｱｲ") << 2;
    QTest::newRow("full-width letters") << std::string("ＡＢ") << 4;
    QTest::newRow("Hangul") << std::string("한") << 2;
    // Lies beyond U+FFFF, so a decoder that stops at three-byte sequences would get this width
    // wrong.
    QTest::newRow("CJK extension B (four bytes)") << std::string("𠀋") << 2;
}

void TestToolCommon::displayWidth() {
    QFETCH(std::string, text);
    QFETCH(int, width);
    QCOMPARE(int(DisplayWidth(text)), width);
}

// An entry is two blanks, the option, and blanks up to column 26, where the description starts.
// Further lines of the description are indented by the same 26.
void TestToolCommon::helpEntry_data() {
    QTest::addColumn<std::string>("left");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("entry");
    const auto blanks = [](int n) { return std::string(std::size_t(n), ' '); };
    // 2 + 21 + 3 = 26.
    QTest::newRow("short option") << std::string("--format text|csv|tsv")
                                  << std::string("the format written")
                                  << "  --format text|csv|tsv" + blanks(3) + "the format written\n";
    QTest::newRow("description of two lines")
        << std::string("-o FILE") << std::string("where\nit goes")
        << "  -o FILE" + blanks(17) + "where\n" + blanks(26) + "it goes\n";
    // 2 + 24 already fills the 26 columns and leaves no blank before the description, which
    // therefore moves to the next line.
    QTest::newRow("option reaching the column")
        << std::string(24, 'x') << std::string("text")
        << "  " + std::string(24, 'x') + "\n" + blanks(26) + "text\n";
    // "-o " is 3 wide and the four katakana 8, so 2 + 11 + 13 = 26. Counting characters would give
    // 2 + 7 and shift the description.
    QTest::newRow("Japanese counts two a character")
        << std::string("-o ファイル") << std::string("出力先")
        << "  -o ファイル" + blanks(13) + "出力先\n";
}

void TestToolCommon::helpEntry() {
    QFETCH(std::string, left);
    QFETCH(std::string, text);
    QFETCH(std::string, entry);
    QCOMPARE(HelpEntry(left, text), entry);
}

void TestToolCommon::optionArgument_data() {
    QTest::addColumn<std::string>("arg");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("value");
    QTest::addColumn<bool>("hasValue");
    QTest::newRow("name alone") << std::string("--material") << std::string("--material")
                                << std::string() << false;
    QTest::newRow("name=value") << std::string("--material=ge") << std::string("--material")
                                << std::string("ge") << true;
    // The value is empty just as for a name alone. hasValue tells the two apart, so that
    // "--curve=" does not go on to take the next argument.
    QTest::newRow("empty value") << std::string("--curve=") << std::string("--curve")
                                 << std::string() << true;
    // The cut is made at the first "=", and what follows may contain more of them.
    QTest::newRow("second = is the value's")
        << std::string("--a=b=c") << std::string("--a") << std::string("b=c") << true;
    QTest::newRow("short option is never split")
        << std::string("-o=x") << std::string("-o=x") << std::string() << false;
}

void TestToolCommon::optionArgument() {
    QFETCH(std::string, arg);
    QFETCH(std::string, name);
    QFETCH(std::string, value);
    QFETCH(bool, hasValue);
    const OptionArgument option = SplitOptionArgument(arg);
    QCOMPARE(option.name, name);
    QCOMPARE(option.value, value);
    QCOMPARE(option.hasValue, hasValue);
}

void TestToolCommon::valueTakenFromTheNextArgument() {
    const std::vector<std::string> args{"--material", "ge", "--format"};
    std::size_t i = 0;
    OptionArgument material = SplitOptionArgument(args[i]);
    // i moves from 0 to 1, the place of the value taken. A loop that then adds one goes on to
    // "--format" and does not read "ge" as an option.
    TakeOptionValue(args, i, material);
    QCOMPARE(material.value, std::string("ge"));
    QCOMPARE(i, std::size_t(1));

    // A value after "=" stays, and the next argument is not taken.
    OptionArgument given = SplitOptionArgument("--format=csv");
    TakeOptionValue(args, i, given);
    QCOMPARE(given.value, std::string("csv"));
    QCOMPARE(i, std::size_t(1));

    // Nothing follows: a usage error naming the option.
    i = 2;
    OptionArgument last = SplitOptionArgument(args[i]);
    try {
        TakeOptionValue(args, i, last);
        // Reached if nothing was thrown. Without it a missing error would let the test pass
        // unnoticed.
        QFAIL("no error");
    } catch (const ToolError& e) {
        QCOMPARE(e.Exit(), kExitUsage);
        // The English wording is expected here, and this program does not call UseToolLanguage.
        QCOMPARE(std::string(e.what()), std::string("--format needs a value"));
    }
}

void TestToolCommon::listKeepsEveryPart() {
    // Blanks are kept, so trimming is left to whoever uses the parts.
    QCOMPARE(SplitList("1, 2"), (std::vector<std::string>{"1", " 2"}));
    // An empty list is one empty part, not zero parts.
    QCOMPARE(SplitList(""), (std::vector<std::string>{""}));
    // Two commas make three parts. Keeping the empty ones lets a caller notice a stray comma.
    QCOMPARE(SplitList("a,,"), (std::vector<std::string>{"a", "", ""}));
}

QTEST_APPLESS_MAIN(TestToolCommon)
#include "tst_tool_common.moc"
