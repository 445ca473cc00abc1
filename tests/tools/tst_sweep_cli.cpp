// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numtext.h"
#include "model/statistics.h"
#include "model/sweep_walk.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_cli.h"

#include "../small_disk.h"
#include "tool_run.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <streambuf>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace duva;

// Runs the sweep command through Cli, or RunSweepCli where a test needs its own streams, and
// checks exit status, standard output, standard error and the files left behind. Status 1 is a
// command line that cannot be used, 2 an input value that is refused, 3 a calculation that fails
// and 4 an output that cannot be written. Expected numbers come from a SweepWalk over the same
// parameters, not from stored tables, so a change in the model moves both sides together while a
// change in parsing or formatting shows.
class TestSweepCli : public QObject {
    Q_OBJECT
  private slots:
    // The messages compared here are the Japanese ones.
    void initTestCase() { duva::UseToolLanguage(duva::ToolLanguage::Japanese); }
    void dopedDefaultMatchesModel();
    // Qt Test calls a slot named X_data before X and then runs X once for each row it added, so
    // the two names must stay in step.
    void exitCodes_data();
    void exitCodes();
    void materialAppliesFirst();
    void writesFileOnlyOnSuccess();
    void tableFormats_data();
    void tableFormats();
    void listRunsOneSweepPerValue();
    void commentOnlyWhenAsked();
    void failedSweepOnStandardOutput();
    void standardOutputInPieces_data();
    void standardOutputInPieces();
    void outputWritesThroughLinks();
    void outputModes();
    void outputIntoPipeAndDescriptor();
    void versionAndHelp();
    void informationThatCannotBeWritten();
    void roundTripPrecision();
    void statisticsOption();
    void degeneracyOption();
    void degenerateColumn();
    void lowTemperatureSweepRunsToTheEnd();
    void unwritableFileReadsAsInTheWindow_data();
    void unwritableFileReadsAsInTheWindow();
};

namespace {
using Run = ToolRun;
// Splits the text format, whose lines end in CR LF. Bytes after the last CR LF are dropped, so
// "a\r\nb\r\n" gives two lines with no empty third, and a csv or tsv table, which has no CR, gives
// none; those go through Split.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0, end;
    while ((end = bytes.find("\r\n", begin)) != std::string::npos) {
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}
// Keeps empty parts and the one after the last separator: "a\nb\n" gives "a", "b" and "". Callers
// that count rows therefore cut the final newline first. An empty text gives one empty part, so
// the result always has an element 0.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t begin = 0, end;
    while ((end = text.find(sep, begin)) != std::string::npos) {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}
// Reads bytes as they are, with no line-end translation, so results can be compared with what went
// to standard output. A file that cannot be opened gives a marker text, which makes a comparison
// fail with a readable value.
std::string ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}
// Uses lstat so that a symbolic link is described itself and not the file it leads to; the link
// tests depend on this. The struct starts zeroed, so a missing path gives mode 0, which is no
// link, pipe or regular file.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode;
}
// The significant digits of a number's text: "0.0012" 2, "1e+16" 1, "10" 1.
int SignificantDigits(const std::string& number) {
    std::string digits;
    // The exponent is cut off before digits are collected, since its digits say nothing about
    // precision. Without an exponent the search gives npos and the whole text is used.
    for (const char c : number.substr(0, number.find_first_of("eE")))
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    // Zeros at both ends are left out, including those before a decimal point: "28.50" gives the
    // digits 2850, first at 0 and last at 2, so 3.
    const auto first = digits.find_first_not_of('0');
    // The number is zero in some spelling, such as "0" or "0.000", and has no significant digit to
    // count.
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}
// Keeps what is written to it and the largest piece that came between two
// flushes: what the writer held before letting it go.
class PieceRecorder : public std::streambuf {
  public:
    std::string all;
    // Brought up to date only by sync(), so bytes written after the last flush are in all but not
    // measured here.
    std::size_t largest = 0;
    int flushes = 0;

  protected:
    // No buffer area is ever set up, so a character put singly comes here instead of being stored
    // by the base class. That keeps the count of pending bytes exact.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            all += traits_type::to_char_type(c);
            ++pending_;
        }
        return c;
    }
    // Returning n tells the stream that everything was taken; a smaller number would make it set
    // badbit and the command would see a failed write.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        all.append(s, std::size_t(n));
        pending_ += std::size_t(n);
        return n;
    }
    // Reached when the writer flushes its stream. The piece is measured before the counter is
    // cleared, and 0 reports success, where -1 would mark the stream as bad.
    int sync() override {
        largest = std::max(largest, pending_);
        pending_ = 0;
        ++flushes;
        return 0;
    }

  private:
    std::size_t pending_ = 0;
};
// The sweep stops after its first point: the step cannot move T = 1e17 K.
const std::vector<std::string> kStopsAfterOnePoint = {"--start", "1e17",   "--end",
                                                      "2e17",    "--step", "1"};
} // namespace

