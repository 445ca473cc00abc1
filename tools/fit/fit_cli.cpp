// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_cli.h"
#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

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
    s += Padded(Tr("parameter"), 18) + Padded(Tr("value"), 22) + Tr("standard error") + "\n";
    for (std::size_t i = 0; i < r.values.size(); ++i)
        s += Padded(o.fittedNames[i], 18) + Padded(FormatGeneral(r.values[i].value), 22) +
             Padded(FormatGeneral(r.values[i].standardError), 22) + UnitOf(r.values[i].parameter) +
             "\n";
    s += ModelText::Fill(Tr("χ² = %1  degrees of freedom = %2  χ²/dof = %3"),
                         {FormatGeneral(r.chi2), FormatGeneral(r.dof),
                          FormatGeneral(r.dof > 0 ? r.chi2 / r.dof : 0)}) +
         "\n";
    s += std::string(r.weighted ? Tr("errors: from the uncertainties of the measured data")
                                : Tr("errors: from the scatter of the residuals (times "
                                     "sqrt(χ²/dof))")) +
         "\n";
    s += Tr("iterations: ") + std::to_string(r.iterations) + "\n";
    if (r.values.size() > 1) {
        s += Tr("correlation matrix:") + std::string("\n");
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
        s += Tr("warning: ") + w + "\n";
    return s;
}

