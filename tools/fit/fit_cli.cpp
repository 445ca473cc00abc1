// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_cli.h"
#include "model/model_text.h"
#include "tools/fit/fit_columns.h"
#include "tools/i18n/tool_language.h"

#include "import/measured_file.h"
#include "model/activation_energy.h"
#include "model/batch_run.h"
#include "model/curve_columns.h"
#include "model/curve_table.h"
#include "model/exact_neutrality.h"
#include "model/fit_start.h"
#include "model/numtext.h"
#include "model/sweep_table.h"
#include "model/transport_fit.h"
#include "tools/common/destination.h"
#include "tools/common/help_text.h"
#include "tools/common/output_file.h"
#include "tools/common/tool_error.h"
#include "tools/fit/fit_options.h"
#include "tools/sweep/sweep_columns.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace duva {
namespace {

// Turns a fit command line into a fitted table, a slope reading or both, and into an exit code.
// RunFitCli parses the arguments and hands the work to RunFit, which checks the start values,
// reads the data, narrows it to the temperature range and joins the texts of Fit and Slope. That
// text goes to `out` in one piece at the end, while notes go to `err` as they arise. A ToolError
// thrown on the way ends in RunTool, so a refused slope leaves the table of a finished fit
// unprinted.
const std::string kProgram = std::string(kFitProgram) + ": ";

// The mobility exponents and the Hall factor are pure numbers and get an empty unit. There is no
// default case, so that a compiler can warn when a new parameter is not handled; the last return
// covers values outside the enumerators.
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
    case FitParameter::ElectronMobility:
    case FitParameter::HoleMobility:
        return "cm^2/(V s)";
    case FitParameter::ElectronMobilityExponent:
    case FitParameter::HoleMobilityExponent:
    case FitParameter::HallFactor:
        return "";
    }
    return "";
}

// `s` filled with blanks to `width` columns; a longer one gets one blank, so
// that the next column stays apart ("hole-mobility-exponent 2.3").
std::string Padded(std::string s, std::size_t width) {
    // Measured in terminal columns, not bytes, because translated headings can hold characters two
    // columns wide. In an 18-column field "hole-mobility-exponent", 22 wide, gets its one blank.
    const std::size_t used = DisplayWidth(s);
    s.append(used < width ? width - used : 1, ' ');
    return s;
}

// Takes eV and gives meV with one decimal: 0.0456 becomes "45.6".
std::string Mev(double ev) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", ev * 1000);
    return buffer;
}

// The Hall reversal of a two-carrier Hall fit: the model's and the data's,
// K.
struct Reversal {
    // Each side can be empty by itself. The text table then says "none" for it and the csv row
    // leaves its field empty.
    std::optional<double> model, data;
};

// No temperature gives an empty string, not "0.0": the 0.0 only keeps the formatting from reading
// an empty optional.
std::string Kelvin(const std::optional<double>& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", t ? *t : 0.0);
    return t ? buffer : "";
}

// The status in words, and why where it is not converged.
std::string StatusText(const FitResult& r) {
    std::string s;
    switch (r.status) {
    case FitResult::Status::Converged:
        s = Tr("converged");
        break;
    case FitResult::Status::NotConverged:
        s = Tr("not converged");
        break;
    case FitResult::Status::AtBound:
        s = Tr("not converged: a value at a bound of its range");
        break;
    case FitResult::Status::Stopped:
        s = Tr("stopped");
        break;
    case FitResult::Status::Failed:
        s = Tr("failed");
        break;
    }
    if (!r.reason.empty())
        s += " (" + r.reason + ")";
    return s;
}