// Runs the default silicon sweep with both dopants given and compares each result line with the
// model. The densities are spelled in two ways, 1E16 and 10000000000, and both have to reach the
// model as plain numbers.
void TestSweepCli::dopedDefaultMatchesModel() {
    const Run r = Cli({"--donor-level", "39", "--donor-density", "1E16", "--acceptor-level", "45",
                       "--acceptor-density", "10000000000"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.empty());
    QVERIFY(r.out.ends_with("\r\n"));
    const auto lines = Lines(r.out);
    // Fourteen lines repeat the inputs, then come the 100 points from 10 to 1000 K by 10 K. A
    // failed QCOMPARE leaves the function, so the loop below never asks the walk for more points
    // than the sweep has.
    QCOMPARE(lines.size(), std::size_t(114));
    // The level is repeated in meV, as it was typed; only the parameters built below hold it in
    // eV.
    QCOMPARE(lines[0], std::string("39"));
    QCOMPARE(lines[7], std::string("1.170")); // the window's default text
    QCOMPARE(lines[10], std::string("1"));

    // Material and sweep are written out here although the command line names neither, so the test
    // also pins the command's defaults.
    RunParameters p;
    // The window's conversions: meV and 1e-4 eV/K scaled after parsing.
    p.doping = {39 * kMilli, 1e16, 45 * kMilli, 1e10};
    p.material = {1.170, 4.73 * kAlphaUnit, 636, 0.33, 0.55, 6};
    p.sweep = {10, 1000, 10};
    // The walk yields one point per Next(), in the order of the output lines, so both have to
    // advance together.
    SweepWalk walk(p);
    for (std::size_t i = 14; i < lines.size(); ++i) {
        const PointResult pt = *walk.Next();
        QCOMPARE(lines[i], FormatGeneral(pt.temperature) + "   " + FormatGeneral(pt.fermiLevel));
    }
    // The blanks belong to the comparison: without them "10" would also match a line that begins
    // with 100 or 1000. Both ends of the sweep are included.
    QVERIFY(lines[14].starts_with("10   "));
    QVERIFY(lines.back().starts_with("1000   "));
}

// Declared ahead because exitCodes_data() calls it, while the definition stands further down.
void AddListAndFormatRows();

void TestSweepCli::exitCodes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Input errors name the option whose value is wrong.
    QTest::newRow("refused: start 0")
        << QStringList{"--start", "0"} << 2 << "duvadovudiva-sweep: --start: 0Kは測定できません";
    QTest::newRow("refused: Mc 0") << QStringList{"--valleys", "0"} << 2
                                   << "duvadovudiva-sweep: --valleys: Mcは０ではいけません";
    // Start and step keep their defaults of 10 K, so an end of 15 K leaves a span of 5 K, less
    // than one step. The message names --step, although only --end was given.
    QTest::newRow("refused: step too large")
        << QStringList{"--end", "15"} << 2 << "duvadovudiva-sweep: --step: 変化幅が大き過ぎます";
    QTest::newRow("not a number")
        << QStringList{"--gap", "abc"} << 2
        << "duvadovudiva-sweep: --gap: 'abc' は浮動小数点数ではありません";
    // The donor density before it is valid, so the message has to name the second dopant option
    // and not simply the first one given.
    QTest::newRow("dopant not a number")
        << QStringList{"--donor-density", "1e16", "--acceptor-density", "abc"} << 2
        << "duvadovudiva-sweep: --acceptor-density: 'abc' は浮動小数点数ではありません";
    // A negative start passes the input check, which refuses 0, and fails only once the
    // calculation reaches that point. Hence status 3 and a message with the temperature in place
    // of an option name.
    QTest::newRow("arithmetic error") << QStringList{"--start", "-20"} << 3 << "-20 K";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 1 << "--colour";
    QTest::newRow("missing value") << QStringList{"--step"} << 1 << "--step";
    QTest::newRow("unknown material")
        << QStringList{"--material", "diamond"} << 1 << "--material: 'diamond' は si, ge, gaas";
    QTest::newRow("unknown statistics") << QStringList{"--statistics", "fermi"} << 1
                                        << "--statistics: 'fermi' は boltzmann, fermi-dirac";
    // A number is not enough here: 10 is refused as a precision, while 15 and round-trip are
    // accepted in roundTripPrecision().
    QTest::newRow("unknown precision")
        << QStringList{"--format", "csv", "--precision", "10"} << 1 << "--precision: '10' は";
    QTest::newRow("precision in text format")
        << QStringList{"--precision", "round-trip"} << 1 << "--precision は csv と tsv";
    QTest::newRow("empty output name") << QStringList{"-o", ""} << 1 << "-o: ファイル名が空です";
    QTest::newRow("argument") << QStringList{"sweep.csv"} << 1 << "余分な引数です: sweep.csv";
    // After "--" a word that looks like an option is an ordinary argument, so --step is reported
    // as one too many and not as an option without its value.
    QTest::newRow("argument after --")
        << QStringList{"--end", "20", "--", "--step"} << 1 << "余分な引数です: --step";
    // Adds to the table that is being filled, so it has to come after the addColumn calls above
    // and supply the same three columns.
    AddListAndFormatRows();
}

// Runs one command line per row. The message column holds only a fragment that standard error must
// contain, and the program name must come first in each case.
void TestSweepCli::exitCodes() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    std::vector<std::string> a;
    for (const QString& s : args)
        a.push_back(s.toStdString());
    const Run r = Cli(a);
    QCOMPARE(r.code, code);
    // Nothing may reach standard output in these rows. That includes the sweep which fails at its
    // very first point, in contrast to one that fails later and keeps what it had computed.
    QVERIFY(r.out.empty());
    QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
    QVERIFY2(r.err.starts_with("duvadovudiva-sweep: "), r.err.c_str());
}

// Gives the same options in two orders and expects equal bytes: the material fills in its values
// first, then single options replace them, wherever they stand on the command line.
void TestSweepCli::materialAppliesFirst() {
    const Run a = Cli({"--gap", "0.7", "--material", "ge", "--end", "100"});
    const Run b = Cli({"--material", "ge", "--gap", "0.7", "--end", "100"});
    QCOMPARE(a.code, 0);
    QCOMPARE(a.out, b.out);
    const auto lines = Lines(a.out);
    QCOMPARE(lines[4], std::string("0.22")); // Ge electron mass
    QCOMPARE(lines[7], std::string("0.7"));  // overridden gap
    QCOMPARE(lines[10], std::string("2"));   // Ge index
    // Fourteen input lines and the points 10, 20 up to 100 K.
    QCOMPARE(lines.size(), std::size_t(14 + 10));
}

