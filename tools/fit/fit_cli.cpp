// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_cli.h"

#include "import/measured_file.h"
#include "model/activation_energy.h"
#include "model/batch_run.h"
#include "model/curve_columns.h"
#include "model/curve_table.h"
#include "model/exact_neutrality.h"
#include "model/numtext.h"
#include "model/transport_fit.h"
#include "tools/fit/fit_options.h"
#include "tools/sweep/output_file.h"
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_columns.h"
#include "tools/sweep/sweep_output.h"
#include "tools/sweep/tool_error.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>

#ifndef DUVA_VERSION
#define DUVA_VERSION "0"
#endif

namespace duva {
namespace {

const std::string kProgram = std::string(kFitProgram) + ": ";

const char* UnitOf(FitParameter p) {
    switch (p) {
    case FitParameter::DonorDensity:
    case FitParameter::AcceptorDensity:
        return "cm^-3";
    case FitParameter::DonorLevel:
    case FitParameter::AcceptorLevel:
        return "meV";
    case FitParameter::ElectronMass:
    case FitParameter::HoleMass:
        return "m0";
    case FitParameter::GapAtZero:
        return "eV";
    }
    return "";
}

// Columns a terminal gives the text: two for a Japanese character.
std::size_t DisplayWidth(const std::string& s) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        width += c >= 0xE3 ? 2 : 1; // U+3000 and up: kana, kanji, full width
    }
    return width;
}

std::string Padded(std::string s, std::size_t width) {
    const std::size_t used = DisplayWidth(s);
    if (used < width)
        s.append(width - used, ' ');
    return s;
}

std::string Mev(double ev) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", ev * 1000);
    return buffer;
}

std::string FitTable(const FitOptions& o, const FitResult& r) {
    std::string s;
    if (o.format == FitOptions::Format::Csv) {
        s += "parameter,value,stderr\n";
        for (std::size_t i = 0; i < r.values.size(); ++i)
            s += o.fittedNames[i] + "," + FormatGeneral(r.values[i].value) + "," +
                 FormatGeneral(r.values[i].standardError) + "\n";
        s += "chi2," + FormatGeneral(r.chi2) + ",\n";
        s += "dof," + FormatGeneral(r.dof) + ",\n";
        return s;
    }
    s += Padded("パラメータ", 18) + Padded("値", 22) + "標準誤差\n";
    for (std::size_t i = 0; i < r.values.size(); ++i)
        s += Padded(o.fittedNames[i], 18) + Padded(FormatGeneral(r.values[i].value), 22) +
             Padded(FormatGeneral(r.values[i].standardError), 22) + UnitOf(r.values[i].parameter) +
             "\n";
    s += "χ² = " + FormatGeneral(r.chi2) + "  自由度 = " + FormatGeneral(r.dof) +
         "  χ²/自由度 = " + FormatGeneral(r.dof > 0 ? r.chi2 / r.dof : 0) + "\n";
    s += std::string("誤差: ") +
         (r.weighted ? "測定データの不確かさから" : "残差のばらつき (sqrt(χ²/自由度) 倍) から") +
         "\n";
    s += "反復回数: " + std::to_string(r.iterations) + "\n";
    if (r.values.size() > 1) {
        s += "相関行列:\n";
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            s += "  " + Padded(o.fittedNames[i], 18);
            for (double c : r.correlation[i]) {
                char cell[16];
                std::snprintf(cell, sizeof cell, "%7.3f", c);
                s += cell;
            }
            s += "\n";
        }
    }
    for (const std::string& w : r.warnings)
        s += "警告: " + w + "\n";
    return s;
}

