// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_cli.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_cli.h"

#include "tool_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

using namespace duva;

namespace {

using Run = ToolRun;

Run Fit(const std::vector<std::string>& args) {
    return RunTool(RunFitCli, args);
}

// A csv table from the sweep tool: the data a lab would compare with.
std::string SweepCsv(const QTemporaryDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--format", "csv"};
    all.insert(all.end(), args.begin(), args.end());
    const Run sweep = Cli(all);
    if (sweep.code != 0)
        qFatal("sweep failed: %s", sweep.err.c_str());
    const std::string path = (dir.path() + "/sweep.csv").toStdString();
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    f.write(sweep.out.c_str());
    return path;
}

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cells of the csv result's row `name`; empty when there is none.
std::vector<std::string> Row(const std::string& csv, const std::string& name) {
    for (const std::string& line : Lines(csv))
        if (line.starts_with(name + ",")) {
            std::vector<std::string> cells;
            std::istringstream in(line);
            for (std::string cell; std::getline(in, cell, ',');)
                cells.push_back(cell);
            if (line.ends_with(","))
                cells.push_back("");
            return cells;
        }
    return {};
}

const std::string kPGe = DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv";

} // namespace

class TestFitCli : public QObject {
    Q_OBJECT
  private slots:
    // The messages compared here are the Japanese ones.
    void initTestCase() { duva::UseToolLanguage(duva::ToolLanguage::Japanese); }
    void fitsTheSweepToolsOwnTable();
    void fitsWithTheChosenDegeneracy();
    void fitsWithTheChosenMobility();
    void curveAndSlope();
    void transportModels();
    void exactDataFromTheTruthExitZero();
    void neverASuccessItCannotStandBehind_data();
    void neverASuccessItCannotStandBehind();
    void hallReversalFittedAndReported();
    void transportValuesFittedWithBothQuantities();
    void resistivityAsItsRawQuantities();
    void rawColumnsReadAsTheirQuantity();
    void rawColumnRefusals_data();
    void rawColumnRefusals();
    void refusals_data();
    void refusals();
    void helpAndVersion();
};

void TestFitCli::fitsTheSweepToolsOwnTable() {
    QTemporaryDir dir;
    const std::string data =
        SweepCsv(dir, {"--material", "si", "--donor-level", "45", "--donor-density", "1e15",
                       "--acceptor-density", "1e12", "--acceptor-level", "45", "--start", "20",
                       "--end", "400", "--step", "10"});
    const Run r = Fit({data, "--material", "si", "--donor-level", "40", "--donor-density", "2e15",
                       "--acceptor-density", "1e11", "--fit",
                       "donor-level,donor-density,acceptor-density", "--format", "csv"});
    QCOMPARE(r.code, 0);
    const std::vector<std::string> lines = Lines(r.out);
    QCOMPARE(int(lines.size()), 7);
    QCOMPARE(lines[0], std::string("parameter,value,stderr"));
    // In the order of --fit, in the options' units.
    const double expected[] = {45, 1e15, 1e12};
    const char* names[] = {"donor-level", "donor-density", "acceptor-density"};
    for (int i = 0; i < 3; ++i) {
        const std::string& line = lines[size_t(i) + 1];
        QVERIFY2(line.starts_with(std::string(names[i]) + ","), line.c_str());
        const double value = std::stod(line.substr(line.find(',') + 1));
        QVERIFY2(std::fabs(value / expected[i] - 1) < 1e-4, line.c_str());
    }
    QVERIFY(lines[4].starts_with("chi2,") && lines[4].ends_with(","));
    QCOMPARE(lines[5], std::string("dof,36,"));
    QCOMPARE(lines[6], std::string("status,converged,"));
}

// Data made with the textbook's g_D = 2: the fit given the same factors
// finds the level it was made with; the original model's 0.5 reads it
// deeper (the bias 解説 tells of).
void TestFitCli::fitsWithTheChosenDegeneracy() {
    QTemporaryDir dir;
    const std::string data =
        SweepCsv(dir, {"--material", "si", "--donor-level", "45", "--donor-density", "1e15",
                       "--acceptor-density", "1e12", "--acceptor-level", "45", "--start", "20",
                       "--end", "400", "--step", "10", "--degeneracy", "textbook"});
    auto fittedLevel = [&](const std::string& degeneracy) {
        const Run r = Fit({data, "--material", "si", "--donor-level", "40", "--donor-density",
                           "2e15", "--acceptor-density", "1e11", "--acceptor-level", "45", "--fit",
                           "donor-level,donor-density,acceptor-density", "--format", "csv",
                           "--degeneracy", degeneracy});
        const std::vector<std::string> level = Row(r.out, "donor-level");
        return level.size() > 1 ? std::stod(level[1]) : 0.0;
    };
    const double textbook = fittedLevel("textbook");
    QVERIFY2(std::fabs(textbook / 45 - 1) < 1e-4, qPrintable(QString::number(textbook)));
    const double original = fittedLevel("original");
    QVERIFY2(original - 45 > 1, qPrintable(QString::number(original)));
}