// Follows one file through a good run and a failed one, then a name that did not exist before the
// failed run, and last a folder that is not there.
void TestSweepCli::writesFileOnlyOnSuccess() {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/r.txt").toStdString();
    QCOMPARE(Cli({"--end", "30", "-o", path}).code, 0);
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Fourteen input lines and the points at 10, 20 and 30 K.
    QCOMPARE(Lines(f.readAll().toStdString()).size(), std::size_t(17));
    f.close();
    // A failing run leaves the existing file as it was.
    const QByteArray before = [&] {
        f.open(QIODevice::ReadOnly);
        auto b = f.readAll();
        f.close();
        return b;
    }();
    QCOMPARE(Cli({"--start", "-20", "-o", path}).code, 3);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // A failed run must not leave an empty or partial file under a new name either.
    const std::string fresh = (dir.path() + "/none.txt").toStdString();
    QCOMPARE(Cli({"--start", "-20", "-o", fresh}).code, 3);
    QVERIFY(!QFile::exists(QString::fromStdString(fresh)));
    QCOMPARE(Cli({"-o", (dir.path() + "/no/such/dir/x.txt").toStdString()}).code, 4);
}

void TestSweepCli::tableFormats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<char>("separator");
    QTest::newRow("csv") << "csv" << ',';
    QTest::newRow("tsv") << "tsv" << '\t';
}

// Checks the table layout byte for byte: LF line ends, no byte order mark, one header and then one
// row per point, with the cells in the order of the header.
void TestSweepCli::tableFormats() {
    QFETCH(QString, format);
    QFETCH(char, separator);
    const Run r = Cli({"--format", format.toStdString(), "--material", "ge", "--donor-density",
                       "1e15", "--end", "60", "--step", "25"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.empty());
    QVERIFY(r.out.find('\r') == std::string::npos);
    QVERIFY(!r.out.starts_with("\xEF\xBB\xBF"));
    QVERIFY(r.out.ends_with("\n"));
    // The last newline is cut so that Split does not add an empty row and spoil the count.
    auto rows = Split(r.out.substr(0, r.out.size() - 1), '\n');
    QCOMPARE(rows.size(), std::size_t(1 + 3)); // 10, 35, 60 K
    std::string header = "T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate";
    std::replace(header.begin(), header.end(), ',', separator);
    QCOMPARE(rows[0], header);

    // The donor level was not given and counts as 0, and so do both acceptor values. The material
    // line holds what --material ge stands for, and has to match the command's own values to the
    // last digit.
    RunParameters p;
    p.doping = {0, 1e15, 0, 0};
    p.material = {0.7437, 4.774 * kAlphaUnit, 235, 0.22, 0.29, 4};
    p.sweep = {10, 60, 25};
    SweepWalk walk(p);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const PointResult pt = *walk.Next();
        const std::vector<std::string> expected = {
            FormatGeneral(pt.temperature), FormatGeneral(1000.0 / pt.temperature),
            FormatGeneral(pt.electrons),   FormatGeneral(pt.holes),
            FormatGeneral(pt.fermiLevel),  FormatGeneral(pt.bandGap),
            IsDegenerate(pt) ? "1" : "0"};
        QCOMPARE(Split(rows[i], separator), expected);
    }
    // Row 2 is the 35 K point: 1000 / 35 = 28.571428571428573 as a double, which 15 significant
    // digits round to 28.5714285714286.
    QCOMPARE(Split(rows[2], separator)[1], std::string("28.5714285714286")); // 15 digits
}

void TestSweepCli::listRunsOneSweepPerValue() {
    // Each value gives the rows its own run gives, prefixed by the value.
    const Run both = Cli({"--format", "csv", "--donor-density", "1e15, 1e16", "--end", "40"});
    QCOMPARE(both.code, 0);
    const Run first = Cli({"--format", "csv", "--donor-density", "1e15", "--end", "40"});
    const Run second = Cli({"--format", "csv", "--donor-density", "1e16", "--end", "40"});
    auto rowsOf = [](const std::string& out) { return Split(out.substr(0, out.size() - 1), '\n'); };
    const auto all = rowsOf(both.out), a = rowsOf(first.out), b = rowsOf(second.out);
    // Each single run has a header and four points, so 5 + 5 - 1 = 9 rows: the list is one table
    // with one header, not two tables in a row.
    QCOMPARE(all.size(), a.size() + b.size() - 1);
    QCOMPARE(all[0], "donor-density," + a[0]);
    for (std::size_t i = 1; i < a.size(); ++i)
        QCOMPARE(all[i], "1e15," + a[i]);
    // Skips the header and the first value's rows: with a.size() = 5, i = 1 reads row 5, the first
    // one of the second value. The prefix is the value as it was typed, not a formatted number.
    for (std::size_t i = 1; i < b.size(); ++i)
        QCOMPARE(all[a.size() - 1 + i], "1e16," + b[i]); // the blank is trimmed

    // The material may vary too; the other options still win over it.
    const Run m = Cli({"--format", "tsv", "--material", "si,gaas", "--gap", "1.5", "--end", "20"});
    QCOMPARE(m.code, 0);
    const auto rows = rowsOf(m.out);
    // One header and the points at 10 and 20 K for each of the two materials, so the gaas rows are
    // 3 and 4.
    QCOMPARE(rows.size(), std::size_t(5));
    QVERIFY(rows[0].starts_with("material\tT(K)\t"));
    const Run gaas = Cli({"--format", "tsv", "--material", "gaas", "--gap", "1.5", "--end", "20"});
    QCOMPARE(rows[1].substr(0, 6), std::string("si\t10\t"));
    // The material column comes on top of the row the single run gives, and --gap 1.5 holds for
    // each material in the list.
    QCOMPARE(rows[3], "gaas\t" + rowsOf(gaas.out)[1]);
    QCOMPARE(rows[4], "gaas\t" + rowsOf(gaas.out)[2]);
}

