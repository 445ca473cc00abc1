// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/carrier_model.h"
#include "model/exact_neutrality.h"
#include "model/teaching_aids.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_cli.h"

#include "tool_run.h"

#include <QTest>
#include <cmath>
#include <sstream>

using namespace duva;

namespace {

using Run = ToolRun;

// Cuts text at each sep and keeps empty parts, so n separators give n + 1 parts: "a,,b" with ','
// becomes "a", "", "b". The tests count cells and pick them by index, which would go wrong if an
// empty cell were dropped.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t begin = 0, end;
    while ((end = text.find(sep, begin)) != std::string::npos) {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    // The tail after the last separator is kept even when it is empty, so an empty text gives one
    // empty part and a text ending in '\n' gives an empty last line, which Rows then drops.
    parts.push_back(text.substr(begin));
    return parts;
}

// Leaves out blank lines and '#' comment lines. Index 0 of the result is therefore the header and
// index 1 the first temperature, with or without --comment.
std::vector<std::string> Rows(const std::string& out) {
    std::vector<std::string> rows;
    // The vector returned by Split lives until the loop ends, so its lines can be moved out
    // instead of copied.
    for (std::string& line : Split(out, '\n'))
        if (!line.empty() && line[0] != '#')
            rows.push_back(std::move(line));
    return rows;
}

// Names no --format, so each test that starts from this list adds its own.
const std::vector<std::string> kGe = {"--material",         "ge",   "--acceptor-level", "11",
                                      "--acceptor-density", "1e15", "--step",           "50"};

// Works on its own copy of args, so the base list can be reused for the next run. The extra
// options go after the base ones.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

} // namespace

// Each test runs the tool through Cli and judges the exit code and the texts in out and err. Qt
// Test calls initTestCase before the others, so the language set there holds for the messages
// WrongUse compares.
class TstSweepColumns : public QObject {
    Q_OBJECT

  private slots:
    // The messages compared here are the Japanese ones.
    void initTestCase() { duva::UseToolLanguage(duva::ToolLanguage::Japanese); }
    // The extra columns come after the run's own, whose cells stay as they
    // were; the table without --columns is unchanged by the option's existence.
    void ExtraColumnsOnlyAppend() {
        for (const char* format : {"csv", "tsv"}) {
            // The first letter decides: "csv" is read with a comma, "tsv" with a tab.
            const char sep = format[0] == 'c' ? ',' : '\t';
            const Run plain = Cli(With(kGe, {"--format", format}));
            const Run both = Cli(With(kGe, {"--format", format, "--columns", "transport,aids"}));
            QCOMPARE(plain.code, 0);
            QCOMPARE(both.code, 0);
            const auto a = Rows(plain.out), b = Rows(both.out);
            // Must hold before the loop, which uses an index of a to read b. A failed QCOMPARE
            // leaves the test function at once.
            QCOMPARE(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                // The separator is part of the prefix looked for. Without it a last cell "1" that
                // had turned into "12" would still pass. Row 0 is included, so the header is held
                // to the same rule.
                QVERIFY2(b[i].starts_with(a[i] + sep), b[i].c_str());
                // 7 columns of the run itself, 7 for aids and 5 for transport make 19 cells.
                QCOMPARE(Split(b[i], sep).size(), std::size_t(7 + 7 + 5));
            }
            // The option said "transport,aids", yet the aids columns from Ec to Na- come first:
            // the order of the groups is fixed and does not follow the list.
            QVERIFY(b[0].ends_with(std::string("degenerate") + sep + "Ec(eV)" + sep + "Ed(eV)" +
                                   sep + "Ea(eV)" + sep + "Ei(eV)" + sep + "ni(cm^-3)" + sep +
                                   "Nd+(cm^-3)" + sep + "Na-(cm^-3)" + sep + "mu_n(cm^2/Vs)" + sep +
                                   "mu_p(cm^2/Vs)" + sep + "sigma(S/cm)" + sep + "rho(Ohm cm)" +
                                   sep + "R_H(cm^3/C)"));
        }
        // With aids left out, the transport columns move up to stand directly after "degenerate",
        // with no empty cells in between.
        const Run transport = Cli(With(kGe, {"--format", "csv", "--columns", "transport"}));
        QVERIFY(Rows(transport.out)[0].ends_with(",degenerate,mu_n(cm^2/Vs),mu_p(cm^2/Vs),"
                                                 "sigma(S/cm),rho(Ohm cm),R_H(cm^3/C)"));
    }