// R_H and rho of p-Si made with Masetti's mobility: the joint fit given the
// same model finds mu_L300 it was made with (450); Conwell-Weisskopf's larger
// impurity-limited mobility at 3e16 reads it far lower. Ge is refused.
void TestFitCli::fitsWithTheChosenMobility() {
    QTemporaryDir dir;
    const std::string data =
        SweepCsv(dir, {"--material", "si", "--acceptor-level", "45", "--acceptor-density", "3e16",
                       "--start", "200", "--end", "500", "--step", "10", "--columns", "transport",
                       "--mobility", "masetti"});
    auto fit = [&](const std::string& material, const std::string& mobility) {
        return Fit({data,
                    "--material",
                    material,
                    "--acceptor-level",
                    "45",
                    "--acceptor-density",
                    "1e16",
                    "--joint",
                    "--mobility",
                    mobility,
                    "--fit",
                    "acceptor-density,hole-mobility",
                    "--format",
                    "csv",
                    "--quantity",
                    "hall",
                    "--temperature-column",
                    "1",
                    "--value-column",
                    "12",
                    "--resistivity-column",
                    "11",
                    "--value-unit",
                    "cm^3/C"});
    };
    const Run masetti = fit("si", "masetti");
    QVERIFY2(masetti.code == 0, masetti.err.c_str());
    const double mu = std::stod(Row(masetti.out, "hole-mobility")[1]);
    QVERIFY2(std::fabs(mu / 450 - 1) < 1e-4, masetti.out.c_str());
    QVERIFY2(std::fabs(std::stod(Row(masetti.out, "acceptor-density")[1]) / 3e16 - 1) < 1e-4,
             masetti.out.c_str());
    const Run cw = fit("si", "conwell-weisskopf");
    QVERIFY2(cw.code == 0, cw.err.c_str());
    QVERIFY2(std::stod(Row(cw.out, "hole-mobility")[1]) < 0.9 * 450, cw.out.c_str());
    const Run ge = fit("ge", "masetti");
    QCOMPARE(ge.code, 2);
    QVERIFY2(ge.err.find("シリコン") != std::string::npos, ge.err.c_str());
}

void TestFitCli::curveAndSlope() {
    QTemporaryDir dir;
    const std::string data =
        SweepCsv(dir, {"--material", "si", "--donor-level", "45", "--donor-density", "1e15",
                       "--acceptor-density", "0", "--start", "20", "--end", "30", "--step", "0.5"});
    const std::string curve = (dir.path() + "/model.csv").toStdString();
    const Run r = Fit({data, "--material=si", "--donor-level=45", "--donor-density=1e15",
                       "--fit=donor-density", "--curve", curve, "--slope", "20,30"});
    QCOMPARE(r.code, 0);
    QFile f(QString::fromStdString(curve));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::vector<std::string> lines = Lines(f.readAll().toStdString());
    QCOMPARE(lines.front(),
             std::string("T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate"));
    QCOMPARE(int(lines.size()), 22);
    QVERIFY(lines[1].starts_with("20,50,"));
    // Uncompensated freeze-out: E about half of dEd.
    const size_t at = r.out.find("E = ");
    QVERIFY(at != std::string::npos);
    const double e = std::stod(r.out.substr(at + 4));
    QVERIFY2(std::fabs(e - 24) < 1.5, r.out.c_str());
    QVERIFY(r.out.find("21 点") != std::string::npos);
}