// Rows of exitCodes for the value lists and the table formats.
void AddListAndFormatRows() {
    QTest::newRow("two options vary")
        << QStringList{"--format", "csv", "--donor-density", "1e15,1e16", "--step", "5,10"} << 1
        << "一つのオプションだけ";
    QTest::newRow("list in text format")
        << QStringList{"--donor-density", "1e15,1e16"} << 1 << "text 形式では値を一つだけ";
    QTest::newRow("empty value in list")
        << QStringList{"--format", "csv", "--donor-density", "1e15,,1e16"} << 1 << "空の値";
    QTest::newRow("unknown format") << QStringList{"--format", "xlsx"} << 1 << "xlsx";
    QTest::newRow("comment in text format") << QStringList{"--comment"} << 1 << "--comment";
    QTest::newRow("comment takes no value")
        << QStringList{"--format", "csv", "--comment=x"} << 1 << "値をとりません";
    QTest::newRow("degeneracy not a choice")
        << QStringList{"--degeneracy", "books"} << 1 << "original, textbook, GD,GA";
    // Both factors have to be greater than 0, and the message names which of the pair is wrong.
    // Unlike a bad gap or temperature this counts as a usage error, status 1.
    QTest::newRow("degeneracy factor 0") << QStringList{"--degeneracy", "0,4"} << 1
                                         << "--degeneracy: GD は 0 より大きい数にしてください: '0'";
    QTest::newRow("degeneracy factor not a number")
        << QStringList{"--degeneracy=2,x"} << 1
        << "--degeneracy: GA は 0 より大きい数にしてください: 'x'";
    QTest::newRow("unknown material in list")
        << QStringList{"--format", "csv", "--material", "si,diamond"} << 1 << "diamond";
    // Every value is checked before anything is written.
    QTest::newRow("second value refused") << QStringList{"--format", "csv", "--start", "10,0"} << 2
                                          << "--start: 0Kは測定できません (--start=0)";
    QTest::newRow("second value not a number")
        << QStringList{"--format", "tsv", "--gap", "1.1,abc"} << 2
        << "--gap: 'abc' は浮動小数点数ではありません (--gap=abc)";
    // The first value, 50, makes a good sweep up to 100 K; the second equals the end and leaves no
    // span. The value appears in the message without the blank that stood before it.
    QTest::newRow("other option refused with a value")
        << QStringList{"--format", "csv", "--end", "100", "--step", "10", "--start", "50, 100"} << 2
        << "--start: 測定開始電圧と終了電圧が同じです (--start=100)";
}

void TestSweepCli::commentOnlyWhenAsked() {
    const Run plain = Cli({"--format", "csv", "--end", "20"});
    QVERIFY(plain.out.starts_with("T(K),"));
    const Run commented = Cli({"--format", "csv", "--comment", "--material", "ge", "--donor-level",
                               "12", "--end", "20", "--step", "5,10"});
    QCOMPARE(commented.code, 0);
    const auto lines = Split(commented.out, '\n');
    std::size_t i = 0;
    // Stops at the first line without '#', so i is the index of the table header and everything
    // before it is the comment.
    while (i < lines.size() && lines[i].starts_with("#"))
        ++i;
    QVERIFY(lines[0].starts_with("# duvadovudiva-sweep "));
    const std::vector<std::string> comment(lines.begin(), lines.begin() + i);
    // The gap was never given: the comment also lists the values that the material brings, so the
    // run can be repeated from it. A varied option appears with its whole list.
    for (const char* expected :
         {"# --material=ge", "# --donor-level=12", "# --gap=0.7437", "# --step=5,10"})
        QVERIFY2(std::find(comment.begin(), comment.end(), expected) != comment.end(), expected);
    QVERIFY(lines[i].starts_with("step,T(K),"));

    // A varied material names only the material values set by hand.
    const Run materials = Cli(
        {"--format", "tsv", "--comment", "--material", "si,ge", "--beta", "300", "--end", "20"});
    QCOMPARE(materials.code, 0);
    const std::string& out = materials.out;
    QVERIFY(out.find("# --material=si,ge\n") != std::string::npos);
    QVERIFY(out.find("# --beta=300\n") != std::string::npos);
    // With two materials there is no single gap to name, so it is left out. The step, which
    // belongs to the whole run, is listed even at its default.
    QVERIFY(out.find("# --gap=") == std::string::npos);
    QVERIFY(out.find("# --step=10\n") != std::string::npos);
}