// Names and values are matched by index, so `o.fittedNames` must have the order of `r.values` and
// at least as many entries. The csv form returns early and holds no units, warnings or
// correlations.
std::string FitTable(const FitOptions& o, const FitResult& r,
                     const std::optional<Reversal>& reversal) {
    std::string s;
    if (o.format == FitOptions::Format::Csv) {
        s += "parameter,value,stderr\n";
        for (std::size_t i = 0; i < r.values.size(); ++i)
            s += o.fittedNames[i] + "," + FormatGeneral(r.values[i].value) + "," +
                 FormatGeneral(r.values[i].standardError) + "\n";
        // The comma at the end leaves the stderr field empty, so that this row and the two after
        // it keep the three fields of the header.
        s += "chi2," + FormatGeneral(r.chi2) + ",\n";
        s += "dof," + FormatGeneral(r.dof) + ",\n";
        s += std::string("status,") + FitStatusName(r.status) + ",\n";
        // Here the value column holds the model's reversal and the stderr column the data's, not
        // an error.
        if (reversal)
            s += "reversal," + Kelvin(reversal->model) + "," + Kelvin(reversal->data) + "\n";
        return s;
    }
    s += Tr("status: ") + StatusText(r) + "\n";
    s += Padded(Tr("parameter"), 18) + Padded(Tr("value"), 22) + Tr("standard error") + "\n";
    for (std::size_t i = 0; i < r.values.size(); ++i)
        s += Padded(o.fittedNames[i], 18) + Padded(FormatGeneral(r.values[i].value), 22) +
             Padded(FormatGeneral(r.values[i].standardError), 22) + UnitOf(r.values[i].parameter) +
             "\n";
    // With no degrees of freedom, as when four values are fitted to four points, the ratio is
    // shown as 0 and the division is not made.
    s += ModelText::Fill(Tr("χ² = %1  degrees of freedom = %2  χ²/dof = %3"),
                         {FormatGeneral(r.chi2), FormatGeneral(r.dof),
                          FormatGeneral(r.dof > 0 ? r.chi2 / r.dof : 0)}) +
         "\n";
    s += std::string(r.weighted ? Tr("errors: from the uncertainties of the measured data")
                                : Tr("errors: from the scatter of the residuals (times "
                                     "sqrt(χ²/dof))")) +
         "\n";
    s += Tr("iterations: ") + std::to_string(r.iterations) + "\n";
    if (reversal) {
        // Adds the unit only to a temperature that exists, so a missing one does not read as a
        // bare " K".
        const auto shown = [](const std::optional<double>& t) {
            return t ? Kelvin(t) + " K" : Tr("none");
        };
        s += ModelText::Fill(Tr("Hall reversal (R_H = 0): model %1, data %2"),
                             {shown(reversal->model), shown(reversal->data)}) +
             "\n";
    }
    // A single value correlates only with itself, so the matrix is left out. The rows carry names
    // and the columns do not: they follow the order of the rows.
    if (r.values.size() > 1) {
        s += Tr("correlation matrix:") + std::string("\n");
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            s += "  " + Padded(o.fittedNames[i], 18);
            for (double c : r.correlation[i]) {
                char cell[16];
                // Seven columns hold a sign and three decimals, so cells from -1.000 to 1.000 line
                // up with a blank between them.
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

// The slope alone does not tell which regime the points lie in, so all three readings are given
// and the user picks the one that applies. The csv form puts the range into one field, such as
// "100-200".
std::string SlopeText(const FitOptions& o, const ActivationReading& a) {
    if (o.format == FitOptions::Format::Csv)
        return "slope,E(meV),uncompensated-donor(meV),compensated-donor(meV),intrinsic-gap(meV)\n"
               "" +
               FormatGeneral(o.slopeLow) + "-" + FormatGeneral(o.slopeHigh) + "," + Mev(a.energy) +
               "," + Mev(a.uncompensatedDonor) + "," + Mev(a.compensatedDonor) + "," +
               Mev(a.intrinsicGap) + "\n";
    // For E = 50 meV and kT = 10 meV these formulas give 2(50 − 7.5) = 85, 50 − 15 = 35 and 2(50 −
    // 15) = 70 meV. %1 to %7 are filled in the order of the list, so a translation may move them
    // but the list must keep its order.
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
    // A null `transport` means a fit without a transport model. The header and every row are made
    // from the same column set, which keeps them in step.
    CurveColumnSet set;
    set.transport = transport != nullptr;
    const SweepTable table(',', set, AppendReportNumber);
    std::string s = table.Header("");
    std::string row;
    for (const MeasuredPoint& m : points) {
        // Each temperature is solved by itself with the fitted values. Rows keep the order of the
        // data, and two points at one temperature give two equal rows.
        const ExactPoint e = SolveNeutralityExact(r.fitted.statistics, m.temperature,
                                                  r.fitted.material, r.fitted.doping);
        PointResult p;
        p.temperature = m.temperature;
        // The solver gives logarithms of the densities. A very negative one becomes 0 here.
        p.electrons = std::exp(e.logElectrons);
        p.holes = std::exp(e.logHoles);
        p.fermiLevel = e.fermiLevel;
        p.bandGap = e.band.bandGap;
        // Without a transport model a default set fills the argument; `set.transport` is then
        // false.
        table.MakeRow(row, "", p, r.fitted, transport ? *transport : TransportParameters{});
        s += row;
    }
    return s;
}

// The start values, as the run checks take them.
RunParameters StartValues(const FitOptions& o) {
    const FieldTexts texts = o.model.SweepTexts(0);
    // The check gets a copy, so that a refusal is built from the texts as they were given.
    FieldTexts checkedTexts = texts;
    RunParameters start;
    const BatchRunResult checked = CheckBatchRun(checkedTexts, start);
    if (checked.outcome != BatchRunResult::Outcome::Finished)
        throw RefusedRun(texts, checked);
    // Statistics and degeneracy come straight from the options and replace what the check left in
    // `start`. They must therefore be set after it.
    start.statistics = o.model.statistics;
    start.doping.degeneracy = o.model.degeneracy;
    return start;
}

// The transport parameters of the two-carrier model: the material's
// defaults, the transport options, and the fit's Hall factor.
TransportParameters TransportValues(const FitOptions& o) {
    TransportParameters t = SweepTransport(o.model.columns, o.model.SweepTexts(0));
    // The Hall factor is an option of the fit itself and replaces the one SweepTransport returned.
    t.hallFactor = o.hallFactor;
    return t;
}

// The fit's start: the given values, or with --start auto those estimated
// from the points; `text` tells what was estimated (empty when nothing was).
RunParameters StartOfFit(const FitOptions& o, const RunParameters& given,
                         const MeasuredSeries& series, const std::vector<MeasuredPoint>& points,
                         std::string& text) {
    // The given values are the fallback: when nothing can be estimated they are returned unchanged
    // and `text` is not touched.
    RunParameters start = given;
    // A resistivity says nothing of the carrier type: the start stays given.
    if (o.autoStart && series.quantity != QuantityKind::Resistivity) {
        if (const std::optional<StartEstimate> e = EstimateStart(given, points, series.carrier)) {
            start = e->start;
            // The carrier type chooses the words too: electrons give "n-type" and ΔEd, holes
            // "p-type" and ΔEa.
            const bool electrons = e->carrier == MeasuredQuantity::Electrons;
            text = ModelText::Fill(
                Tr("start values from the data: %1, |Nd − Na| ≈ %2 cm^-3"),
                {electrons ? Tr("n-type") : Tr("p-type"), FormatGeneral(e->plateau)});
            // The level and the gap are each added only where the estimate has one, so the line
            // end is put on after both.
            if (e->level)
                text += ModelText::Fill(Tr(", freeze-out slope: %1 = %2 meV"),
                                        {electrons ? "ΔEd" : "ΔEa", Mev(*e->level)});
            if (e->gap)
                text += ModelText::Fill(Tr(", intrinsic slope: Eg ≈ %1 meV"), {Mev(*e->gap)});
            text += "\n";
        }
    }
    return start;
}

// The request with the transport model of --joint or --transport, whose
// values go into `transport`.
FitRequest RequestOfFit(const FitOptions& o, const RunParameters& start,
                        const MeasuredSeries& series, const std::vector<MeasuredPoint>& points,
                        const std::vector<MeasuredPoint>& resistivityPoints,
                        std::optional<TransportParameters>& transport) {
    // `transport` stays empty when neither option is set. Fit relies on that: it then passes no
    // transport columns to the curve and looks for no Hall reversal.
    FitRequest request;
    request.start = start;
    request.fitted = o.fitted;
    request.quantity = series.carrier;
    request.points = points;
    // Tested before --transport, since the joint request also needs the resistivity points, which
    // the other branch does not use.
    if (o.joint) {
        transport = TransportValues(o);
        request = WithJointTransportModel(request, resistivityPoints, *transport);
    } else if (o.transport) {
        transport = TransportValues(o);
        request = WithTransportModel(
            request, o.resistivity ? TransportQuantity::Resistivity : TransportQuantity::Hall,
            *transport);
    }
    return request;
}

// R_H fitted with the one-carrier model: refused when it changes sign, else
// read as the Hall density (R_H = 0 left out), with a note on `err`.
void TakeOneCarrierHall(const FitOptions& o, FitRequest& request, std::ostream& err) {
    // The one-carrier model has a Hall density of one sign only.
    if (HasBothHallSigns(request.points))
        throw ToolError(kExitRefused,
                        "'" + o.dataPath + "': " +
                            Tr("R_H changes sign (a Hall reversal): only the two-carrier "
                               "model can fit it; add --transport"));
    err << kProgram
        << Tr("note: the Hall coefficient is fitted as the density r_H/(q|R_H|) of one "
              "carrier; where both carriers conduct (towards the intrinsic range) only "
              "--transport fits it")
        << "\n";
    // Written as !(density > 0) so that a NaN is left out along with zero and negative values.
    // Only the request loses these points: the curve file still has a row at their temperatures.
    request.points.erase(std::remove_if(request.points.begin(), request.points.end(),
                                        [](const MeasuredPoint& p) { return !(p.density > 0); }),
                         request.points.end());
}

// The model's and the data's Hall reversal over the Hall points' range;
// std::nullopt without Hall points.
std::optional<Reversal> HallReversalOf(const FitRequest& request, const FitResult& result) {
    // A joint request mixes Hall and resistivity points. Only the Hall ones may set the range and
    // show a change of sign.
    std::vector<MeasuredPoint> hallPoints;
    for (const MeasuredPoint& p : request.points)
        if (!p.resistivity)
            hallPoints.push_back(p);
    if (hallPoints.empty())
        return std::nullopt;
    // The points need not be sorted by temperature. Both iterators are dereferenced below, which
    // is valid only because the empty case has already returned.
    const auto [low, high] = std::minmax_element(
        hallPoints.begin(), hallPoints.end(), [](const MeasuredPoint& a, const MeasuredPoint& b) {
            return a.temperature < b.temperature;
        });
    // Uses the fitted transport values, not the start ones, so that the reversal belongs to the
    // model in the table.
    return Reversal{ModelHallReversal(result.fitted, result.fittedTransport, low->temperature,
                                      high->temperature),
                    DataHallReversal(hallPoints)};
}

// The fit's table; writes the --curve file. A fit that did not converge
// adds its warning to `err` and sets `status`.
std::string Fit(const FitOptions& o, const RunParameters& given, const MeasuredSeries& series,
                const std::vector<MeasuredPoint>& points,
                const std::vector<MeasuredPoint>& resistivityPoints, std::ostream& err,
                int& status) {
    std::string startText;
    // The start must be settled before the request is made, because the request copies it.
    const RunParameters start = StartOfFit(o, given, series, points, startText);
    std::optional<TransportParameters> transport;
    FitRequest request = RequestOfFit(o, start, series, points, resistivityPoints, transport);
    const bool hall = series.quantity == QuantityKind::Hall;
    // Must come before the fit, as it can refuse the data and drops points from the request.
    if (hall && !o.transport)
        TakeOneCarrierHall(o, request, err);
    int restarts = 0;
    const FitResult result = FitWithRestarts(request, &restarts);
    // Only the text format tells of restarts; in csv an extra line would break the table.
    if (restarts > 0 && o.format == FitOptions::Format::Text)
        startText += ModelText::Fill(Tr("the first fit ended badly: %1 other starts tried, the "
                                        "best taken"),
                                     {std::to_string(restarts)}) +
                     "\n";
    // A failed fit ends here with the code for refused input and no table. Any other status that
    // is not converged still prints its last values, and the run ends with kExitArithmetic.
    if (result.status == FitResult::Status::Failed)
        throw ToolError(kExitRefused, result.error);
    if (result.status != FitResult::Status::Converged) {
        err << kProgram
            << ModelText::Fill(Tr("%1; the table shows the last values"), {StatusText(result)})
            << "\n";
        status = kExitArithmetic;
    }
    // Needs both Hall data and a transport model: a one-carrier density cannot change sign.
    const std::optional<Reversal> reversal =
        hall && transport ? HallReversalOf(request, result) : std::nullopt;
    // Written for a fit that did not converge as well. If making the table or writing throws
    // before Commit, the destructor of `file` abandons the output, and a regular file already
    // there stays as it was.
    if (!o.curvePath.empty()) {
        OutputFile file;
        file.Open(o.curvePath);
        file.Write(CurveTable(result, points, transport ? &result.fittedTransport : nullptr));
        file.Commit();
    }
    return (o.format == FitOptions::Format::Text ? startText : std::string()) +
           FitTable(o, result, reversal);
}

// --slope: the activation energy of the points between its temperatures.
std::string Slope(const FitOptions& o, const MeasuredSeries& series) {
    // Works on the whole series, not on the points cut to the fit's temperature range: --slope has
    // its own limits.
    std::vector<double> ts, ns;
    // A Hall density is a carrier density only below a Hall reversal.
    const std::optional<double> reversal =
        series.quantity == QuantityKind::Hall ? DataHallReversal(series.points) : std::nullopt;
    // Both limits are included, the reversal is not. With 100 to 200 K and a reversal at 150 K,
    // points from 100 K up to just below 150 K are used.
    for (const MeasuredPoint& p : series.points)
        if (p.temperature >= o.slopeLow && p.temperature <= o.slopeHigh &&
            (!reversal || p.temperature < *reversal)) {
            ts.push_back(p.temperature);
            ns.push_back(p.density);
        }
    try {
        return SlopeText(o, ReadActivation(ts, ns));
    } catch (const std::invalid_argument&) {
        // Turns the library's exception into a refusal. RunTool catches only ToolError, so
        // std::invalid_argument would pass it by.
        throw ToolError(kExitRefused,
                        ModelText::Fill(Tr("--slope: %1–%2 K holds fewer than two measured "
                                           "points of different temperatures"),
                                        {FormatGeneral(o.slopeLow), FormatGeneral(o.slopeHigh)}));
    }
}

// Fits and reads slopes as the options ask; the exit code.
int RunFit(const FitOptions& o, std::ostream& out, std::ostream& err) {
    const RunParameters start = StartValues(o); // checked before the file is read
    // The result is dropped, as RequestOfFit makes the values again. Whatever the call refuses is
    // refused before the file is read.
    if (o.transport)
        TransportValues(o);
    const MeasuredInput input = ReadSeries(o);
    const MeasuredSeries& series = input.series;
    // Both limits are inclusive and a missing one leaves its side open. With only a minimum of 100
    // K, every point from 100 K up stays.
    const auto inRange = [&](const MeasuredSeries& s) {
        std::vector<MeasuredPoint> points;
        for (const MeasuredPoint& p : s.points)
            if ((!o.minTemperature || p.temperature >= *o.minTemperature) &&
                (!o.maxTemperature || p.temperature <= *o.maxTemperature))
                points.push_back(p);
        return points;
    };
    const std::vector<MeasuredPoint> points = inRange(series);
    // The second series gets the same range as the first, and is empty when the input has none.
    const std::vector<MeasuredPoint> resistivityPoints =
        input.resistivity ? inRange(*input.resistivity) : std::vector<MeasuredPoint>{};
    if (input.decimalComma)
        err << kProgram << Tr("note: the file writes decimal commas; they were read as points")
            << "\n";
    // The counts are those of the main series over the whole file, before the temperature range is
    // applied.
    if (series.skippedEmpty + series.refusedNonPositive > 0)
        err << kProgram
            << ModelText::Fill(
                   Tr("left out rows: %1 with an empty value, %2 with a value not "
                      "positive"),
                   {std::to_string(series.skippedEmpty), std::to_string(series.refusedNonPositive)})
            << "\n";

    // Collected first and written once, so that a fit or slope that throws leaves nothing on
    // `out`.
    std::string text;
    int status = kExitOk;
    // The fit and the slope do not exclude each other; with both, the slope follows the table.
    if (!o.fitted.empty())
        text += Fit(o, start, series, points, resistivityPoints, err, status);
    if (o.slope)
        text += Slope(o, series);
    WriteAll(out, text);
    // Stays kExitOk unless Fit changed it, so a printed table does not by itself mean success.
    return status;
}

} // namespace

std::string FitCliVersion() {
    return ToolVersionLine(kFitProgram);
}

int RunFitCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunTool(kFitProgram, err, [&] {
        // Parsed inside the lambda, so that a usage error is also printed with the program's name
        // and gets its exit code.
        const FitOptions o = ParseFitOptions(args);
        if (o.action == FitOptions::Action::Help)
            WriteAll(out, FitCliHelp());
        else if (o.action == FitOptions::Action::Version)
            WriteAll(out, FitCliVersion());
        else
            return RunFit(o, out, err);
        // The cast is needed: the lambda's return type is deduced, and the enumerator's type would
        // not match the int that RunFit returns.
        return int(kExitOk);
    });
}

} // namespace duva