// A p-type Ge sample up to where electrons lower R_H: the two-carrier model
// gives back its Na, the one-carrier Hall density does not; its resistivity
// in Ohm m gives back Na too.
void TestFitCli::transportModels() {
    QTemporaryDir dir;
    std::ostringstream out, err;
    QCOMPARE(RunSweepCli({"--format", "csv", "--columns", "transport", "--material", "ge",
                          "--acceptor-density", "1e15", "--start", "250", "--end", "340", "--step",
                          "10"},
                         out, err),
             0);
    std::string hall = "T(K),R_H(cm^3/C)\n", rho = "T(K),rho(Ohm m)\n";
    const std::vector<std::string> rows = Lines(out.str());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string> cells;
        std::istringstream in(rows[i]);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        QCOMPARE(int(cells.size()), 12);
        hall += cells[0] + "," + cells[11] + "\n";
        char ohmMetre[40];
        std::snprintf(ohmMetre, sizeof ohmMetre, "%.17g", std::stod(cells[10]) / 100);
        rho += cells[0] + "," + ohmMetre + "\n";
    }
    const auto write = [&](const char* name, const std::string& text) {
        const std::string path = (dir.path() + "/" + name).toStdString();
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::WriteOnly);
        f.write(text.c_str());
        return path;
    };
    const std::string hallPath = write("hall.csv", hall), rhoPath = write("rho.csv", rho);
    const auto fitted = [](const Run& r) {
        const std::vector<std::string> lines = Lines(r.out);
        return lines.size() > 1 ? std::stod(lines[1].substr(lines[1].find(',') + 1)) : 0.0;
    };
    const std::vector<std::string> common = {"--material", "ge",    "--acceptor-density",
                                             "3e14",       "--fit", "acceptor-density",
                                             "--format",   "csv"};
    const auto with = [&](std::vector<std::string> args) {
        args.insert(args.end(), common.begin(), common.end());
        return args;
    };
    const std::string curve = (dir.path() + "/curve.csv").toStdString();
    const Run twoCarrier = Fit(with({hallPath, "--transport", "--curve", curve}));
    QVERIFY2(twoCarrier.code == 0, twoCarrier.err.c_str());
    QVERIFY2(std::fabs(fitted(twoCarrier) / 1e15 - 1) < 1e-5, twoCarrier.out.c_str());
    const Run oneCarrier = Fit(with({hallPath}));
    QCOMPARE(oneCarrier.code, 0);
    // Said, not silent: the one-carrier reading of a Hall coefficient.
    QVERIFY2(oneCarrier.err.find("--transport") != std::string::npos, oneCarrier.err.c_str());
    QVERIFY2(std::fabs(fitted(oneCarrier) / 1e15 - 1) > 5e-3, oneCarrier.out.c_str());
    const Run resistivity = Fit(with({rhoPath, "--quantity", "resistivity"}));
    QVERIFY2(resistivity.code == 0, resistivity.err.c_str());
    QVERIFY2(std::fabs(fitted(resistivity) / 1e15 - 1) < 1e-5, resistivity.out.c_str());

    // The fitted model's curve has the sweep tool's transport columns.
    QFile f(QString::fromStdString(curve));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(Lines(f.readAll().toStdString()).front(), rows.front());
}

void TestFitCli::exactDataFromTheTruthExitZero() {
    QTemporaryDir dir;
    const std::vector<std::string> truth = {"--material",       "ge", "--acceptor-density", "2e14",
                                            "--acceptor-level", "11", "--donor-density",    "0"};
    std::vector<std::string> sweep = truth;
    sweep.insert(sweep.end(), {"--start", "10", "--end", "300", "--step", "10"});
    std::vector<std::string> fit = truth;
    fit.insert(fit.end(), {SweepCsv(dir, sweep), "--fit", "acceptor-density,acceptor-level",
                           "--format", "csv"});
    const Run r = Fit(fit);
    QVERIFY2(r.code == 0, r.err.c_str());
    QCOMPARE(Row(r.out, "status"), (std::vector<std::string>{"status", "converged", ""}));
}

void TestFitCli::neverASuccessItCannotStandBehind_data() {
    QTest::addColumn<QStringList>("args"); // DATA: n-type Si from the sweep tool; PGE: p-Ge
    QTest::addColumn<double>("scale");     // of the sweep's densities
    QTest::addColumn<int>("code");         // -1: 0 or 3, as long as it holds
    QTest::addColumn<QString>("status");   // the csv's, when given
    QTest::newRow("n-type data, p-type start")
        << QStringList{"DATA",
                       "--donor-density",
                       "1e10",
                       "--acceptor-density",
                       "1e16",
                       "--fit",
                       "donor-density,acceptor-density,donor-level"}
        << 1.0 << -1 << "";
    QTest::newRow("n-type data, deep levels on both sides")
        << QStringList{"DATA",
                       "--donor-density",
                       "1e8",
                       "--acceptor-density",
                       "1e17",
                       "--donor-level",
                       "400",
                       "--acceptor-level",
                       "500",
                       "--fit",
                       "donor-density,acceptor-density,donor-level,acceptor-level"}
        << 1.0 << -1 << "";
    QTest::newRow("densities beyond any doping")
        << QStringList{"DATA", "--donor-density", "1e15", "--fit", "donor-density"} << 1e9 << 3
        << "at-bound";
    QTest::newRow("p-Ge through its reversal, one-carrier")
        << QStringList{"PGE", "--acceptor-density", "1e15", "--fit", "acceptor-density"} << 1.0 << 2
        << "";
    QTest::newRow("p-Ge through its reversal, Na from 1e15")
        << QStringList{"PGE",  "--transport", "--acceptor-density",
                       "1e15", "--fit",       "acceptor-density"}
        << 1.0 << 0 << "converged";
    QTest::newRow("p-Ge through its reversal, Na and dEa from 1e15")
        << QStringList{"PGE",  "--transport", "--acceptor-density",
                       "1e15", "--fit",       "acceptor-density,acceptor-level"}
        << 1.0 << -1 << "";
}

