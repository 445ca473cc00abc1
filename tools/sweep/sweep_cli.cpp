// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sweep/sweep_cli.h"
#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

#include "model/batch_run.h"
#include "model/input_fields.h"
#include "model/numtext.h"
#include "tools/common/destination.h"
#include "tools/common/output_file.h"
#include "tools/common/tool_error.h"
#include "tools/sweep/sweep_options.h"
#include "tools/sweep/sweep_output.h"

#include <ostream>

namespace duva {

namespace {

// " (--donor-density=1e15)": which sweep of several a message is about.
std::string Where(const SweepOptions& o, std::size_t sweep) {
    return o.Varies() ? " (" + o.variedName + "=" + o.SweepLabel(sweep) + ")" : std::string();
}

// Every sweep is checked before anything is written. The sweeps' texts are
// made one at a time from the options, so memory stays that of one sweep
// however long a list of values is.
void CheckSweeps(const SweepOptions& o) {
    for (std::size_t i = 0; i < o.SweepCount(); ++i) {
        const FieldTexts texts = o.SweepTexts(i);
        FieldTexts checkedTexts = texts;
        RunParameters ignored;
        const BatchRunResult checked = CheckBatchRun(checkedTexts, ignored);
        if (checked.outcome != BatchRunResult::Outcome::Finished)
            throw RefusedRun(texts, checked, Where(o, i));
        // The transport values of each sweep are checked here too.
        if (o.columns.set.Any())
            SweepTransport(o.columns, texts, Where(o, i));
    }
}

// Runs the sweep `index` into `writer`; throws ToolError where it stops.
void RunSweep(const SweepOptions& o, std::size_t index, SweepWriter& writer) {
    const FieldTexts texts = o.SweepTexts(index);
    NeutralityState endpointState;
    const BatchRunResult result = RunSweepStreaming(texts, endpointState, writer.Sink(index),
                                                    o.statistics, o.finish, o.degeneracy);
    if (result.outcome == BatchRunResult::Outcome::Finished)
        writer.EndSweep();
    switch (result.outcome) {
    case BatchRunResult::Outcome::Refused:
    case BatchRunResult::Outcome::NotANumber:
        throw RefusedRun(texts, result, Where(o, index));
    case BatchRunResult::Outcome::ArithmeticFailure:
        throw ToolError(kExitArithmetic,
                        ModelText::Fill(result.duringSweep
                                            ? Tr("the computation stopped at %1 K: %2")
                                            : Tr("the computation of the chart's range stopped "
                                                 "at %1 K: %2"),
                                        {FormatGeneral(result.temperature), result.message}) +
                            Where(o, index));
    case BatchRunResult::Outcome::Finished:
        break;
    }
}

// Runs every sweep into the -o file or `out`. A sweep that stops leaves
// what the destination keeps of a stopped run.
void RunSweeps(const SweepOptions& o, std::ostream& out) {
    OutputFile file;
    if (o.toFile)
        file.Open(o.outputPath);
    Destination destination = o.toFile ? Destination(file) : Destination(out);
    try {
        SweepWriter writer(o, destination);
        writer.Begin();
        for (std::size_t i = 0; i < o.SweepCount(); ++i)
            RunSweep(o, i, writer);
        destination.Finish();
    } catch (const ToolError&) {
        destination.Stop();
        throw;
    }
}

} // namespace

int RunSweepCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunTool(kSweepProgram, err, [&] {
        const SweepOptions o = ParseSweepOptions(args);
        if (o.action == SweepOptions::Action::Help)
            WriteAll(out, SweepCliHelp());
        else if (o.action == SweepOptions::Action::Version)
            WriteAll(out, SweepCliVersion());
        else {
            CheckSweeps(o);
            RunSweeps(o, out);
        }
        return int(kExitOk);
    });
}

} // namespace duva
