// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sweep/sweep_output.h"

#include "model/curve_table.h"
#include "model/impurity_degeneracy.h"
#include "model/presets.h"
#include "model/statistics.h"
#include "model/text_result.h"
#include "tools/common/help_text.h"

#include <algorithm>
#include <vector>

namespace duva {

namespace {

// The fields a material preset writes.
bool PresetSetsField(Field f) {
    // Finds the fields by effect: the first preset is applied to one of two equal sets, and a
    // field that then differs is one it writes. That preset stands for all the others.
    FieldTexts a, b;
    ApplyPreset(MaterialPresets()[0], a);
    return a[f] != b[f];
}

// The comment lines of --columns: with the material varied, the transport
// parameters of each material in the order the sweeps first take it.
std::string ExtraColumnComments(const SweepOptions& o) {
    std::string c = ColumnCommentLines(o.columns);
    // Without a varied material one set of lines is enough, taken from sweep 0 and given no label.
    if (!o.VariesMaterial())
        return c + TransportCommentLines(o.columns, o.SweepTexts(0), {});
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < o.SweepCount(); ++i) {
        // The label is already trimmed, so "si,ge, si" gives lines for si and ge once each.
        const std::string label = o.SweepLabel(i);
        if (std::find(seen.begin(), seen.end(), label) != seen.end())
            continue;
        seen.push_back(label);
        c += TransportCommentLines(o.columns, o.SweepTexts(i), label);
    }
    return c;
}

// The lines above a csv or tsv header that --comment asks for.
std::string CommentLines(const SweepOptions& o) {
    std::string c = "# " + ToolVersionLine(kSweepProgram);
    if (o.hasMaterial)
        c += "# --material=" + o.material + "\n";
    if (o.statistics == Statistics::FermiDirac)
        c += "# --statistics=fermi-dirac\n";
    if (o.finish == WalkFinish::Exact)
        c += "# --finish=exact\n";
    if (!IsOriginalDegeneracy(o.degeneracy))
        c += "# --degeneracy=" + DegeneracyOptionText(o.degeneracy) + "\n";
    if (o.precision == SweepPrecision::RoundTrip)
        c += "# --precision=round-trip\n";
    // Sweep 0 can speak for all sweeps because the fields that differ between them are handled
    // apart: the varied field shows its whole list, and preset values are left out when the
    // material varies.
    const FieldTexts first = o.SweepTexts(0);
    for (const auto& f : FieldOptions()) {
        const bool isVaried = o.Varies() && !o.VariesMaterial() && f.field == o.variedField;
        // With the material varied, its values differ from sweep to sweep:
        // only the ones the user set are named.
        const bool fromPreset =
            o.VariesMaterial() && !o.overrides.contains(f.field) && PresetSetsField(f.field);
        if (fromPreset)
            continue;
        // The varied field is written as the user gave it, for example "1e15,1e16". Its entry in
        // `overrides` exists, since variedField was picked from there.
        c += std::string("# ") + f.name + "=" +
             (isVaried ? o.overrides.at(f.field) : first[f.field]) + "\n";
    }
    return c + ExtraColumnComments(o);
}

} // namespace

// The options and the destination are kept by reference, so both must outlive the writer.
SweepWriter::SweepWriter(const SweepOptions& options, Destination& destination)
    : options_(options), destination_(destination),
      table_(options.format == SweepFormat::Tsv ? '\t' : ',', options.columns.set,
             options.precision == SweepPrecision::RoundTrip ? AppendRoundTripNumber
                                                            : AppendReportNumber) {}

void SweepWriter::Begin() {
    if (options_.format == SweepFormat::Text)
        return;
    if (options_.comment)
        destination_.Append(CommentLines(options_));
    // The label column is named after the varied option without its two dashes: "--donor-density"
    // becomes "donor-density".
    destination_.Append(
        table_.Header(options_.Varies() ? std::string_view(options_.variedName).substr(2) : ""));
}

SweepWriter::ColumnInputs SweepWriter::PrepareColumns(std::size_t index) const {
    ColumnInputs inputs;
    // Without optional columns the defaults are returned and the checks aren't run again.
    if (!options_.columns.set.Any())
        return inputs;
    const FieldTexts texts = options_.SweepTexts(index);
    // The check works on a copy, so SweepTransport below gets the sweep's texts as SweepTexts
    // built them.
    FieldTexts checkedTexts = texts;
    CheckBatchRun(checkedTexts, inputs.run);
    // Set after CheckBatchRun, so the user's statistics and degeneracy hold whatever it left in
    // `run`.
    inputs.run.statistics = options_.statistics;
    inputs.run.doping.degeneracy = options_.degeneracy;
    inputs.transport = SweepTransport(options_.columns, texts);
    return inputs;
}

// The callbacks capture this writer and share its buffers, so it must outlive the sinks, and the
// sweeps have to run one after another.
BatchRunSink SweepWriter::Sink(std::size_t index) {
    BatchRunSink sink;
    if (options_.format != SweepFormat::Text) {
        // Each row of a sweep of several starts with the sweep's value.
        const std::string label =
            options_.Varies() ? table_.LabelCell(options_.SweepLabel(index)) : std::string();
        // The column inputs are computed once, when the sink is made, and kept in the callback
        // instead of being rebuilt for each row.
        sink.point = [this, label, inputs = PrepareColumns(index)](const PointResult& p) {
            table_.MakeRow(row_, label, p, inputs.run, inputs.transport);
            destination_.Append(row_);
        };
        return sink;
    }
    sink.start = [this](const FieldTexts& used) {
        // The head is only collected here. Clearing it first keeps the lines of a sweep that never
        // wrote them out of the next one.
        pendingHead_.clear();
        for (const auto& t : used.text) {
            pendingHead_ += t;
            pendingHead_ += kLineEnd;
        }
        for (const std::string& line :
             {StatisticsLine(options_.statistics), DegeneracyLine(options_.degeneracy)})
            if (!line.empty()) {
                pendingHead_ += line;
                pendingHead_ += kLineEnd;
            }
    };
    sink.point = [this](const PointResult& p) {
        // Must precede the row, so the input lines come above the first point. On later points the
        // head is already empty and nothing is added.
        WritePendingHead();
        row_.clear();
        AppendTextResultPointLine(row_, p);
        row_ += kLineEnd;
        destination_.Append(row_);
    };
    return sink;
}

// Called for each text point and again by EndSweep, so a sweep that started but gave no points
// still gets its head. For csv and tsv nothing is ever held back, and the call does nothing.
void SweepWriter::WritePendingHead() {
    if (pendingHead_.empty())
        return;
    destination_.Append(pendingHead_);
    pendingHead_.clear();
}

} // namespace duva