void TestFitCli::neverASuccessItCannotStandBehind() {
    QFETCH(QStringList, args);
    QFETCH(double, scale);
    QFETCH(int, code);
    QFETCH(QString, status);
    QTemporaryDir dir;
    // n(T) of Si, Nd = 1e15, Na = 1e12, its densities times `scale`.
    std::ostringstream sweep, sweepErr;
    QCOMPARE(
        RunSweepCli({"--format", "csv", "--material", "si", "--donor-density", "1e15",
                     "--acceptor-density", "1e12", "--start", "20", "--end", "600", "--step", "20"},
                    sweep, sweepErr),
        0);
    std::string data = "T(K),n(cm^-3)\n";
    for (const std::string& row : Lines(sweep.str())) {
        std::vector<std::string> cells;
        std::istringstream in(row);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        if (cells.size() > 2 && cells[0] != "T(K)")
            data += cells[0] + "," + std::to_string(std::stod(cells[2]) * scale) + "\n";
    }
    const std::string path = (dir.path() + "/n.csv").toStdString();
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data.c_str());
    f.close();
    std::vector<std::string> argv = {"--material", args.contains("PGE") ? "ge" : "si", "--format",
                                     "csv"};
    for (const QString& a : args)
        argv.push_back(a == "DATA" ? path : a == "PGE" ? kPGe : a.toStdString());
    const Run r = Fit(argv);
    if (code >= 0)
        QVERIFY2(r.code == code, (r.out + r.err).c_str());
    else
        QVERIFY2(r.code == 0 || r.code == 3, r.err.c_str());
    if (r.code == 2) {
        QVERIFY2(QString::fromStdString(r.err).contains("--transport"), r.err.c_str());
        return;
    }
    const std::vector<std::string> statusRow = Row(r.out, "status");
    QCOMPARE(int(statusRow.size()), 3);
    if (!status.isEmpty())
        QCOMPARE(QString::fromStdString(statusRow[1]), status);
    QCOMPARE(statusRow[1] == "converged", r.code == 0);
    if (r.code != 0) {
        QVERIFY2(r.err.starts_with("duvadovudiva-fit: "), r.err.c_str());
        return;
    }
    // A success: every value finite and inside its range.
    const std::pair<const char*, std::pair<double, double>> ranges[] = {
        {"donor-density", {1e6, 1e22}},
        {"acceptor-density", {1e6, 1e22}},
        {"donor-level", {0, 1170}},
        {"acceptor-level", {0, 1170}},
        {"electron-mass", {0.01, 10}},
        {"hole-mass", {0.01, 10}},
        {"gap", {0.05, 5}}};
    for (const auto& [name, range] : ranges) {
        const std::vector<std::string> row = Row(r.out, name);
        if (row.empty())
            continue;
        const double value = std::stod(row[1]);
        QVERIFY2(std::isfinite(value) && value > range.first * 1.001 &&
                     value < range.second * 0.999,
                 r.out.c_str());
        QVERIFY2(std::isfinite(std::stod(row[2])), r.out.c_str());
    }
    QVERIFY(std::isfinite(std::stod(Row(r.out, "chi2")[1])));
}