    // Ec is the gap column, Ea the acceptor level, Nd+ zero without donors,
    // Na- at most Na, ni that of the band state.
    void AidColumnsHoldTheTeachingAids() {
        // The cells are read back with stod and compared with numbers computed here. QCOMPARE
        // allows doubles to differ by about one part in 1e12, so digits lost in printing could
        // fail the test.
        const Run r =
            Cli(With(kGe, {"--format", "csv", "--columns", "aids", "--precision", "round-trip"}));
        QCOMPARE(r.code, 0);
        const auto rows = Rows(r.out);
        // Starts at 1 because row 0 is the header.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto cells = Split(rows[i], ',');
            // The run's own cells are 0 to 6, so aids takes 7 to 13: Ec, Ed, Ea, Ei, ni, Nd+, Na-.
            // This compares text, so Ec must have the same digits as the gap in cell 5.
            QCOMPARE(cells[7], cells[5]);
            // The option is given in meV and the column is in eV: 11 / 1000 = 0.011.
            QCOMPARE(std::stod(cells[9]), 0.011);
            // Against 0.0 QCOMPARE's relative tolerance shrinks to nothing, so the cell must be
            // exactly zero.
            QCOMPARE(std::stod(cells[12]), 0.0);
            QVERIFY(std::stod(cells[13]) > 0 && std::stod(cells[13]) <= 1e15);
            // Has to agree with what the tool uses for --material ge, since ni is worked out from
            // these values and compared with the printed cell.
            const MaterialParameters ge{0.7437, 4.774e-4, 235, 0.22, 0.29, 4};
            // Cell 0 is the temperature, so the band state is evaluated at the very value the row
            // shows.
            const BandState band = EvaluateBandState(std::stod(cells[0]), ge);
            QCOMPARE(std::stod(cells[11]), IntrinsicDensity(band));
        }
    }

    // Ge, Na = 1e15 at 10 meV from 20 K: the walk stops short at 20 K.
    // --columns check adds the balance after the other groups; with --finish
    // exact that point takes the exact solve and every other row stays.
    void CheckColumnAndExactFinish() {
        const std::vector<std::string> ge = {
            "--material",  "ge",        "--acceptor-level", "10", "--acceptor-density", "1e15",
            "--start",     "20",        "--step",           "10", "--format",           "csv",
            "--precision", "round-trip"};
        const Run plain = Cli(ge);
        const Run walked = Cli(With(ge, {"--columns", "check"}));
        // check is named first here, but its balance column is still expected last.
        const Run all = Cli(With(ge, {"--columns", "check,transport,aids"}));
        const Run exact = Cli(With(ge, {"--columns", "check", "--finish", "exact"}));
        for (const Run* r : {&plain, &walked, &all, &exact})
            QCOMPARE(r->code, 0);
        const auto p = Rows(plain.out), w = Rows(walked.out), x = Rows(exact.out);
        QCOMPARE(w[0], p[0] + ",balance");
        QVERIFY(Rows(all.out)[0].ends_with(",R_H(cm^3/C),balance"));
        // The exact finish may change cells but not the number of rows, because x is read below
        // with the index of w.
        QCOMPARE(w.size(), x.size());
        int finished = 0;
        for (std::size_t i = 1; i < w.size(); ++i) {
            QVERIFY(w[i].starts_with(p[i] + ","));
            const double balance = std::stod(Split(w[i], ',').back());
            // A balance within 1e-6 means the walk had already converged there. The exact run must
            // then repeat that row character for character, and nothing more is checked for it.
            if (std::fabs(balance) <= 1e-6) {
                QCOMPARE(x[i], w[i]);
                continue;
            }
            // Reached for rows where the walk stopped short. The exact row must now balance, and
            // its holes must match a solve made directly here.
            ++finished;
            const auto cells = Split(x[i], ',');
            QVERIFY(std::fabs(std::stod(cells.back())) <= 1e-6);
            const MaterialParameters geMaterial{0.7437, 4.774e-4, 235, 0.22, 0.29, 4};
            // The last two numbers restate the options: the acceptor level of 10 meV as 0.010 eV,
            // and the density 1e15.
            const ExactPoint e = SolveNeutralityExact(Statistics::Boltzmann, std::stod(cells[0]),
                                                      geMaterial, {0, 0, 0.010, 1e15});
            // The solver gives the logarithm of the hole density, hence exp. Dividing and
            // subtracting 1 makes the limit relative, as an absolute one would mean little for
            // densities that change by orders of magnitude.
            QVERIFY(std::fabs(std::stod(cells[3]) / std::exp(e.logHoles) - 1) < 1e-6);
        }
        // If the walk converged in every row, the checks after the counter would be skipped and
        // the test would prove nothing.
        QVERIFY(finished >= 1);
        // Row 1 is the 20 K point. A balance that starts with -0.1 is far outside 1e-6, so this
        // row is one of those counted above.
        QVERIFY(Split(w[1], ',').back().starts_with("-0.1"));

        // The settings name both options; without them the comment is as it was.
        const Run comment = Cli(With(ge, {"--comment", "--columns", "check", "--finish=exact"}));
        // Both options appear as --name=value, though --columns was given here with a space and
        // --finish with an equals sign.
        QVERIFY(comment.out.find("# --columns=check\n") != std::string::npos);
        QVERIFY(comment.out.find("# --finish=exact\n") != std::string::npos);
        const Run walkComment = Cli(With(ge, {"--comment", "--finish", "walk"}));
        // walk is the default, so naming it must leave the whole output as it was, comment lines
        // included.
        QCOMPARE(walkComment.out, Cli(With(ge, {"--comment"})).out);
        QVERIFY(walkComment.out.find("--finish") == std::string::npos);
        // The text format takes the finish too: the 20 K line changes.
        const Run text = Cli({"--material", "ge", "--acceptor-level", "10", "--acceptor-density",
                              "1e15", "--start", "20", "--end", "30", "--finish", "exact"});
        const Run textWalked = Cli({"--material", "ge", "--acceptor-level", "10",
                                    "--acceptor-density", "1e15", "--start", "20", "--end", "30"});
        QCOMPARE(text.code, 0);
        QVERIFY(text.out != textWalked.out);
        // The texts differ but have the same number of lines, so the finish replaces values and
        // adds no line.
        QCOMPARE(Split(text.out, '\n').size(), Split(textWalked.out, '\n').size());
    }

    // In these rows code 1 goes with a wrong command line: an unknown name, a missing value, or
    // options that do not fit together. Code 2 goes with a value that is no number, is out of
    // range, or does not suit the material.
    void WrongUse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The expected text stops after transport although check is a group too. The message is
        // searched for this piece, so more names may follow it.
        QTest::newRow("unknown group") << QStringList{"--format", "csv", "--columns", "aids,x"} << 1
                                       << "--columns: 'x' は aids, transport";
        QTest::newRow("unknown finish")
            << QStringList{"--finish", "brent"} << 1 << "--finish: 'brent' は walk, exact";
        // No --format is given, so this is the default text format being refused.
        QTest::newRow("text format")
            << QStringList{"--columns", "aids"} << 1 << "--columns は csv と tsv でだけ使えます";
        QTest::newRow("without transport")
            << QStringList{"--format", "csv", "--columns", "aids", "--hall-factor", "2"} << 1
            << "--hall-factor は --columns transport と一緒に使います";
        QTest::newRow("missing value") << QStringList{"--format", "csv", "--permittivity"} << 1
                                       << "--permittivity には値が必要です";
        QTest::newRow("not a number")
            << QStringList{"--format", "csv", "--columns", "transport", "--permittivity", "x"} << 2
            << "--permittivity: 'x' は浮動小数点数ではありません";
        QTest::newRow("zero mass") << QStringList{"--format", "csv", "--columns", "transport",
                                                  "--hole-conductivity-mass=0"}
                                   << 2 << "--hole-conductivity-mass: 正孔の伝導有効質量は０";
        // "-1" is taken as the value of --hall-factor although it starts with a dash. The factor
        // is wrong for both materials, and the message names si, the first of the list.
        QTest::newRow("varied material names the sweep")
            << QStringList{"--format",   "csv",   "--columns",     "transport",
                           "--material", "si,ge", "--hall-factor", "-1"}
            << 2 << "ホール因子は０より大きくしてください (--material=si)";
        QTest::newRow("unknown mobility")
            << QStringList{"--format", "csv", "--columns", "transport", "--mobility", "arora"} << 1
            << "--mobility: 'arora' は conwell-weisskopf, masetti, masetti-arsenic";
        QTest::newRow("mobility without transport")
            << QStringList{"--format", "csv", "--mobility", "masetti"} << 1
            << "--mobility は --columns transport と一緒に使います";
        QTest::newRow("Masetti for Ge")
            << QStringList{"--format",   "csv", "--columns",  "transport",
                           "--material", "ge",  "--mobility", "masetti"}
            << 2 << "--mobility: Masetti の移動度はシリコン (材料 1) にだけ使えます";
        // si is accepted, so the error belongs to gaas, the second material. WrongUse also wants
        // an empty output, which means the tool finds this before it writes rows for si.
        QTest::newRow("Masetti for the second material")
            << QStringList{"--format",   "csv",     "--columns",  "transport",
                           "--material", "si,gaas", "--mobility", "masetti-arsenic"}
            << 2 << "にだけ使えます (--material=gaas)";
        QTest::newRow("zero hole Hall factor")
            << QStringList{"--format", "csv", "--columns", "transport", "--hole-hall-factor", "0"}
            << 2 << "--hole-hall-factor: 正孔のホール因子は０より大きくしてください";
    }
    void WrongUse() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        std::vector<std::string> a;
        for (const QString& s : args)
            a.push_back(s.toStdString());
        const Run r = Cli(a);
        QCOMPARE(r.code, code);
        // Nothing may reach the output on an error, not even a header or the rows of an earlier
        // material.
        QVERIFY(r.out.empty());
        QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
    }

    // Conwell-Weisskopf and one Hall factor, asked for by name, change no
    // byte; Masetti's mobility (Si, Nd = 1e16, the paper's mu_max) gives the
    // paper's 300 K values and a hole Hall factor scales R_H of a p-type
    // sample; each is named in the comment only when it is not the default.
    void MobilityAndHoleHallFactor() {
        // Names no material. The Masetti run below succeeds, which it does for silicon alone, so
        // silicon is the default.
        const std::vector<std::string> si = {"--format",  "csv",
                                             "--comment", "--columns",
                                             "transport", "--donor-density",
                                             "1e16",      "--electron-mobility",
                                             "1414",      "--hole-mobility",
                                             "470.5",     "--start",
                                             "290",       "--end",
                                             "310",       "--step",
                                             "10"};
        const Run plain = Cli(si);
        QCOMPARE(plain.code, 0);
        QCOMPARE(Cli(With(si, {"--mobility", "conwell-weisskopf"})).out, plain.out);
        QVERIFY(plain.out.find("--mobility") == std::string::npos);
        QVERIFY(plain.out.find("--hole-hall-factor") == std::string::npos);
        const Run masetti = Cli(With(si, {"--mobility=masetti"}));
        QCOMPARE(masetti.code, 0);
        QVERIFY(masetti.out.find("# --mobility=masetti\n") != std::string::npos);
        // Row 0 is the header and the steps are 290, 300 and 310 K, so row 2 is 300 K. The next
        // line confirms it before the mobilities are compared.
        const auto row = Split(Rows(masetti.out)[2], ',');
        QCOMPARE(row[0], std::string("300"));
        // Cells 7 and 8 are mu_n and mu_p, the first transport columns after the run's own seven.
        // The limit of 1e-13 needs nearly all the digits of a double, here without --precision.
        QVERIFY2(std::fabs(std::stod(row[7]) / 1183.78539598733 - 1) < 1e-13, row[7].c_str());
        QVERIFY2(std::fabs(std::stod(row[8]) / 424.914766309075 - 1) < 1e-13, row[8].c_str());
        // The carrier columns stay as they were.
        QCOMPARE(Split(Rows(plain.out)[2], ',')[2], row[2]);

        const std::vector<std::string> p = {"--format",           "csv",  "--columns", "transport",
                                            "--acceptor-level",   "45",   "--start",   "300",
                                            "--acceptor-density", "1e16", "--end",     "310"};
        const Run one = Cli(p);
        const Run holes = Cli(With(p, {"--hole-hall-factor", "0.87", "--comment"}));
        QCOMPARE(holes.code, 0);
        QVERIFY(holes.out.find("# --hole-hall-factor=0.87\n") != std::string::npos);
        const double a = std::stod(Split(Rows(one.out)[1], ',').back());
        const double b = std::stod(Split(Rows(holes.out)[1], ',').back());
        // R_H is the last column. In this p-type sample the electrons hardly count, so the ratio
        // of the two runs is the hole factor itself, 0.87.
        QVERIFY2(std::fabs(b / a / 0.87 - 1) < 1e-9, Rows(holes.out)[1].c_str());
    }

    // Every value the columns are computed with is in the comment lines:
    // the material's defaults, the ones given, and the constants.
    void CommentNamesEveryParameter() {
        const Run r = Cli(With(kGe, {"--format", "csv", "--comment", "--columns", "aids,transport",
                                     "--hall-factor", "1.93"}));
        QCOMPARE(r.code, 0);
        // The Hall factor comes from the command line and the other parameters from the material.
        // Each text ends in a newline, so "16" cannot be satisfied by a longer number such as
        // "16.2".
        for (const char* line :
             {"# --columns=aids,transport\n", "# --permittivity=16\n",
              "# --electron-mobility=3900\n", "# --hole-mobility=1900\n",
              "# --electron-mobility-exponent=1.66\n", "# --hole-mobility-exponent=2.33\n",
              "# --electron-conductivity-mass=0.12\n", "# --hole-conductivity-mass=0.23\n",
              "# --hall-factor=1.93\n",
              "# q=1.602176634e-19 C, k=1.380649e-23 J/K, eps0=8.8541878128e-12 F/m, "
              "m0=9.1093837015e-31 kg\n"})
            QVERIFY2(r.out.find(line) != std::string::npos, line);

        // Sweeping the material, each material's values are named.
        const Run m = Cli({"--format", "csv", "--comment", "--columns", "transport", "--material",
                           "si,gaas,si", "--end", "20"});
        QCOMPARE(m.code, 0);
        QVERIFY(m.out.find("# (--material=si) --permittivity=11.9\n") != std::string::npos);
        QVERIFY(m.out.find("# (--material=gaas) --electron-mobility=8500\n") != std::string::npos);
        // si is listed twice. The first and the last match are at the same place, so its values
        // are not repeated for the second si.
        QVERIFY(m.out.find("(--material=si) --hall-factor") ==
                m.out.rfind("(--material=si) --hall-factor"));
        // Without --columns the comment is as it was.
        const Run plain = Cli(With(kGe, {"--format", "csv", "--comment"}));
        QVERIFY(plain.out.find("--permittivity") == std::string::npos);
        QVERIFY(plain.out.find("--columns") == std::string::npos);
    }
};

// Runs the tests without creating a QCoreApplication. The .moc file included below is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TstSweepColumns)
#include "tst_sweep_columns.moc"
