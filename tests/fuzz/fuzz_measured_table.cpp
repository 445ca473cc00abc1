// SPDX-License-Identifier: GPL-3.0-or-later
// A measured data file as the measured-data command reads it. Any bytes must
// give a table or a TableError, never a crash; every point read from a table
// must be a positive, finite temperature and density (a Hall row with R_H = 0:
// density 0).
#include "fuzz_check.h"
#include "model/measured_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    duva::MeasuredTable table;
    try {
        table = duva::ParseMeasuredTable(bytes);
    } catch (const duva::TableError&) {
        return 0;
    }
    FUZZ_CHECK(table.rows.size() == table.rowNumbers.size());
    const std::optional<duva::ColumnChoice> recognised = duva::RecogniseColumns(table.header);
    for (const duva::ColumnChoice& choice :
         {recognised.value_or(duva::ColumnChoice{}), duva::ColumnChoice{}}) {
        try {
            const duva::MeasuredSeries series = duva::ReadMeasuredSeries(table, choice);
            for (const duva::MeasuredPoint& p : series.points) {
                FUZZ_CHECK(std::isfinite(p.temperature) && p.temperature > 0);
                // A Hall row keeps R_H = 0 (density 0) as it is.
                FUZZ_CHECK(std::isfinite(p.density) &&
                           (p.density > 0 || (choice.quantity == duva::QuantityKind::Hall &&
                                              p.hallCoefficient == 0)));
                FUZZ_CHECK(std::isfinite(p.hallCoefficient));
                FUZZ_CHECK(std::isfinite(p.sigma) && p.sigma >= 0);
            }
        } catch (const duva::TableError&) {
        }
    }
    return 0;
}