std::string SlopeText(const FitOptions& o, const ActivationReading& a) {
    if (o.format == FitOptions::Format::Csv)
        return "slope,E(meV),uncompensated-donor(meV),compensated-donor(meV),intrinsic-gap(meV)\n"
               "" +
               FormatGeneral(o.slopeLow) + "-" + FormatGeneral(o.slopeHigh) + "," + Mev(a.energy) +
               "," + Mev(a.uncompensatedDonor) + "," + Mev(a.compensatedDonor) + "," +
               Mev(a.intrinsicGap) + "\n";
    return ModelText::Fill(Tr("activation energy of the slope (%1–%2 K, %3 points): E = %4 meV\n"
                              "  if uncompensated freeze-out: ΔEd ≈ 2(E − 3/4·kT) = %5 meV\n"
                              "  if compensated freeze-out: ΔEd ≈ E − 3/2·kT = %6 meV\n"
                              "  if intrinsic: Eg ≈ 2(E − 3/2·kT) = %7 meV\n"),
                           {FormatGeneral(o.slopeLow), FormatGeneral(o.slopeHigh),
                            std::to_string(a.pointCount), Mev(a.energy), Mev(a.uncompensatedDonor),
                            Mev(a.compensatedDonor), Mev(a.intrinsicGap)});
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

// The options a raw quantity needs that were not given: "--current,
// --field"; empty when none is missing.
std::string MissingSampleOptions(const FitOptions& o, QuantityKind kind) {
    const SampleSheet& s = o.sample;
    std::vector<std::pair<const char*, double>> needed;
    if (kind == QuantityKind::HallVoltage)
        needed = {{"--current", s.current}, {"--field", s.field}, {"--thickness", s.thickness}};
    else if (kind == QuantityKind::SampleVoltage)
        needed = {{"--current", s.current},
                  {"--length", s.length},
                  {"--width", s.width},
                  {"--thickness", s.thickness}};
    else if (kind == QuantityKind::Resistance)
        needed = {{"--length", s.length}, {"--width", s.width}, {"--thickness", s.thickness}};
    else if (kind == QuantityKind::VanDerPauw)
        needed = {{"--thickness", s.thickness}};
    std::string missing;
    for (const auto& [name, value] : needed)
        if (!(value > 0))
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    return missing;
}

// "column 2 ("U_H")": a column of the file as a message names it.
std::string ColumnText(const MeasuredTable& table, int column) {
    std::string text = ModelText::Fill(Tr("column %1"), {std::to_string(column + 1)});
    if (std::size_t(column) < table.header.size() && !table.header[std::size_t(column)].empty())
        text += " (\"" + table.header[std::size_t(column)] + "\")";
    return text;
}

// The columns to read: recognised from the header, then overridden by the
// column, unit and sample options. A unit the header writes and the reader
// does not know is refused unless an option gives it.
ColumnChoice ColumnsOf(const FitOptions& o, const MeasuredTable& table) {
    const std::string file = "'" + o.dataPath + "': ";
    const HeaderReading header = ReadHeader(table.header, o.quantity);
    ColumnChoice choice = header.found;
    if (table.header.empty()) {
        choice = ColumnChoice{};
        choice.quantity = o.quantity.value_or(QuantityKind::Electrons);
        // No header says the voltage's unit.
        if (choice.quantity == QuantityKind::HallVoltage ||
            choice.quantity == QuantityKind::SampleVoltage)
            choice.valueScale = 0;
    } else if (o.quantity) {
        choice.quantity = *o.quantity;
    }
    int columns = int(table.header.size());
    for (const auto& row : table.rows)
        columns = std::max(columns, int(row.size()));
    const auto column = [&](const char* option, const std::optional<int>& given, int& into) {
        if (!given)
            return false;
        if (*given >= columns)
            throw ToolError(kExitRefused, file + option + ": " +
                                              ModelText::Fill(Tr("the file has %1 columns"),
                                                              {std::to_string(columns)}));
        const bool changed = into != *given;
        into = *given;
        return changed;
    };
    const auto headerUnit = [&](int c) {
        return std::size_t(c) < table.header.size() ? HeaderUnitText(table.header[std::size_t(c)])
                                                    : std::string();
    };
    bool temperatureUnsure =
        header.unsureColumn >= 0 && header.unsureColumn == choice.temperatureColumn;
    bool valueUnsure = header.unsureColumn >= 0 && header.unsureColumn == choice.quantityColumn;
    if (column("--temperature-column", o.temperatureColumn, choice.temperatureColumn))
        temperatureUnsure = !SetTemperatureUnitText(choice, headerUnit(choice.temperatureColumn));
    if (column("--value-column", o.valueColumn, choice.quantityColumn)) {
        const std::string unit = headerUnit(choice.quantityColumn);
        valueUnsure = !SetQuantityUnitText(choice, unit);
    }
    column("--second-column", o.secondColumn, choice.secondColumn);
    column("--offset-column", o.offsetColumn, choice.offsetColumn);
    if (o.temperatureUnit) {
        choice.temperatureUnit = *o.temperatureUnit;
        temperatureUnsure = false;
    }
    if (o.valueUnit) {
        if (!SetQuantityUnitText(choice, *o.valueUnit))
            throw ToolError(kExitRefused,
                            ModelText::Fill(Tr("--value-unit: '%1' is no unit of this quantity"),
                                            {*o.valueUnit}));
        valueUnsure = false;
    }
    if (choice.temperatureColumn < 0 || choice.quantityColumn < 0) {
        if (o.resistivity && (!o.quantity || *o.quantity == QuantityKind::Resistivity))
            throw ToolError(kExitRefused,
                            file + Tr("the headers do not show the temperature and "
                                      "resistivity columns (use headers such as T and rho)"));
        throw ToolError(kExitRefused,
                        file + Tr("the headers do not show the temperature and measured "
                                  "columns (use headers such as T and n, p, R_H)"));
    }
    if (valueUnsure || temperatureUnsure || choice.valueScale == 0) {
        const int c = temperatureUnsure ? choice.temperatureColumn : choice.quantityColumn;
        throw ToolError(
            kExitRefused,
            file + ModelText::Fill(Tr("%1: the unit is not known; give %2 "
                                      "(or write the unit in the header)"),
                                   {ColumnText(table, c),
                                    temperatureUnsure ? "--temperature-unit" : "--value-unit"}));
    }
    if (choice.quantity == QuantityKind::VanDerPauw && choice.secondColumn < 0)
        throw ToolError(kExitRefused,
                        file + Tr("van der Pauw needs the R_B column: give --second-column"));
    if (const std::string missing = MissingSampleOptions(o, choice.quantity); !missing.empty())
        throw ToolError(kExitRefused,
                        file +
                            ModelText::Fill(Tr("%1 needs %2"),
                                            {ColumnText(table, choice.quantityColumn), missing}));
    choice.sample = o.sample;
    choice.hallSign = o.hallSign;
    choice.hallFactor = o.hallFactor;
    return choice;
}

// The measured points of the data file, in its columns.
MeasuredSeries ReadSeries(const FitOptions& o) {
    try {
        const MeasuredTable table = ReadMeasuredFile(o.dataPath, o.sheet);
        const ColumnChoice choice = ColumnsOf(o, table);
        const QuantityKind fitted = FittedQuantity(choice.quantity);
        if (o.transport && fitted != QuantityKind::Hall && fitted != QuantityKind::Resistivity)
            throw ToolError(kExitRefused,
                            "'" + o.dataPath + "': " +
                                Tr("the transport model is for measured Hall coefficients or "
                                   "resistivities"));
        return ReadMeasuredSeries(table, choice);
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
        err << kProgram
            << ModelText::Fill(Tr("not converged after %1 iterations; the table shows the last "
                                  "values"),
                               {std::to_string(result.iterations)})
            << "\n";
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
        throw ToolError(kExitRefused,
                        ModelText::Fill(Tr("--slope: %1–%2 K holds fewer than two measured "
                                           "points of different temperatures"),
                                        {FormatGeneral(o.slopeLow), FormatGeneral(o.slopeHigh)}));
    }
}

// Fits and reads slopes as the options ask; the exit code.
int RunFit(const FitOptions& o, std::ostream& out, std::ostream& err) {
    const RunParameters start = StartValues(o); // checked before the file is read
    if (o.transport)
        TransportValues(o);
    const MeasuredSeries read = ReadSeries(o);
    // The fits and slopes below take the Hall rows of the first row's sign
    // (R_H != 0), as the one-carrier Hall density reads them.
    MeasuredSeries series = read;
    series.points = SameSignPoints(read);
    const std::size_t zeroHall =
        read.points.size() - series.points.size() - std::size_t(read.mixedSign);
    std::vector<MeasuredPoint> points;
    for (const MeasuredPoint& p : series.points)
        if ((!o.minTemperature || p.temperature >= *o.minTemperature) &&
            (!o.maxTemperature || p.temperature <= *o.maxTemperature))
            points.push_back(p);
    if (read.skippedEmpty + read.refusedNonPositive + read.mixedSign + int(zeroHall) > 0)
        err << kProgram
            << ModelText::Fill(Tr("left out rows: %1 with an empty value, %2 with a value not "
                                  "positive, %3 with a Hall coefficient of the other sign"),
                               {std::to_string(read.skippedEmpty),
                                std::to_string(std::size_t(read.refusedNonPositive) + zeroHall),
                                std::to_string(read.mixedSign)})
            << "\n";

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
    return std::string(
               Tr("Usage: duvadovudiva-fit [OPTION...] MEASURED-DATA\n"
                  "\n"
                  "Fits the carrier model of the window by least squares to a table of measured\n"
                  "electron density n(T), hole density p(T) or Hall coefficient R_H(T) (csv, tsv,\n"
                  "whitespace-separated, .xls, .xlsx, .ods). The material and impurity options\n"
                  "are those of duvadovudiva-sweep and give the fit's start values.\n"
                  "\n"
                  "  --fit NAME,...          parameters to fit: donor-density,\n"
                  "                          acceptor-density, donor-level, acceptor-level,\n"
                  "                          electron-mass, hole-mass, gap\n"
                  "  --quantity QUANTITY     measured quantity: n, p, hall, resistivity (rho,\n"
                  "                          Ohm cm or Ohm m) (default: from the headers)\n"
                  "  --hall-factor VALUE     Hall factor r_H (default: 1)\n"
                  "  --transport             fit hall with the two-carrier R_H\n"
                  "                          (always this model for resistivity)\n"
                  "  --permittivity VALUE etc.  values of the transport model (as\n"
                  "                          duvadovudiva-sweep --columns transport; implies "
                  "--transport)\n"
                  "  --tmin VALUE, --tmax VALUE  temperature range of the fit (K)\n"
                  "  --sheet NUMBER          sheet of a spreadsheet file (from 1, default: 1)\n"
                  "  --format text|csv       format of the result (default: text)\n"
                  "  --curve FILE            write the fitted model at the measured temperatures "
                  "as csv\n"
                  "  --slope T1,T2           activation energy from the slope of the points in "
                  "T1-T2 K\n"
                  "  --material si|ge|gaas   material (as in duvadovudiva-sweep)\n"
                  "  --donor-level VALUE etc.  start values (see duvadovudiva-sweep --help)\n"
                  "  --statistics STATISTICS  boltzmann or fermi-dirac\n"
                  "  --language ja|en        language of the help and the messages\n"
                  "                          (default: from the locale)\n"
                  "  -h, --help              show this help\n"
                  "  --version               show the version\n"
                  "\n"
                  "Exit status: 0 success, 1 usage error, 2 input refused,\n"
                  "3 the computation did not converge, 4 cannot write\n")) +
           Tr("\n"
              "Columns as a lab records them (units written with the number, as 30mA):\n"
              "  --quantity hall-voltage  Hall voltage U_H; R_H = U_H d / (I B)\n"
              "  --quantity sample-voltage  voltage U_p along a bar; rho = U_p w d / (I L)\n"
              "  --quantity resistance  resistance R of a bar; rho = R w d / L\n"
              "  --quantity van-der-pauw  R_A and R_B; rho from the van der Pauw equation\n"
              "  --quantity conductivity  sigma (S/cm or S/m); rho = 1 / sigma\n"
              "  --current I, --field B   sample current (A, mA, uA) and field (T, mT, G)\n"
              "  --thickness d, --length L, --width w  sample sizes (m, mm, um)\n"
              "  --hall-sign measured|n|p  sign of R_H: as measured, or negative (n) or\n"
              "                          positive (p) at the first row\n"
              "  --temperature-column N, --value-column N  the columns (from 1); they\n"
              "                          override the headers\n"
              "  --second-column N       R_B of van der Pauw\n"
              "  --offset-column N       U_H at B = 0, subtracted from U_H\n"
              "  --temperature-unit K|C  unit of the temperature column\n"
              "  --value-unit UNIT       unit of the value column (mV, m^3/C, Ohm m, ...)\n");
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