void TestFitCli::hallReversalFittedAndReported() {
    // The material alone: start values from the data, Na and Eg(0) fitted
    // across the reversal.
    const Run csv = Fit({kPGe, "--material", "ge", "--transport", "--fit", "acceptor-density,gap",
                         "--format", "csv"});
    QVERIFY2(csv.code == 0, csv.err.c_str());
    QCOMPARE(Row(csv.out, "status")[1], std::string("converged"));
    const std::vector<std::string> reversal = Row(csv.out, "reversal");
    QCOMPARE(int(reversal.size()), 3);
    const double model = std::stod(reversal[1]), data = std::stod(reversal[2]);
    QVERIFY2(std::fabs(data - 272.8) < 0.1, csv.out.c_str());
    QVERIFY2(std::fabs(model - data) < 4, csv.out.c_str());
    QVERIFY(std::fabs(std::stod(Row(csv.out, "acceptor-density")[1]) / 2.3e12 - 1) < 0.1);

    // The text says the same, with the start values it took.
    const Run text =
        Fit({kPGe, "--material", "ge", "--transport", "--fit", "acceptor-density,gap"});
    QVERIFY2(text.code == 0, text.err.c_str());
    const QString out = QString::fromStdString(text.out);
    QVERIFY2(out.contains(QString::fromStdString(reversal[1])) &&
                 out.contains(QString::fromStdString(reversal[2])),
             text.out.c_str());
    QVERIFY2(out.contains("p 型"), text.out.c_str());
    // The table's columns line up in a terminal, where a Japanese heading
    // takes two columns a character.
    const QString heading =
        "\nパラメータ" + QString(8, ' ') + "値" + QString(20, ' ') + "標準誤差\n";
    QVERIFY2(out.contains(heading), text.out.c_str());

    // Past the reversal a Hall density is no carrier density: no slope.
    const Run slope = Fit({kPGe, "--slope", "300,340"});
    QVERIFY2(slope.code == 2 && slope.err.find("2 つ以上ありません") != std::string::npos,
             slope.err.c_str());
    QCOMPARE(Fit({kPGe, "--slope", "100,200"}).code, 0);
}

void TestFitCli::transportValuesFittedWithBothQuantities() {
    // The example run's R_H and rho together, the mobilities fitted beside
    // Na: the reversal of the model meets the data's.
    const Run csv = Fit({kPGe, "--material", "ge", "--joint", "--fit",
                         "acceptor-density,electron-mobility,hole-mobility,hole-mobility-exponent",
                         "--format", "csv"});
    QVERIFY2(csv.code == 0, csv.err.c_str());
    QCOMPARE(Row(csv.out, "status")[1], std::string("converged"));
    const std::vector<std::string> reversal = Row(csv.out, "reversal");
    QCOMPARE(int(reversal.size()), 3);
    QVERIFY2(std::fabs(std::stod(reversal[1]) - std::stod(reversal[2])) < 3, csv.out.c_str());
    const double mu = std::stod(Row(csv.out, "electron-mobility")[1]);
    QVERIFY2(mu > 1000 && mu < 10000, csv.out.c_str());
    // 55 rows of each quantity, four parameters.
    QCOMPARE(Row(csv.out, "dof")[1], std::string("106"));

    // The text names the unit of a mobility, and a name longer than its
    // column stays apart from its value.
    const Run text = Fit({kPGe, "--material", "ge", "--joint", "--fit",
                          "acceptor-density,hole-mobility,hole-mobility-exponent"});
    QVERIFY2(text.code == 0, text.err.c_str());
    QVERIFY2(text.out.find("cm^2/(V s)") != std::string::npos, text.out.c_str());
    QVERIFY2(text.out.find("\nhole-mobility-exponent 2.") != std::string::npos, text.out.c_str());

    // The resistivity column named by its number: the same fit.
    const Run named =
        Fit({kPGe, "--material", "ge", "--joint", "--resistivity-column", "3", "--fit",
             "acceptor-density,electron-mobility,hole-mobility,hole-mobility-exponent", "--format",
             "csv"});
    QCOMPARE(named.out, csv.out);
    // A teaching board's raw columns, as a European spreadsheet writes them:
    // U_H in mV and U_p in V at °C, decimal commas, both through the
    // reversal of a p-Ge bar (I = 30 mA, B = 300 mT, d = 1 mm, L = 20 mm,
    // w = 10 mm). The model's own values come back.
    QTemporaryDir dir;
    const std::string model =
        SweepCsv(dir, {"--material", "ge", "--acceptor-density", "3e15", "--acceptor-level", "11",
                       "--start", "298", "--end", "445", "--step", "7", "--columns", "transport"});
    QFile in(QString::fromStdString(model));
    QVERIFY(in.open(QIODevice::ReadOnly));
    std::string board = "Temperatur/°C;U_H/mV;U_p/V\n";
    for (const std::string& line : Lines(in.readAll().toStdString())) {
        std::vector<double> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');)
            cells.push_back(std::atof(cell.c_str()));
        if (line.starts_with("T"))
            continue;
        const double rH = cells[11] * 1e-6, rho = cells[10] * 1e-2; // m^3/C, Ohm m
        char row[96];
        std::snprintf(row, sizeof row, "%.2f;%.9g;%.9g\n", cells[0] - 273.15,
                      rH * 0.03 * 0.3 / 1e-3 * 1e3, rho * 0.02 / (0.01 * 1e-3) * 0.03);
        std::string text = row;
        std::replace(text.begin(), text.end(), '.', ',');
        board += text;
    }
    const std::string boardPath = (dir.path() + "/board.csv").toStdString();
    QFile out(QString::fromStdString(boardPath));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(board.c_str());
    out.close();
    const Run raw = Fit({boardPath,     "--material",
                         "ge",          "--acceptor-level",
                         "11",          "--start",
                         "auto",        "--joint",
                         "--current",   "30mA",
                         "--field",     "300mT",
                         "--thickness", "1mm",
                         "--length",    "20mm",
                         "--width",     "10mm",
                         "--fit",       "acceptor-density,electron-mobility,hole-mobility",
                         "--format",    "csv"});
    QVERIFY2(raw.code == 0, (raw.err + raw.out).c_str());
    QVERIFY2(raw.err.find("コンマ") != std::string::npos, raw.err.c_str());
    QVERIFY2(std::fabs(std::stod(Row(raw.out, "acceptor-density")[1]) / 3e15 - 1) < 1e-4,
             raw.out.c_str());
    QVERIFY2(std::fabs(std::stod(Row(raw.out, "electron-mobility")[1]) / 3900 - 1) < 1e-4,
             raw.out.c_str());
    QVERIFY2(std::fabs(std::stod(Row(raw.out, "hole-mobility")[1]) / 1900 - 1) < 1e-4,
             raw.out.c_str());

    // A column that is the Hall one is no resistivity.
    const Run same = Fit({kPGe, "--material", "ge", "--joint", "--resistivity-column", "2", "--fit",
                          "acceptor-density"});
    QVERIFY2(same.code == 2 && same.err.find("--joint") != std::string::npos, same.err.c_str());
}

