// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sweep's result goes, and what is written there: the text result
// for --format text, a table for csv and tsv.
#pragma once

#include "model/batch_run.h"
#include "model/curve_table.h"
#include "model/sweep_table.h"
#include "tools/sweep/output_file.h"
#include "tools/sweep/sweep_options.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace duva {

// Standard output or the -o file. Standard output is written in chunks of
// about 64 KiB as the lines come, whatever the format, so a sweep of any
// length runs in the same memory; a run that stops keeps the lines already
// written. A write that fails throws ToolError.
class Destination {
  public:
    explicit Destination(std::ostream& out) : out_(&out) {}
    explicit Destination(OutputFile& file) : file_(&file) {}

    void Append(std::string_view bytes);
    // The run finished: everything goes out.
    void Finish();
    // The run stopped: keep what may be kept. Never throws.
    void Stop();

  private:
    void FlushOut();

    std::ostream* out_ = nullptr;
    OutputFile* file_ = nullptr;
    std::string buffer_;
};

// `text` on standard output in one go (--help, --version, the fit's
// table); throws ToolError when it cannot be written.
void WriteAll(std::ostream& out, std::string_view text);

// Writes the sweeps of `options` in their format, one sweep after another.
class SweepWriter {
  public:
    SweepWriter(const SweepOptions& options, Destination& destination);

    // The comment lines and the header row of a table; nothing for text.
    void Begin();
    // Receives the sweep `index` as it runs.
    BatchRunSink Sink(std::size_t index);
    // The sweep received has finished: what it held back goes out.
    void EndSweep() { WritePendingHead(); }

  private:
    // What a sweep's optional columns are computed with.
    struct ColumnInputs {
        RunParameters run;
        TransportParameters transport;
    };
    // The run's values and the transport parameters of the sweep `index`
    // (checked before anything was written).
    ColumnInputs PrepareColumns(std::size_t index) const;
    void WritePendingHead();

    const SweepOptions& options_;
    Destination& destination_;
    SweepTable table_;
    std::string row_; // reused from point to point
    // The text format's input lines, written with the first point: a sweep
    // that stops before its first temperature writes nothing.
    std::string pendingHead_;
};

} // namespace duva