std::string SlopeText(const FitOptions& o, const ActivationReading& a) {
    if (o.format == FitOptions::Format::Csv)
        return "slope,E(meV),uncompensated-donor(meV),compensated-donor(meV),intrinsic-gap(meV)\n"
               "" +
               FormatGeneral(o.slopeLow) + "-" + FormatGeneral(o.slopeHigh) + "," + Mev(a.energy) +
               "," + Mev(a.uncompensatedDonor) + "," + Mev(a.compensatedDonor) + "," +
               Mev(a.intrinsicGap) + "\n";
    return "傾きの活性化エネルギー (" + FormatGeneral(o.slopeLow) + "〜" +
           FormatGeneral(o.slopeHigh) + " K, " + std::to_string(a.pointCount) +
           " 点): E = " + Mev(a.energy) + " meV\n" +
           "  補償のないフリーズアウトなら ΔEd ≈ 2(E − 3/4·kT) = " + Mev(a.uncompensatedDonor) +
           " meV\n" +
           "  補償されたフリーズアウトなら ΔEd ≈ E − 3/2·kT = " + Mev(a.compensatedDonor) +
           " meV\n" + "  真性領域なら Eg ≈ 2(E − 3/2·kT) = " + Mev(a.intrinsicGap) + " meV\n";
}

// The fitted model at the data's temperatures, in the sweep tool's csv table;
// with `transport`, its transport columns too.
std::string CurveTable(const FitResult& r, const std::vector<MeasuredPoint>& points,
                       const TransportParameters* transport) {
    CurveColumnSet set;
    set.transport = transport != nullptr;
    std::string s = TableHeader(',');
    if (set.transport) {
        s.pop_back();
        AppendCurveTitles(s, ',', set);
        s += '\n';
    }
    for (const MeasuredPoint& m : points) {
        const ExactPoint e = SolveNeutralityExact(r.fitted.statistics, m.temperature,
                                                  r.fitted.material, r.fitted.doping);
        PointResult p;
        p.temperature = m.temperature;
        p.electrons = std::exp(e.logElectrons);
        p.holes = std::exp(e.logHoles);
        p.fermiLevel = e.fermiLevel;
        p.bandGap = e.band.bandGap;
        std::string row = TableRow(p, ',', AppendReportNumber);
        if (transport) {
            row.pop_back();
            AppendCurveCells(row, ',', set, p, r.fitted, *transport, AppendReportNumber);
            row += '\n';
        }
        s += row;
    }
    return s;
}

// The start values, as the run checks take them.
RunParameters StartValues(const FitOptions& o) {
    const FieldTexts texts = o.model.SweepTexts(0);
    FieldTexts checkedTexts = texts;
    RunParameters start;
    const BatchRunResult checked = CheckBatchRun(checkedTexts, start);
    if (checked.outcome != BatchRunResult::Outcome::Finished) {
        std::string message;
        if (const std::string option = RefusedOption(texts, checked); !option.empty())
            message = option + ": ";
        throw ToolError(kExitRefused, message + checked.message);
    }
    start.statistics = o.model.statistics;
    return start;
}

// The transport parameters of the two-carrier model: the material's
// defaults, the transport options, and the fit's Hall factor.
TransportParameters TransportValues(const FitOptions& o) {
    TransportParameters t = SweepTransport(o.model.columns, o.model.SweepTexts(0));
    t.hallFactor = o.hallFactor;
    return t;
}

// The header cell's name and unit in lower case: "rho(Ohm cm)" gives "rho"
// and "ohm cm".
void NameAndUnit(const std::string& cell, std::string& name, std::string& unit) {
    std::string lower;
    for (char c : cell)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t open = lower.find_first_of("([");
    const auto trim = [](std::string t) {
        const std::size_t b = t.find_first_not_of(" \t");
        const std::size_t e = t.find_last_not_of(" \t");
        return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    };
    name = trim(lower.substr(0, open));
    unit = open == std::string::npos
               ? std::string()
               : trim(lower.substr(open + 1, lower.find_first_of(")]") - open - 1));
}

