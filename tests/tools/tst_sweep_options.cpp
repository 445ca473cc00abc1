// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sweep/sweep_options.h"

#include <QTest>

using namespace duva;

class TestSweepOptions : public QObject {
    Q_OBJECT
  private slots:
    void output_data();
    void output();
    void listIsSplitOnce();
};

namespace {
std::vector<std::string> Args(const QStringList& list) {
    std::vector<std::string> args;
    for (const QString& s : list)
        args.push_back(s.toStdString());
    return args;
}
} // namespace

// When toFile is false the path must be empty as well, so a reader of the options cannot pick up a
// stale name.
void TestSweepOptions::output_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<QString>("path");
    QTest::newRow("none") << QStringList{} << false << "";
    QTest::newRow("-o file") << QStringList{"-o", "r.csv"} << true << "r.csv";
    QTest::newRow("-o -") << QStringList{"-o", "-"} << false << "";
    // The later "-" has to undo both the flag and the path that "r.csv" had set.
    QTest::newRow("last -o wins") << QStringList{"-o", "r.csv", "-o", "-"} << false << "";
    // The argument after -o is taken as it stands, so "--end" is a file name here and does not ask
    // for a value of its own.
    QTest::newRow("file named like an option") << QStringList{"-o", "--end"} << true << "--end";
    QTest::newRow("-- at the end") << QStringList{"-o", "r.csv", "--"} << true << "r.csv";
}

void TestSweepOptions::output() {
    QFETCH(QStringList, args);
    QFETCH(bool, toFile);
    QFETCH(QString, path);
    const SweepOptions o = ParseSweepOptions(Args(args));
    QCOMPARE(o.toFile, toFile);
    QCOMPARE(QString::fromStdString(o.outputPath), path);
    QCOMPARE(o.action, SweepOptions::Action::Sweep);
}

void TestSweepOptions::listIsSplitOnce() {
    SweepOptions o = ParseSweepOptions(
        Args({"--format=csv", "--donor-density", "1e15, 2e15,3e15", "--end", "40"}));
    QCOMPARE(o.variedName, std::string("--donor-density"));
    QCOMPARE(o.SweepCount(), std::size_t(3));
    // Sweeps count from 0, so 1 is the second value. The label drops the blank after the comma,
    // while the field text checked below keeps it as " 2e15".
    QCOMPARE(o.SweepLabel(1), std::string("2e15"));
    // Each sweep's texts hold its own value, never the list.
    const FieldTexts second = o.SweepTexts(1);
    QCOMPARE(second[Field::DonorDensity], std::string(" 2e15"));
    QCOMPARE(second[Field::EndTemperature], std::string("40"));
    QVERIFY(second[Field::DonorDensity].capacity() < 100);
    QCOMPARE(o.SweepTexts(2)[Field::DonorDensity], std::string("3e15"));

    // The material varies the same way; single options still win over it.
    o = ParseSweepOptions(Args({"--format", "tsv", "--material", "si,ge", "--gap", "1.5"}));
    QVERIFY(o.VariesMaterial());
    // The field holds the material's number as text, not its name: ge, second in the list, becomes
    // "2".
    QCOMPARE(o.SweepTexts(1)[Field::MaterialIndex], std::string("2"));
    // --gap is a single value, so it replaces the material's own gap in this sweep.
    QCOMPARE(o.SweepTexts(1)[Field::GapAtZero], std::string("1.5"));
}

QTEST_APPLESS_MAIN(TestSweepOptions)
#include "tst_sweep_options.moc"