void TestSweepCli::failedSweepOnStandardOutput() {
    // Doubles near 1e17 lie 16 apart, so 1e17 + 1 rounds back to 1e17 and the sweep cannot
    // advance. This gives a failure after exactly one good point without any special hook.
    auto args = kStopsAfterOnePoint;
    // Text streams as the tables do: the fourteen input lines and the one
    // point computed stay, and the exit status says the run failed.
    Run r = Cli(args);
    QCOMPARE(r.code, 3);
    const auto textLines = Lines(r.out);
    QCOMPARE(textLines.size(), std::size_t(15));
    QVERIFY(textLines[14].starts_with("1E17   "));
    QVERIFY(r.out.ends_with("\r\n"));
    QVERIFY(QString::fromStdString(r.err).contains("変化幅が小さ過ぎて"));
    // csv: the rows already computed stay.
    args.insert(args.end(), {"--format", "csv"});
    r = Cli(args);
    QCOMPARE(r.code, 3);
    const auto rows = Split(r.out, '\n');
    QCOMPARE(rows.size(), std::size_t(3)); // header, one row, the empty rest
    QVERIFY(rows[1].starts_with("1E17,"));
    QVERIFY(QString::fromStdString(r.err).contains("1E17 K で計算が止まりました"));

    // A standard output that cannot be written.
    std::ostringstream out, err;
    // With badbit set beforehand each write to the stream fails, which stands for a closed or full
    // standard output without touching the real one.
    out.setstate(std::ios::badbit);
    QCOMPARE(RunSweepCli({"--format", "csv", "--end", "20"}, out, err), 4);
    QVERIFY(QString::fromStdString(err.str()).contains("標準出力に書き込めません"));
}

void TestSweepCli::standardOutputInPieces_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("tsv") << "tsv";
}

// Every format goes to standard output as it is computed, in pieces of
// about 64 KiB, so the memory of a sweep does not grow with its length; the
// bytes are those of the -o file.
void TestSweepCli::standardOutputInPieces() {
    QFETCH(QString, format);
    const std::vector<std::string> sweep{
        "--format", format.toStdString(), "--start", "10", "--end", "30", "--step", "0.001"};
    PieceRecorder recorder;
    std::ostream out(&recorder);
    std::ostringstream err;
    QCOMPARE(RunSweepCli(sweep, out, err), 0);
    QVERIFY(err.str().empty());
    // The extra 1024 bytes leave room for the row that carries a piece past 64 KiB before it is
    // flushed.
    QVERIFY2(recorder.largest <= (1u << 16) + 1024, qPrintable(QString::number(recorder.largest)));
    // The sweep has 20001 points and has to exceed 524288 bytes. Only then does the limit above
    // show anything: a writer that held the whole result would have one piece of that size.
    QVERIFY(recorder.all.size() > 8 * (1u << 16));
    QVERIFY(recorder.flushes > 8);

    QTemporaryDir dir;
    const std::string file = dir.filePath("sweep.out").toStdString();
    auto toFile = sweep;
    toFile.insert(toFile.end(), {"-o", file});
    QCOMPARE(Cli(toFile).code, 0);
    QVERIFY(recorder.all == ReadAll(file));
}

void TestSweepCli::outputWritesThroughLinks() {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    ::mkdir((d + "/data").c_str(), 0755);
    const std::string target = d + "/data/result.csv";
    const std::string link = d + "/latest.csv";
    // The target is given relative to the folder of the link, so the command has to resolve it
    // from there and not from the current directory. The file does not exist yet and has to be
    // created at the far end.
    QCOMPARE(::symlink("data/result.csv", link.c_str()), 0); // relative, dangling
    QCOMPARE(Cli({"--format", "csv", "--end", "20", "-o", link}).code, 0);
    QVERIFY(S_ISLNK(ModeOf(link)));
    const std::string written = ReadAll(target);
    QVERIFY(written.starts_with("T(K),"));

    // A link to a link to an existing file; a failed run leaves it alone.
    const std::string link2 = d + "/again.csv";
    QCOMPARE(::symlink(link.c_str(), link2.c_str()), 0);
    auto failing = kStopsAfterOnePoint;
    // This run computes one point and then stops with status 3, so there is partial output that
    // must not replace the earlier result.
    failing.insert(failing.end(), {"--format", "csv", "-o", link2});
    QCOMPARE(Cli(failing).code, 3);
    QVERIFY(S_ISLNK(ModeOf(link2)) && S_ISLNK(ModeOf(link)));
    QCOMPARE(ReadAll(target), written);
    // The data folder holds the result and nothing else, so the failed run left no temporary file
    // beside the target.
    QCOMPARE(QDir(QString::fromStdString(d + "/data")).entryList(QDir::Files).size(), 1);
    QCOMPARE(Cli({"--end", "20", "-o", link2}).code, 0);
    QVERIFY(S_ISLNK(ModeOf(link2)) && S_ISLNK(ModeOf(link)));
    // The text format this time, with fourteen input lines and two points, which shows that the
    // old csv was replaced through both links.
    QCOMPARE(Lines(ReadAll(target)).size(), std::size_t(16));

    // A loop of links is refused.
    const std::string loop = d + "/loop";
    // The link names itself, so following it never arrives at a file.
    QCOMPARE(::symlink("loop", loop.c_str()), 0);
    const Run r = Cli({"--end", "20", "-o", loop});
    QCOMPARE(r.code, 4);
    QVERIFY(S_ISLNK(ModeOf(loop)));
}

void TestSweepCli::outputModes() {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    // The umask belongs to the whole process. It is put back before the first check, because a
    // failed QCOMPARE leaves the function and would hand 027 on to the later tests.
    const mode_t old = ::umask(027);
    const std::string fresh = d + "/fresh.txt";
    const int freshCode = Cli({"--end", "20", "-o", fresh}).code;
    // The mask drops the file type bits and keeps the permission bits alone.
    const mode_t freshMode = ModeOf(fresh) & 07777;
    ::umask(old);
    QCOMPARE(freshCode, 0);
    // A new file starts from 0666, and the umask 027 takes away group write and everything for
    // others, leaving 0640.
    QCOMPARE(freshMode, mode_t(0640));

    // An existing file keeps its mode, even one the umask would not give.
    const std::string existing = d + "/shared.txt";
    QFile f(QString::fromStdString(existing));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Set with chmod because the mode given when a file is created is cut by the umask, while
    // chmod sets it exactly.
    QCOMPARE(::chmod(existing.c_str(), 0664), 0);
    QCOMPARE(Cli({"--end", "20", "-o", existing}).code, 0);
    QCOMPARE(ModeOf(existing) & 07777, mode_t(0664));
    QCOMPARE(Lines(ReadAll(existing)).size(), std::size_t(16));

    // A folder of that name.
    const Run r = Cli({"--end", "20", "-o", d});
    QCOMPARE(r.code, 4);
    QVERIFY(QString::fromStdString(r.err).contains("フォルダ"));
}

