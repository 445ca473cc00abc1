#include "numtext.h"
#include "sweep_cli.h"
#include "sweep_walk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

using namespace duva;

class TestSweepCli : public QObject {
    Q_OBJECT
  private slots:
    void dopedDefaultMatchesModel();
    void exitCodes_data();
    void exitCodes();
    void materialAppliesFirst();
    void writesFileOnlyOnSuccess();
    void statisticsOption();
};

namespace {
struct Run {
    int code;
    std::string out;
    std::string err;
};
Run Cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunSweepCli(args, out, err);
    return {code, out.str(), err.str()};
}
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0, end;
    while ((end = bytes.find("\r\n", begin)) != std::string::npos) {
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}
} // namespace

void TestSweepCli::dopedDefaultMatchesModel() {
    const Run r = Cli({"--donor-level", "39", "--donor-density", "1E16", "--acceptor-level", "45",
                       "--acceptor-density", "10000000000"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.empty());
    QVERIFY(r.out.ends_with("\r\n"));
    const auto lines = Lines(r.out);
    QCOMPARE(lines.size(), std::size_t(114));
    QCOMPARE(lines[0], std::string("39"));
    QCOMPARE(lines[7], std::string("1.170")); // the window's default text
    QCOMPARE(lines[10], std::string("1"));

    RunParameters p;
    // The window's conversions: meV and 1e-4 eV/K scaled after parsing.
    p.doping = {39 * kMilli, 1e16, 45 * kMilli, 1e10};
    p.material = {1.170, 4.73 * kAlphaUnit, 636, 0.33, 0.55, 6};
    p.sweep = {10, 1000, 10};
    SweepWalk walk(p);
    for (std::size_t i = 14; i < lines.size(); ++i) {
        const PointResult pt = *walk.next();
        QCOMPARE(lines[i], FormatGeneral(pt.temperature) + "   " + FormatGeneral(pt.fermiLevel));
    }
    QVERIFY(lines[14].starts_with("10   "));
    QVERIFY(lines.back().starts_with("1000   "));
}

void TestSweepCli::exitCodes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused: start 0") << QStringList{"--start", "0"} << 2 << "0Kは測定できません";
    QTest::newRow("refused: Mc 0") << QStringList{"--valleys", "0"} << 2 << "Mcは０ではいけません";
    QTest::newRow("not a number") << QStringList{"--gap", "abc"} << 2
                                  << "'abc' は浮動小数点数ではありません";
    QTest::newRow("arithmetic error") << QStringList{"--start", "-20"} << 3 << "-20 K";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 1 << "--colour";
    QTest::newRow("missing value") << QStringList{"--step"} << 1 << "--step";
    QTest::newRow("unknown material") << QStringList{"--material", "diamond"} << 1 << "diamond";
    QTest::newRow("unknown statistics")
        << QStringList{"--statistics", "fermi"} << 1 << "--statistics は boltzmann, fermi-dirac";
}

void TestSweepCli::exitCodes() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    std::vector<std::string> a;
    for (const QString& s : args)
        a.push_back(s.toStdString());
    const Run r = Cli(a);
    QCOMPARE(r.code, code);
    QVERIFY(r.out.empty());
    QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
}

void TestSweepCli::materialAppliesFirst() {
    const Run a = Cli({"--gap", "0.7", "--material", "ge", "--end", "100"});
    const Run b = Cli({"--material", "ge", "--gap", "0.7", "--end", "100"});
    QCOMPARE(a.code, 0);
    QCOMPARE(a.out, b.out);
    const auto lines = Lines(a.out);
    QCOMPARE(lines[4], std::string("0.22")); // Ge electron mass
    QCOMPARE(lines[7], std::string("0.7"));  // overridden gap
    QCOMPARE(lines[10], std::string("2"));   // Ge index
    QCOMPARE(lines.size(), std::size_t(14 + 10));
}

void TestSweepCli::writesFileOnlyOnSuccess() {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/r.txt").toStdString();
    QCOMPARE(Cli({"--end", "30", "-o", path}).code, 0);
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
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
    const std::string fresh = (dir.path() + "/none.txt").toStdString();
    QCOMPARE(Cli({"--start", "-20", "-o", fresh}).code, 3);
    QVERIFY(!QFile::exists(QString::fromStdString(fresh)));
    QCOMPARE(Cli({"-o", (dir.path() + "/no/such/dir/x.txt").toStdString()}).code, 4);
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
    QCOMPARE(f.size(), b.size() + 1);
    QCOMPARE(f[14], std::string("統計: フェルミ・ディラック"));
    QVERIFY(std::equal(b.begin(), b.begin() + 14, f.begin()));
    // At 300 K the two statistics part by more than a millielectronvolt:
    // F1/2 < exp, so the degenerate electrons need a higher Fermi level.
    QVERIFY(b.back().starts_with("300   ") && f.back().starts_with("300   "));
    const double eb = ParseNumber(b.back().substr(6));
    const double ef = ParseNumber(f.back().substr(6));
    QVERIFY2(ef - eb > 1e-3, (b.back() + " / " + f.back()).c_str());
}

QTEST_APPLESS_MAIN(TestSweepCli)
#include "tst_sweep_cli.moc"
