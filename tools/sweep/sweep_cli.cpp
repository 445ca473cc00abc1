// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep_cli.h"

#include "model/batch_run.h"
#include "model/input_fields.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "model/run_checks.h"
#include "model/statistics.h"
#include "model/text_result.h"
#include "output_file.h"
#include "sweep_options.h"
#include "sweep_table.h"
#include "tools/sweep/sweep_columns.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string_view>

#ifndef DUVA_VERSION
#define DUVA_VERSION "0"
#endif

namespace duva {

namespace {

// The fields a material preset writes.
bool PresetSetsField(Field f) {
    FieldTexts a, b;
    ApplyPreset(MaterialPresets()[0], a);
    return a[f] != b[f];
}

// A write to the output failed; what() is the reason.
struct WriteFailed {
    std::string reason;
};

// Where the result goes: standard output or the -o file. Standard output is
// written in chunks as the rows come, or held whole until the run has
// finished (the text format, which prints nothing for a failed run).
class Destination {
  public:
    Destination(std::ostream& out, bool holdAll) : out_(&out), holdAll_(holdAll) {}
    explicit Destination(OutputFile& file) : file_(&file) {}

    void append(std::string_view bytes) {
        if (file_) {
            std::string error;
            if (!file_->write(bytes, error))
                throw WriteFailed{error};
            return;
        }
        buffer_.append(bytes);
        if (!holdAll_ && buffer_.size() >= (1u << 16))
            flushOut();
    }

    // The run finished: everything goes out.
    void finish() {
        if (file_) {
            std::string error;
            if (!file_->commit(error))
                throw WriteFailed{error};
            return;
        }
        flushOut();
    }

    // The run stopped: keep what may be kept.
    void stop() {
        if (file_) {
            file_->abandon();
            return;
        }
        if (holdAll_) {
            buffer_.clear();
            return;
        }
        try {
            flushOut();
        } catch (const WriteFailed&) {
        }
    }

  private:
    void flushOut() {
        out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        out_->flush();
        buffer_.clear();
        if (!*out_)
            throw WriteFailed{};
    }

    std::ostream* out_ = nullptr;
    OutputFile* file_ = nullptr;
    bool holdAll_ = false;
    std::string buffer_;
};

// The comment lines of --columns: with the material varied, the transport
// parameters of each material in the order the sweeps first take it.
std::string ExtraColumnComments(const SweepOptions& o) {
    std::string c = ColumnCommentLines(o.columns);
    if (!o.VariesMaterial())
        return c + TransportCommentLines(o.columns, o.SweepTexts(0), {});
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < o.SweepCount(); ++i) {
        const std::string label = o.SweepLabel(i);
        if (std::find(seen.begin(), seen.end(), label) != seen.end())
            continue;
        seen.push_back(label);
        c += TransportCommentLines(o.columns, o.SweepTexts(i), label);
    }
    return c;
}

// What a sweep's optional columns are computed with.
struct ColumnInputs {
    RunParameters run;
    TransportParameters transport;
};

// The run's values and the transport parameters of the sweep with `texts`.
// false, with the option to blame and the reason, when a transport value is
// refused.
bool PrepareColumns(const SweepOptions& o, const FieldTexts& texts, ColumnInputs& inputs,
                    std::string& option, std::string& message) {
    if (!o.columns.set.Any())
        return true;
    FieldTexts checkedTexts = texts;
    CheckBatchRun(checkedTexts, inputs.run);
    inputs.run.statistics = o.statistics;
    return SweepTransport(o.columns, texts, inputs.transport, option, message);
}

// The lines above a csv or tsv header that --comment asks for.
std::string CommentLines(const SweepOptions& o) {
    std::string c = std::string("# ") + kSweepProgram + " " + DUVA_VERSION + "\n";
    if (o.hasMaterial)
        c += "# --material=" + o.material + "\n";
    if (o.statistics == Statistics::FermiDirac)
        c += "# --statistics=fermi-dirac\n";
    if (o.precision == SweepPrecision::RoundTrip)
        c += "# --precision=round-trip\n";
    const FieldTexts first = o.SweepTexts(0);
    for (const auto& f : FieldOptions()) {
        const bool isVaried = o.Varies() && !o.VariesMaterial() && f.field == o.variedField;
        // With the material varied, its values differ from sweep to sweep:
        // only the ones the user set are named.
        const bool fromPreset =
            o.VariesMaterial() && !o.overrides.contains(f.field) && PresetSetsField(f.field);
        if (fromPreset)
            continue;
        c += std::string("# ") + f.name + "=" +
             (isVaried ? o.overrides.at(f.field) : first[f.field]) + "\n";
    }
    return c + ExtraColumnComments(o);
}

// --help and --version: the text, or exit 4 when it cannot be written.
int WriteInformation(const std::string& text, std::ostream& out, std::ostream& err) {
    out << text;
    out.flush();
    if (!out) {
        err << kSweepProgram << ": 標準出力に書き込めません\n";
        return kExitWrite;
    }
    return kExitOk;
}

} // namespace

int RunSweepCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SweepOptions o;
    if (std::string error; !ParseSweepOptions(args, o, error)) {
        err << error << "\n";
        return kExitUsage;
    }
    if (o.action == SweepOptions::Action::Help)
        return WriteInformation(SweepCliHelp(), out, err);
    if (o.action == SweepOptions::Action::Version)
        return WriteInformation(SweepCliVersion(), out, err);

    // The sweeps' texts are made one at a time from the options, so memory
    // stays that of one sweep however long a list of values is.
    const auto where = [&](std::size_t sweep) {
        return o.Varies() ? " (" + o.variedName + "=" + o.SweepLabel(sweep) + ")" : std::string();
    };
    const auto refused = [&](std::size_t sweep, const FieldTexts& texts,
                             const BatchRunResult& result) {
        err << kSweepProgram << ": ";
        if (const std::string option = RefusedOption(texts, result); !option.empty())
            err << option << ": ";
        err << result.message << where(sweep) << "\n";
        return kExitRefused;
    };

    // Every sweep is checked before anything is written.
    for (std::size_t i = 0; i < o.SweepCount(); ++i) {
        const FieldTexts texts = o.SweepTexts(i);
        FieldTexts checkedTexts = texts;
        RunParameters ignored;
        const BatchRunResult checked = CheckBatchRun(checkedTexts, ignored);
        if (checked.outcome != BatchRunResult::Outcome::Finished)
            return refused(i, texts, checked);
        ColumnInputs inputs;
        if (std::string option, message; !PrepareColumns(o, texts, inputs, option, message)) {
            err << kSweepProgram << ": " << option << ": " << message << where(i) << "\n";
            return kExitRefused;
        }
    }

    OutputFile file;
    if (o.toFile) {
        std::string error;
        if (!file.open(o.outputPath, error)) {
            err << kSweepProgram << ": '" << o.outputPath << "' に書き込めません: " << error
                << "\n";
            return kExitWrite;
        }
    }
    Destination dest =
        o.toFile ? Destination(file) : Destination(out, o.format == SweepFormat::Text);
    const auto writeFailed = [&](const WriteFailed& f) {
        dest.stop();
        if (o.toFile)
            err << kSweepProgram << ": '" << o.outputPath << "' に書き込めません: " << f.reason
                << "\n";
        else
            err << kSweepProgram << ": 標準出力に書き込めません\n";
        return kExitWrite;
    };

    const char separator = o.format == SweepFormat::Tsv ? '\t' : ',';
    const NumberWriter number =
        o.precision == SweepPrecision::RoundTrip ? AppendRoundTripNumber : AppendReportNumber;
    std::string row;
    try {
        if (o.format != SweepFormat::Text) {
            if (o.comment)
                dest.append(CommentLines(o));
            row.clear();
            if (o.Varies()) {
                row += o.variedName.substr(2);
                row += separator;
            }
            for (std::size_t c = 0; c < TableColumns().size(); ++c) {
                if (c)
                    row += separator;
                row += TableColumns()[c].title;
            }
            AppendCurveTitles(row, separator, o.columns.set);
            row += '\n';
            dest.append(row);
        }

        for (std::size_t i = 0; i < o.SweepCount(); ++i) {
            const FieldTexts texts = o.SweepTexts(i);
            const std::string value = o.SweepLabel(i);
            const std::string label =
                o.Varies() ? (o.format == SweepFormat::Csv ? CsvCell(value) : value) + separator
                           : std::string();
            ColumnInputs inputs;
            std::string ignoredOption, ignoredMessage;
            PrepareColumns(o, texts, inputs, ignoredOption, ignoredMessage);
            BatchRunSink sink;
            if (o.format == SweepFormat::Text) {
                sink.start = [&](const FieldTexts& used) {
                    for (const auto& t : used.text) {
                        dest.append(t);
                        dest.append(kLineEnd);
                    }
                    if (const std::string line = StatisticsLine(o.statistics); !line.empty()) {
                        dest.append(line);
                        dest.append(kLineEnd);
                    }
                };
                sink.point = [&](const PointResult& p) {
                    row.clear();
                    AppendTextResultPointLine(row, p);
                    row += kLineEnd;
                    dest.append(row);
                };
            } else {
                sink.point = [&](const PointResult& p) {
                    row = label;
                    for (std::size_t c = 0; c < TableColumns().size(); ++c) {
                        if (c)
                            row += separator;
                        TableColumns()[c].append(row, p, number);
                    }
                    if (o.columns.set.Any())
                        AppendCurveCells(row, separator, o.columns.set, p, inputs.run,
                                         inputs.transport, number);
                    row += '\n';
                    dest.append(row);
                };
            }
            NeutralityState endpointState;
            const BatchRunResult result =
                RunSweepStreaming(texts, endpointState, sink, o.statistics);
            switch (result.outcome) {
            case BatchRunResult::Outcome::Refused:
            case BatchRunResult::Outcome::NotANumber:
                dest.stop();
                return refused(i, texts, result);
            case BatchRunResult::Outcome::ArithmeticFailure:
                dest.stop();
                err << kSweepProgram << ": " << FormatGeneral(result.temperature) << " K で"
                    << (result.duringSweep ? "計算が止まりました"
                                           : "グラフの範囲を求める計算が止まりました")
                    << ": " << result.message << where(i) << "\n";
                return kExitArithmetic;
            case BatchRunResult::Outcome::Finished:
                break;
            }
        }
        dest.finish();
    } catch (const WriteFailed& f) {
        return writeFailed(f);
    }
    return kExitOk;
}

} // namespace duva