void TestSweepCli::outputIntoPipeAndDescriptor() {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    // A named pipe is written into and stays a pipe.
    const std::string fifo = d + "/pipe";
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing waits until someone opens it for reading, so the reader needs a
    // thread of its own or the command would hang. It stops when read gives 0, once the last
    // writer has closed the pipe.
    std::thread reader([&] {
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buf[4096];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0)
            received.append(buf, std::size_t(n));
        ::close(fd);
    });
    // The status is kept and checked only after join(): a failing QCOMPARE before it would return
    // with the thread still joinable, and its destructor would end the whole program.
    const int code = Cli({"--format", "csv", "--end", "20", "-o", fifo}).code;
    reader.join();
    QCOMPARE(code, 0);
    QVERIFY(S_ISFIFO(ModeOf(fifo)));
    QCOMPARE(received, Cli({"--format", "csv", "--end", "20"}).out);
    // QDir::System is needed for a pipe to be listed at all. A count of 1 means that no temporary
    // file was left next to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 1);

    // A descriptor's name (as /dev/stdout is) writes on at the descriptor's
    // offset: what went there before stays.
    const std::string log = d + "/log.txt";
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "before\n", 7), ssize_t(7));
    const Run r = Cli({"--format", "tsv", "--end", "20", "-o", "/dev/fd/" + std::to_string(fd)});
    // Lands behind the table only if the table moved this descriptor's own offset. Had the file
    // been opened anew with an offset of its own, this one would still be at 7 and these bytes
    // would overwrite the start of the table.
    QCOMPARE(::write(fd, "after\n", 6), ssize_t(6));
    ::close(fd);
    QCOMPARE(r.code, 0);
    QCOMPARE(ReadAll(log), "before\n" + Cli({"--format", "tsv", "--end", "20"}).out + "after\n");
    QVERIFY(S_ISREG(ModeOf(log)));
}

void TestSweepCli::versionAndHelp() {
    const Run v = Cli({"--version"});
    QCOMPARE(v.code, 0);
    QVERIFY2(QRegularExpression("^duvadovudiva-sweep \\d+\\.\\d+\\.\\d+\\n$")
                 .match(QString::fromStdString(v.out))
                 .hasMatch(),
             v.out.c_str());

    // Every option's description starts in the same terminal column, the
    // full-width characters of the option's argument counting two.
    const Run h = Cli({"--help"});
    QCOMPARE(h.code, 0);
    QSet<int> columns;
    int options = 0;
    for (const QString& line : QString::fromStdString(h.out).split('\n')) {
        if (!line.startsWith("  -"))
            continue;
        ++options;
        // Matches the indent, the option, at most one more word after a single blank, and then at
        // least two blanks. The match ends where the description begins, so its width is the
        // column that is sought.
        const QRegularExpressionMatch m = QRegularExpression("^  \\S+( \\S+)?  +").match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        int width = 0;
        for (const QChar c : m.captured(0))
            width += c.unicode() >= 0x1100 ? 2 : 1;
        columns.insert(width);
    }
    // Guards the comparison below: a handful of matching lines would line up easily and prove
    // little about the help text.
    QVERIFY(options > 10);
    QCOMPARE(columns.size(), 1);
    QVERIFY(h.out.find("\n  -h, --help ") != std::string::npos);
    QCOMPARE(Cli({"-h"}).out, h.out);

    // Every line fits an 80-column terminal, counting every character that
    // is not ASCII (the Japanese ones, and α, β, which some terminals draw
    // wide) as two columns.
    for (const std::string& line : Split(h.out, '\n')) {
        int width = 0;
        for (const QChar c : QString::fromStdString(line))
            width += c.unicode() < 0x80 ? 1 : 2;
        QVERIFY2(width <= 80, line.c_str());
    }
}

void TestSweepCli::informationThatCannotBeWritten() {
    for (const char* option : {"--help", "--version"}) {
        std::ostringstream out, err;
        out.setstate(std::ios::badbit);
        QCOMPARE(RunSweepCli({option}, out, err), 4);
        QCOMPARE(err.str(), std::string("duvadovudiva-sweep: 標準出力に書き込めません\n"));
    }
}