void TestFitCli::resistivityAsItsRawQuantities() {
    // The p-Ge run's rho, written as rho, as sigma in S/cm and in S/m: with
    // --quantity resistivity all three are the same fit. Without it, a
    // resistivity alone is named, not guessed.
    QTemporaryDir dir;
    QFile in(QString::fromStdString(kPGe));
    QVERIFY(in.open(QIODevice::ReadOnly));
    std::string rho = "T(K),rho(Ohm cm)\n", sigma = "T(K),sigma(S/cm)\n",
                siemens = "T(K),conductivity(S/m)\n";
    for (const std::string& line : Lines(in.readAll().toStdString())) {
        if (line.starts_with("T"))
            continue;
        const std::size_t first = line.find(','), last = line.rfind(',');
        const std::string t = line.substr(0, first);
        const double r = std::stod(line.substr(last + 1));
        char cells[96];
        std::snprintf(cells, sizeof cells, ",%.17g\n", r);
        rho += t + cells;
        std::snprintf(cells, sizeof cells, ",%.17g\n", 1 / r);
        sigma += t + cells;
        std::snprintf(cells, sizeof cells, ",%.17g\n", 100 / r);
        siemens += t + cells;
    }
    const auto write = [&](const char* name, const std::string& text) {
        const std::string path = (dir.path() + "/" + name).toStdString();
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::WriteOnly);
        f.write(text.c_str());
        return path;
    };
    const std::vector<std::string> fit = {
        "--material",       "ge", "--quantity", "resistivity", "--fit",    "acceptor-density",
        "--acceptor-level", "11", "--start",    "auto",        "--format", "csv"};
    double values[3];
    int i = 0;
    for (const std::string& path :
         {write("rho.csv", rho), write("sigma.csv", sigma), write("siemens.csv", siemens)}) {
        std::vector<std::string> args = {path};
        args.insert(args.end(), fit.begin(), fit.end());
        const Run r = Fit(args);
        QVERIFY2(r.code == 0 || r.code == 3, r.err.c_str());
        values[i++] = std::stod(Row(r.out, "acceptor-density")[1]);
    }
    QVERIFY2(std::fabs(values[1] / values[0] - 1) < 1e-9, QByteArray::number(values[1]));
    QVERIFY2(std::fabs(values[2] / values[0] - 1) < 1e-9, QByteArray::number(values[2]));

    const Run unasked = Fit({write("sigma2.csv", sigma), "--fit", "acceptor-density"});
    QCOMPARE(unasked.code, 2);
    QVERIFY2(unasked.err.find("--quantity resistivity") != std::string::npos, unasked.err.c_str());
}

