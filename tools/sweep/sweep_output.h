// SPDX-License-Identifier: GPL-3.0-or-later
// What a sweep writes: the text result for --format text, a table for csv
// and tsv.
#pragma once

#include "model/batch_run.h"
#include "model/curve_table.h"
#include "model/sweep_table.h"
#include "tools/common/destination.h"
#include "tools/sweep/sweep_options.h"

#include <string>
#include <string_view>

namespace duva {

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