void TestSweepCli::roundTripPrecision() {
    const std::vector<std::string> sweep = {"--format", "csv", "--material", "ge",
                                            "--end",    "60",  "--step",     "25"};
    // Puts the shared sweep first and the extra options after it, so each case differs only in
    // what it adds.
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), sweep.begin(), sweep.end());
        return Cli(extra);
    };
    // The default is the report's 15 digits, whether named or not.
    QCOMPARE(with({"--precision", "15"}).out, Cli(sweep).out);

    const Run r = with({"--precision", "round-trip", "--donor-density", "1e15,2e15"});
    QCOMPARE(r.code, 0);
    const auto rows = Split(r.out.substr(0, r.out.size() - 1), '\n');
    QCOMPARE(rows[0], std::string("donor-density,T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),"
                                  "Eg(eV),degenerate"));
    // One header, then for each of the two densities the points at 10, 35 and 60 K.
    QCOMPARE(rows.size(), std::size_t(1 + 2 * 3));
    for (std::size_t sweepIndex = 0; sweepIndex < 2; ++sweepIndex) {
        RunParameters p;
        p.doping = {0, sweepIndex == 0 ? 1e15 : 2e15, 0, 0};
        p.material = {0.7437, 4.774 * kAlphaUnit, 235, 0.22, 0.29, 4};
        p.sweep = {10, 60, 25};
        SweepWalk walk(p);
        for (std::size_t i = 0; i < 3; ++i) {
            const PointResult pt = *walk.Next();
            // Row 0 is the header and each sweep takes three rows, so the second sweep begins at
            // row 1 + 3 * 1 = 4.
            const auto cells = Split(rows[1 + 3 * sweepIndex + i], ',');
            QCOMPARE(cells.size(), std::size_t(8));
            QCOMPARE(cells[0], std::string(sweepIndex == 0 ? "1e15" : "2e15")); // as given
            const double expected[] = {pt.temperature, 1000.0 / pt.temperature, pt.electrons,
                                       pt.holes,       pt.fermiLevel,           pt.bandGap};
            for (std::size_t c = 0; c < std::size(expected); ++c) {
                // Reads back to the very same double, and one significant
                // digit fewer would not.
                const std::string& cell = cells[1 + c];
                QCOMPARE(std::strtod(cell.c_str(), nullptr), expected[c]);
                const int digits = SignificantDigits(cell);
                // A single digit cannot be shortened, and digits - 2 would be -1, which printf
                // treats as no precision at all and so writes six places.
                if (digits > 1) {
                    char shorter[40];
                    // %e writes one digit before the point, so a precision of digits - 2 gives
                    // digits - 1 in all. For 28.571428571428573 with 17 digits this is 15 places,
                    // 2.857142857142857e+01, one digit short.
                    std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, expected[c]);
                    QVERIFY2(std::strtod(shorter, nullptr) != expected[c], cell.c_str());
                }
            }
            QCOMPARE(cells[7], std::string(IsDegenerate(pt) ? "1" : "0"));
        }
    }
    // Values that 15 digits would round.
    QCOMPARE(Split(rows[2], ',')[2], std::string("28.571428571428573"));
    QCOMPARE(Split(rows[1], ',')[1], std::string("10"));

    // A commented table says how its numbers were written.
    const Run commented = with({"--precision=round-trip", "--comment"});
    QVERIFY(commented.out.find("\n# --precision=round-trip\n") != std::string::npos);
}

void TestSweepCli::statisticsOption() {
    const std::vector<std::string> heavy{"--donor-level", "45",    "--donor-density",
                                         "1E19",          "--end", "300"};
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), heavy.begin(), heavy.end());
        return Cli(extra);
    };
    const Run plain = with({});
    const Run boltzmann = with({"--statistics", "boltzmann"});
    const Run fd = with({"--statistics=fermi-dirac"});
    QCOMPARE(boltzmann.code, 0);
    QCOMPARE(boltzmann.out, plain.out);
    QCOMPARE(fd.code, 0);
    const auto b = Lines(plain.out);
    const auto f = Lines(fd.out);
    // The Fermi-Dirac run has one line more, at index 14 between the input lines and the first
    // point. The default statistics are not named, so output without the option keeps its form.
    QCOMPARE(f.size(), b.size() + 1);
    QCOMPARE(f[14], std::string("統計: フェルミ・ディラック"));
    QVERIFY(std::equal(b.begin(), b.begin() + 14, f.begin()));
    // At 300 K the two statistics part by more than a millielectronvolt:
    // F1/2 < exp, so the degenerate electrons need a higher Fermi level.
    QVERIFY(b.back().starts_with("300   ") && f.back().starts_with("300   "));
    // Skips "300   ", three digits and three blanks, to reach the Fermi level in eV.
    const double eb = ParseNumber(b.back().substr(6));
    const double ef = ParseNumber(f.back().substr(6));
    QVERIFY2(ef - eb > 1e-3, (b.back() + " / " + f.back()).c_str());
}

// --degeneracy: the original factors change no byte; others are named in the
// text head and the comment, move the Fermi level and the Nd+ column.
void TestSweepCli::degeneracyOption() {
    const std::vector<std::string> donors{"--donor-level", "45", "--donor-density", "1E15",
                                          "--start",       "30", "--end",           "60"};
    // Puts the donor options before the extra ones; tableWith() below adds the table options and
    // then passes through here, so both kinds of run share the same sweep.
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), donors.begin(), donors.end());
        return Cli(extra);
    };
    const Run plain = with({});
    QCOMPARE(with({"--degeneracy", "original"}).out, plain.out);
    // The original factors are 0.5 and 4, and typing them as numbers must count as the default,
    // with no extra line in the head.
    QCOMPARE(with({"--degeneracy", "0.5,4"}).out, plain.out);
    const Run textbook = with({"--degeneracy", "textbook"});
    QCOMPARE(textbook.code, 0);
    const auto p = Lines(plain.out);
    const auto t = Lines(textbook.out);
    QCOMPARE(t.size(), p.size() + 1);
    QVERIFY(std::equal(p.begin(), p.begin() + 14, t.begin()));
    QCOMPARE(t[14], std::string("縮退因子: g_D = 2, g_A = 4"));
    // The extra head line shifts the points by one, so t[15] and p[14] are both the 30 K point.
    QVERIFY(t[15] != p[14]);
    QCOMPARE(with({"--degeneracy", "2,4"}).out, textbook.out);

    const std::vector<std::string> table{"--format", "csv", "--comment", "--columns", "aids"};
    auto tableWith = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), table.begin(), table.end());
        return with(extra);
    };
    const Run plainTable = tableWith({});
    QCOMPARE(tableWith({"--degeneracy=original"}).out, plainTable.out);
    QVERIFY(plainTable.out.find("# --degeneracy") == std::string::npos);
    // A pair that matches neither name is written in the comment as numbers, while the named
    // choice below keeps its name.
    const Run typed = tableWith({"--degeneracy", "2.5,4"});
    QCOMPARE(typed.code, 0);
    QVERIFY(typed.out.find("# --degeneracy=2.5,4\n") != std::string::npos);
    QVERIFY(tableWith({"--degeneracy", "textbook"}).out.find("# --degeneracy=textbook\n") !=
            std::string::npos);
    const auto plainRows = Split(plainTable.out.substr(0, plainTable.out.size() - 1), '\n');
    const auto typedRows = Split(typed.out.substr(0, typed.out.size() - 1), '\n');
    // The one additional line is the --degeneracy comment; the number of data rows is the same, so
    // the last rows of both tables belong to the same temperature.
    QCOMPARE(typedRows.size(), plainRows.size() + 1);
    QVERIFY(typedRows.back() != plainRows.back());
}

