// SPDX-License-Identifier: GPL-3.0-or-later
// A measured data file as the measured-data command reads it. Any bytes must
// give a table or a TableError, never a crash; every point read from a table
// must be a positive, finite temperature and a finite density (positive, or
// 0 for a Hall row of R_H = 0), whatever quantity the columns are read as:
// the densities, R_H and rho, and the raw quantities converted with a
// sample sheet. Units rows and decimal commas are read on the way; the
// header's units, the plausibility warnings and the sample values' parser
// see the same bytes.
#include "fuzz_check.h"
#include "model/measured_table.h"
#include "model/measured_units.h"
#include "model/raw_quantities.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void CheckSeries(const duva::MeasuredTable& table, const duva::ColumnChoice& choice) {
    try {
        const duva::MeasuredSeries series = duva::ReadMeasuredSeries(table, choice);
        const bool hall = series.quantity == duva::QuantityKind::Hall;
        for (const duva::MeasuredPoint& p : series.points) {
            FUZZ_CHECK(std::isfinite(p.temperature) && p.temperature > 0);
            FUZZ_CHECK(std::isfinite(p.density) && (p.density > 0 || (hall && p.density == 0)));
            FUZZ_CHECK(std::isfinite(p.sigma) && p.sigma >= 0);
            FUZZ_CHECK(std::isfinite(p.hallCoefficient));
            FUZZ_CHECK(hall || p.hallCoefficient == 0);
        }
        FUZZ_CHECK(series.mixedSign >= 0 && size_t(series.mixedSign) <= series.points.size());
        duva::PlausibilityWarnings(series, choice, false);
    } catch (const duva::TableError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size < 64) {
        double value = 0;
        duva::ParseSampleValue(size > 0 ? char(data[0] % 5 == 0 ? 'I' : 'd') : 'I', bytes, value);
    }
    duva::MeasuredTable table;
    try {
        table = duva::ParseMeasuredTable(bytes);
    } catch (const duva::TableError&) {
        return 0;
    }
    FUZZ_CHECK(table.rows.size() == table.rowNumbers.size());
    const std::optional<duva::ColumnChoice> recognised = duva::RecogniseColumns(table.header);
    CheckSeries(table, recognised.value_or(duva::ColumnChoice{}));
    CheckSeries(table, duva::ColumnChoice{});
    // Every quantity, as the header gives it or in the first columns, with
    // a sample sheet and a sign taken from the bytes.
    for (int k = 0; k < duva::kQuantityKinds; ++k) {
        const auto kind = duva::QuantityKind(k);
        const duva::HeaderReading header = duva::ReadHeader(table.header, kind);
        FUZZ_CHECK(!header.choice || header.unsureColumn < 0);
        duva::ColumnChoice choice = header.choice.value_or(duva::ColumnChoice{});
        choice.quantity = kind;
        if (choice.secondColumn < 0)
            choice.secondColumn = 2;
        choice.offsetColumn = size % 3 == 0 ? 2 : -1;
        choice.hallSign = duva::HallSign(size % 3);
        choice.sample = {0.02, 0.213, 1e-3, 1e-2, 2e-3};
        choice.valueScale = size % 2 == 0 ? 1e-3 : 1;
        CheckSeries(table, choice);
    }
    return 0;
}