// The n-Ge teaching board's U_H in mV at °C, read with its sample sheet,
// gives the same slope as the same run converted by hand into R_H in m³/C
// (R_H = -U_H d / (I B), n-type), and as its columns named by options.
void TestFitCli::rawColumnsReadAsTheirQuantity() {
    QTemporaryDir dir;
    const std::string board = DUVA_EXAMPLES "/nGe-teaching-board-27-125C.tsv";
    QFile in(QString::fromStdString(board));
    QVERIFY(in.open(QIODevice::ReadOnly));
    const std::vector<std::string> rows = Lines(in.readAll().toStdString());
    std::string hall = "T/°C,R_H(m³/C)\n", bare;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::size_t tab = rows[i].find('\t');
        const double uh = std::stod(rows[i].substr(tab + 1)) * 1e-3;
        char line[80];
        std::snprintf(line, sizeof line, ",%.17g\n", -uh * 1e-3 / (0.02 * 0.213));
        hall += rows[i].substr(0, tab) + line;
        bare += rows[i] + "\n";
    }
    const auto write = [&](const char* name, const std::string& text) {
        const std::string path = (dir.path() + "/" + name).toStdString();
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::WriteOnly);
        f.write(text.c_str());
        return path;
    };
    const std::vector<std::string> sheet = {"--current",   "20mA", "--field", "213 mT",
                                            "--thickness", "1mm",  "--slope", "360,398"};
    const auto with = [&](std::vector<std::string> args) {
        args.insert(args.end(), sheet.begin(), sheet.end());
        return args;
    };
    const Run converted = Fit({write("hall.csv", hall), "--slope", "360,398"});
    QVERIFY2(converted.code == 0, converted.err.c_str());
    QVERIFY(converted.out.find("E = ") != std::string::npos);
    const Run raw = Fit(with({board, "--quantity", "hall-voltage", "--hall-sign", "n"}));
    QVERIFY2(raw.code == 0, raw.err.c_str());
    QCOMPARE(raw.out, converted.out);
    const Run columns = Fit(with({write("bare.tsv", bare), "--quantity", "hall-voltage",
                                  "--hall-sign", "n", "--temperature-column", "1", "--value-column",
                                  "2", "--temperature-unit", "C", "--value-unit", "mV"}));
    QVERIFY2(columns.code == 0, columns.err.c_str());
    QCOMPARE(columns.out, converted.out);
}

void TestFitCli::rawColumnRefusals_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString hall = "T,U_H(mV)\n300,25\n310,24\n";
    QTest::newRow("unit of a Hall voltage unknown")
        << "T,U_H\n300,25\n310,24\n"
        << QStringList{"--current", "20mA"} << "--value-unit";
    QTest::newRow("unit unknown, named") << "T,R_H(m^6/C)\n300,1\n310,2\n"
                                         << QStringList{} << "2 列目 (\"R_H(m^6/C)\")";
    QTest::newRow("temperature in Fahrenheit") << "T(°F),n\n80,1e15\n90,1e15\n"
                                               << QStringList{} << "--temperature-unit";
    QTest::newRow("sample sheet missing")
        << hall << QStringList{"--current", "20mA"} << "--field, --thickness";
    QTest::newRow("column beyond the file")
        << hall << QStringList{"--temperature-column", "1", "--value-column", "3"}
        << "2 列しかありません";
    QTest::newRow("value unit of another quantity")
        << hall << QStringList{"--value-unit", "cm^-3"} << "'cm^-3'";
    QTest::newRow("van der Pauw without R_B")
        << "T,R_A(Ω)\n300,10\n310,11\n"
        << QStringList{"--quantity", "van-der-pauw", "--fit", "acceptor-density"}
        << "--second-column";
}

void TestFitCli::rawColumnRefusals() {
    QFETCH(QString, table);
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/data.csv").toStdString();
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(table.toUtf8());
    f.close();
    // A slope where no fit is asked for.
    std::vector<std::string> argv = {path};
    if (!args.contains("--fit"))
        argv.insert(argv.end(), {"--slope", "290,320"});
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    const Run r = Fit(argv);
    QCOMPARE(r.code, 2);
    QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
}