// A file that cannot be written gives the reason the window's save gives for
// the same failure, and leaves the old file and no temporary file.
void TestSweepCli::unwritableFileReadsAsInTheWindow_data() {
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("reason");
    const QString full = "書き込みに失敗しました。ディスクがいっぱいの可能性があります";
    QTest::newRow("full disk, short result") << "full" << QStringList{"--end", "20"} << full;
    // Past the 64 KiB the file is written in, a row's write fails.
    QTest::newRow("full disk, long result")
        << "full" << QStringList{"--step", "0.1", "--end", "1000"} << full;
    QTest::newRow("read-only disk") << "read-only" << QStringList{"--end", "20"}
                                    << "保存先のフォルダは読み取り専用のファイルシステムにあります";
    QTest::newRow("no such folder")
        << "none" << QStringList{"--end", "20"} << "保存先のフォルダがありません";
}

void TestSweepCli::unwritableFileReadsAsInTheWindow() {
    QFETCH(QString, disk);
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    SmallDisk small;
    if (small.SkipReason())
        QSKIP(small.SkipReason());
    const QByteArray old("old result\r\n");
    // The old file has to be in place before the disk is filled or made read-only, since neither
    // state would let it be written afterwards.
    QVERIFY(small.Put("old.txt", old));
    if (disk == "full")
        QVERIFY(small.Fill());
    if (disk == "read-only")
        QVERIFY(small.MakeReadOnly());
    // For the missing folder only the path changes: the old file stays at the top of the disk,
    // where the last two checks still look for it.
    const QString target = small.FilePath(disk == "none" ? "missing/old.txt" : "old.txt");

    std::vector<std::string> cli{"-o", target.toStdString()};
    for (const QString& a : args)
        cli.push_back(a.toStdString());
    const Run r = Cli(cli);
    QCOMPARE(r.code, 4);
    // Compares the whole message, so it also shows that the failure is reported once, with the
    // path as it was given.
    QCOMPARE(QString::fromStdString(r.err),
             "duvadovudiva-sweep: '" + target + "' に書き込めません: " + reason + "\n");
    QCOMPARE(small.Read("old.txt"), old);
    QCOMPARE(small.Entries(), QStringList{"old.txt"});
}

// Supplies main() without creating an application object. The two slots defined below it still
// run, as they are found through the class's meta-object and not by their place in the source.
QTEST_APPLESS_MAIN(TestSweepCli)
void TestSweepCli::degenerateColumn() {
    // Heavily doped silicon is degenerate at room temperature; lightly doped
    // silicon never comes within 3 kT of a band edge over the default sweep.
    const Run heavy = Cli({"--format", "csv", "--donor-level", "45", "--donor-density", "1E19",
                           "--start", "290", "--end", "300"});
    QCOMPARE(heavy.code, 0);
    auto rows = Split(heavy.out.substr(0, heavy.out.size() - 1), '\n');
    // The default step of 10 K gives the points 290 and 300 K below the header.
    QCOMPARE(rows.size(), std::size_t(3));
    QVERIFY(rows[0].ends_with(",degenerate"));
    QVERIFY2(rows[1].ends_with(",1") && rows[2].ends_with(",1"), rows[2].c_str());

    const Run light = Cli({"--format", "tsv", "--donor-density", "1E15", "--step", "50"});
    QCOMPARE(light.code, 0);
    rows = Split(light.out.substr(0, light.out.size() - 1), '\n');
    // Starts at 1 to pass over the header, whose last cell is the column's name.
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY2(rows[i].ends_with("\t0"), rows[i].c_str());
}

// GaAs with a 5.8 meV donor from 10 K by 1 K once stopped at 11 K with an
// overflow of a trial level; it now runs to 300 K with finite values.
void TestSweepCli::lowTemperatureSweepRunsToTheEnd() {
    const Run r = Cli({"--format", "csv", "--material", "gaas", "--donor-level", "5.8",
                       "--donor-density", "1e16", "--start", "10", "--end", "300", "--step", "1"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.empty());
    const auto rows = Split(r.out.substr(0, r.out.size() - 1), '\n');
    // From 10 to 300 K by 1 K there are 291 points with both ends included, so a sweep that
    // stopped early would show here as well as in the status.
    QCOMPARE(rows.size(), std::size_t(1 + 291));
    QVERIFY(rows[1].starts_with("10,") && rows.back().starts_with("300,"));
    QVERIFY(r.out.find("INF") == std::string::npos && r.out.find("NAN") == std::string::npos);
}

#include "tst_sweep_cli.moc"
