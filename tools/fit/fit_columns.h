// SPDX-License-Identifier: GPL-3.0-or-later
// The measured data file of duvadovudiva-fit read in the columns its header
// and the options name, with the units and sample sheet they give.
#pragma once

#include "model/measured_table.h"
#include "tools/fit/fit_options.h"

#include <optional>

namespace duva {

// The measured points of the data file, in its columns; with --joint, the
// resistivity's too.
struct MeasuredInput {
    MeasuredSeries series;
    std::optional<MeasuredSeries> resistivity;
    bool decimalComma = false; // the file wrote decimal commas
};

MeasuredInput ReadSeries(const FitOptions& o);

} // namespace duva