// The columns of a resistivity table: the rho column by its header (rho,
// ρ, resistivity, 抵抗率), with the temperature and uncertainty columns the
// measured table recognises; without a header the first two columns. The
// values are read as they are; `scale` turns them into Ohm cm.
ColumnChoice ResistivityColumns(const FitOptions& o, const MeasuredTable& table, double& scale) {
    scale = 1;
    if (table.header.empty())
        return ColumnChoice{};
    std::vector<std::string> header = table.header;
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string name, unit;
        NameAndUnit(header[i], name, unit);
        if (name != "rho" && name != "ρ" && name != "resistivity" && name != "抵抗率")
            continue;
        // Read as if a density in cm^-3, which the table takes unscaled.
        header[i] = "n";
        std::optional<ColumnChoice> choice = RecogniseColumns(header, QuantityKind::Electrons);
        if (!choice)
            break;
        choice->quantityColumn = int(i);
        if (unit.find("cm") == std::string::npos && !unit.empty() && unit.back() == 'm')
            scale = 100; // Ohm m
        return *choice;
    }
    throw ToolError(kExitRefused, "'" + o.dataPath +
                                      "': 見出しから温度と抵抗率の列が分かりません (T と rho "
                                      "などの見出しにしてください)");
}

// A resistivity table's points in Ohm cm.
MeasuredSeries ReadResistivity(const FitOptions& o, const MeasuredTable& table) {
    double scale = 1;
    const ColumnChoice choice = ResistivityColumns(o, table, scale);
    MeasuredSeries series = ReadMeasuredSeries(table, choice);
    for (MeasuredPoint& p : series.points) {
        p.density *= scale;
        p.sigma *= scale;
    }
    return series;
}

// The measured points of the data file, in its columns.
MeasuredSeries ReadSeries(const FitOptions& o) {
    try {
        const MeasuredTable table = ReadMeasuredFile(o.dataPath, o.sheet);
        if (o.resistivity)
            return ReadResistivity(o, table);
        std::optional<ColumnChoice> choice = RecogniseColumns(table.header, o.quantity);
        if (!choice) {
            if (!table.header.empty())
                throw ToolError(kExitRefused,
                                "'" + o.dataPath +
                                    "': 見出しから温度と測定値の列が分かりません (T と n, p, "
                                    "R_H などの見出しにしてください)");
            choice = ColumnChoice{};
            if (o.quantity)
                choice->quantity = *o.quantity;
        }
        if (o.transport && choice->quantity != QuantityKind::Hall)
            throw ToolError(kExitRefused,
                            "'" + o.dataPath +
                                "': 輸送特性のモデルはホール係数か抵抗率の測定データに使います");
        choice->hallFactor = o.hallFactor;
        return ReadMeasuredSeries(table, *choice);
    } catch (const TableError& e) {
        throw ToolError(kExitRefused, "'" + o.dataPath + "': " + e.what());
    }
}

// The fit's table; writes the --curve file. A fit that did not converge
// adds its warning to `err` and sets `status`.
std::string Fit(const FitOptions& o, const RunParameters& start, const MeasuredSeries& series,
                const std::vector<MeasuredPoint>& points, std::ostream& err, int& status) {
    FitRequest request;
    request.start = start;
    request.fitted = o.fitted;
    request.quantity = series.carrier;
    request.points = points;
    std::optional<TransportParameters> transport;
    if (o.transport) {
        transport = TransportValues(o);
        request = WithTransportModel(
            request, o.resistivity ? TransportQuantity::Resistivity : TransportQuantity::Hall,
            *transport);
    }
    const FitResult result = FitDoping(request);
    if (result.status == FitResult::Status::Failed)
        throw ToolError(kExitRefused, result.error);
    if (result.status != FitResult::Status::Converged) {
        err << kProgram << result.iterations
            << " 回の反復で収束しませんでした。表の値は最後の値です\n";
        status = kExitArithmetic;
    }
    if (!o.curvePath.empty()) {
        OutputFile file;
        file.Open(o.curvePath);
        file.Write(CurveTable(result, points, transport ? &*transport : nullptr));
        file.Commit();
    }
    return FitTable(o, result);
}

// --slope: the activation energy of the points between its temperatures.
std::string Slope(const FitOptions& o, const MeasuredSeries& series) {
    std::vector<double> ts, ns;
    for (const MeasuredPoint& p : series.points)
        if (p.temperature >= o.slopeLow && p.temperature <= o.slopeHigh) {
            ts.push_back(p.temperature);
            ns.push_back(p.density);
        }
    try {
        return SlopeText(o, ReadActivation(ts, ns));
    } catch (const std::invalid_argument&) {
        throw ToolError(kExitRefused, "--slope: " + FormatGeneral(o.slopeLow) + "〜" +
                                          FormatGeneral(o.slopeHigh) +
                                          " K に温度の違う測定点が 2 つ以上ありません");
    }
}

