// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a sweep's csv or tsv table as the batch tool writes them: the
// header row, then for each point an optional label cell (the value of the
// option a sweep of several varies), the run's own columns (curve_table.h)
// and the optional columns (curve_columns.h). The batch tool and the web
// page write their tables through here.
#pragma once

#include "model/carrier_model.h"
#include "model/curve_columns.h"
#include "model/curve_table.h"
#include "model/transport.h"

#include <string>
#include <string_view>

namespace duva {

class SweepTable {
  public:
    SweepTable(char separator, CurveColumnSet columns, NumberWriter number)
        : separator_(separator), columns_(columns), number_(number) {}

    char Separator() const { return separator_; }

    // The header row, ending in a line feed; `labelTitle` ("donor-density")
    // heads the label column, none when empty.
    std::string Header(std::string_view labelTitle) const;

    // The label cell with its separator, for the rows of a sweep labelled
    // `value`: quoted as a csv field where csv needs it (comma separator).
    std::string LabelCell(std::string_view value) const;

    // Replaces `row` with the row of `point`, ending in a line feed. `label`
    // is LabelCell's text or empty; `run` and `transport` are what the
    // optional columns are computed with (unused without them).
    void MakeRow(std::string& row, std::string_view label, const PointResult& point,
                 const RunParameters& run, const TransportParameters& transport) const;

  private:
    char separator_;
    CurveColumnSet columns_;
    NumberWriter number_;
};

} // namespace duva