void TestFitCli::refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{"--fit", "gap"} << 1 << "測定データのファイル";
    QTest::newRow("nothing to do") << QStringList{"DATA"} << 1 << "--fit か --slope";
    QTest::newRow("unknown parameter")
        << QStringList{"DATA", "--fit", "alpha"} << 1 << "--fit: 'alpha'";
    QTest::newRow("twice") << QStringList{"DATA", "--fit", "gap,gap"} << 1 << "二度";
    QTest::newRow("sweep-only option") << QStringList{"DATA", "--fit", "gap", "--step", "1"} << 1
                                       << "不明なオプションです: --step";
    QTest::newRow("list") << QStringList{"DATA", "--fit", "gap", "--donor-density", "1,2"} << 1
                          << "--donor-density: 値を一つだけ";
    QTest::newRow("bad number") << QStringList{"DATA", "--fit", "gap", "--acceptor-density", "x"}
                                << 2 << "duvadovudiva-fit: --acceptor-density: 'x'";
    QTest::newRow("slope order") << QStringList{"DATA", "--slope", "30,20"} << 1 << "--slope";
    QTest::newRow("range order") << QStringList{"DATA", "--fit",  "gap", "--tmin",
                                                "50",   "--tmax", "40"}
                                 << 1 << "--tmax";
    QTest::newRow("two files") << QStringList{"DATA", "DATA", "--fit", "gap"} << 1 << "余分な引数";
    QTest::newRow("missing file") << QStringList{"MISSING", "--fit", "gap"} << 2
                                  << "ファイルを開けません";
    QTest::newRow("too few points in range")
        << QStringList{"DATA", "--fit", "donor-density,donor-level", "--tmin", "20", "--tmax", "21"}
        << 2 << "測定点が必要です";
    QTest::newRow("slope over one point")
        << QStringList{"DATA", "--slope", "20,20.5"} << 2 << "2 つ以上ありません";
    QTest::newRow("unknown quantity")
        << QStringList{"DATA", "--fit", "gap", "--quantity", "rho"} << 1 << "resistivity";
    QTest::newRow("resistivity slope")
        << QStringList{"DATA", "--slope", "20,30", "--quantity", "resistivity"} << 1 << "--slope";
    QTest::newRow("transport for n")
        << QStringList{"DATA", "--fit", "gap", "--quantity", "n", "--transport"} << 1 << "hall";
    QTest::newRow("transport for an n column")
        << QStringList{"DATA", "--fit", "gap", "--hole-mobility", "400"} << 2
        << "ホール係数か抵抗率";
    QTest::newRow("no rho column")
        << QStringList{"DATA", "--fit", "gap", "--quantity", "resistivity"} << 2 << "抵抗率の列";
    QTest::newRow("bad transport value")
        << QStringList{"DATA", "--fit", "gap", "--transport", "--permittivity", "-1"} << 2
        << "--permittivity: ";
    QTest::newRow("sample value without its unit's dimension")
        << QStringList{"DATA", "--fit", "gap", "--current", "30mV"} << 1 << "30mA";
    QTest::newRow("column alone") << QStringList{"DATA", "--fit", "gap", "--value-column", "2"} << 1
                                  << "--temperature-column";
    QTest::newRow("column 0") << QStringList{"DATA", "--fit",
                                             "gap",  "--temperature-column",
                                             "0",    "--value-column",
                                             "2"}
                              << 1 << "1 から数えた";
    QTest::newRow("transport value without the transport model")
        << QStringList{"DATA", "--fit", "hole-mobility"} << 1 << "--transport を付けて";
    QTest::newRow("resistivity column without --joint")
        << QStringList{"DATA", "--fit", "gap", "--transport", "--resistivity-column", "3"} << 1
        << "--joint";
    QTest::newRow("joint with a density column")
        << QStringList{"DATA", "--fit", "gap", "--joint"} << 2 << "ホール係数か抵抗率";
    QTest::newRow("joint of a density quantity")
        << QStringList{"DATA", "--fit", "gap", "--joint", "--quantity", "p"} << 1 << "hall";
    QTest::newRow("curve not writable")
        << QStringList{"DATA", "--fit", "donor-density", "--curve", "/nonexistent/dir/c.csv"} << 4
        << "/nonexistent/dir/c.csv' に書き込めません";
}

void TestFitCli::refusals() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const std::string data =
        SweepCsv(dir, {"--donor-level", "45", "--start", "20", "--end", "30", "--step", "10"});
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a == "DATA"      ? data
                       : a == "MISSING" ? (dir.path() + "/missing.csv").toStdString()
                                        : a.toStdString());
    const Run r = Fit(argv);
    QVERIFY2(r.code == code, r.err.c_str());
    QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
    QVERIFY(r.err.starts_with("duvadovudiva-fit: "));
}

void TestFitCli::helpAndVersion() {
    for (const char* option : {"-h", "--help"}) {
        const Run r = Fit({"DATA-NOT-READ", option});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, FitCliHelp());
    }
    // Every line fits an 80-column terminal; a non-ASCII character takes two.
    for (const std::string& line : Lines(FitCliHelp())) {
        int width = 0;
        for (const QChar c : QString::fromStdString(line))
            width += c.unicode() < 0x80 ? 1 : 2;
        QVERIFY2(width <= 80, line.c_str());
    }
    const Run version = Fit({"--version"});
    QCOMPARE(version.code, 0);
    QVERIFY(version.out.starts_with("duvadovudiva-fit "));
}

QTEST_GUILESS_MAIN(TestFitCli)
#include "tst_fit_cli.moc"