// Fits and reads slopes as the options ask; the exit code.
int RunFit(const FitOptions& o, std::ostream& out, std::ostream& err) {
    const RunParameters start = StartValues(o); // checked before the file is read
    if (o.transport)
        TransportValues(o);
    const MeasuredSeries series = ReadSeries(o);
    std::vector<MeasuredPoint> points;
    for (const MeasuredPoint& p : series.points)
        if ((!o.minTemperature || p.temperature >= *o.minTemperature) &&
            (!o.maxTemperature || p.temperature <= *o.maxTemperature))
            points.push_back(p);
    if (series.skippedEmpty + series.refusedNonPositive + series.mixedSign > 0)
        err << kProgram << "空の値の行 " << series.skippedEmpty << "、正でない値の行 "
            << series.refusedNonPositive << "、符号の違うホール係数の行 " << series.mixedSign
            << " を除きました\n";

    std::string text;
    int status = kExitOk;
    if (!o.fitted.empty())
        text += Fit(o, start, series, points, err, status);
    if (o.slope)
        text += Slope(o, series);
    WriteAll(out, text);
    return status;
}

} // namespace

std::string FitCliVersion() {
    return std::string(kFitProgram) + " " + DUVA_VERSION + "\n";
}

std::string FitCliHelp() {
    return "使い方: duvadovudiva-fit [オプション...] 測定データ\n"
           "\n"
           "測定した電子濃度 n(T)、正孔濃度 p(T) かホール係数 R_H(T) の表 (csv, tsv,\n"
           "空白区切り、.xls, .xlsx, .ods) に、画面と同じキャリアモデルを最小二乗法で\n"
           "合わせます。材料と不純物のオプションは duvadovudiva-sweep と同じで、\n"
           "フィットの初期値になります。\n"
           "\n"
           "  --fit 名前,...          フィットするパラメータ: donor-density,\n"
           "                          acceptor-density, donor-level, acceptor-level,\n"
           "                          electron-mass, hole-mass, gap\n"
           "  --quantity 量           測定量: n, p, hall, resistivity (抵抗率 rho、\n"
           "                          Ohm cm か Ohm m) (既定: 見出しから判断)\n"
           "  --hall-factor 値        ホール因子 r_H (既定: 1)\n"
           "  --transport             hall を二種キャリアの R_H で合わせます\n"
           "                          (resistivity では常にこのモデル)\n"
           "  --permittivity 値 など  輸送特性のモデルの値 (duvadovudiva-sweep の\n"
           "                          --columns transport と同じ、指定すると --transport)\n"
           "  --tmin 値, --tmax 値    フィットに使う温度範囲 (K)\n"
           "  --sheet 番号            表計算ファイルのシート (1 から、既定: 1)\n"
           "  --format text|csv       結果の形式 (既定: text)\n"
           "  --curve ファイル        フィットしたモデルを測定温度で csv に書きます\n"
           "  --slope T1,T2           T1〜T2 K の測定点の傾きから活性化エネルギーを求めます\n"
           "  --material si|ge|gaas   材料 (duvadovudiva-sweep と同じ)\n"
           "  --donor-level 値 など   初期値 (duvadovudiva-sweep --help を参照)\n"
           "  --statistics 統計       boltzmann か fermi-dirac\n"
           "  -h, --help              この使い方を表示します\n"
           "  --version               版を表示します\n"
           "\n"
           "終了コード: 0 成功、1 使い方の誤り、2 入力を受け付けない、\n"
           "3 計算が収束しない、4 書き込めない\n";
}

int RunFitCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunTool(kFitProgram, err, [&] {
        const FitOptions o = ParseFitOptions(args);
        if (o.action == FitOptions::Action::Help)
            WriteAll(out, FitCliHelp());
        else if (o.action == FitOptions::Action::Version)
            WriteAll(out, FitCliVersion());
        else
            return RunFit(o, out, err);
        return int(kExitOk);
    });
}

} // namespace duva
