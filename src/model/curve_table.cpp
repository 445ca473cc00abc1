// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/curve_table.h"

#include "model/decimal_digits.h"
#include "model/numtext.h"
#include "model/statistics.h"

#include <cmath>

namespace duva {

void AppendReportNumber(std::string& out, double value) {
    out += FormatGeneral(value);
}

void AppendRoundTripNumber(std::string& out, double value) {
    // ShortestRoundTrip takes finite values only, so infinities and NaN go through the report's
    // format instead.
    if (!std::isfinite(value)) {
        out += FormatGeneral(value);
        return;
    }
    out += ShortestRoundTrip(value);
}

namespace {

// TableHeader and TableRow both walk this array, so a title and its cell cannot drift apart. The
// lambdas capture nothing, which lets them convert to the plain function pointer in TableColumn.
// The last one ignores the number writer, as its cell is a bare 0 or 1.
const TableColumn kTableColumns[] = {
    {"T(K)", [](std::string& o, const PointResult& p, NumberWriter n) { n(o, p.temperature); }},
    {"1000/T(1/K)",
     [](std::string& o, const PointResult& p, NumberWriter n) { n(o, 1000.0 / p.temperature); }},
    {"n(cm^-3)", [](std::string& o, const PointResult& p, NumberWriter n) { n(o, p.electrons); }},
    {"p(cm^-3)", [](std::string& o, const PointResult& p, NumberWriter n) { n(o, p.holes); }},
    {"EF(eV)", [](std::string& o, const PointResult& p, NumberWriter n) { n(o, p.fermiLevel); }},
    {"Eg(eV)", [](std::string& o, const PointResult& p, NumberWriter n) { n(o, p.bandGap); }},
    // 1 where the Fermi level is within 3 kT of a band edge.
    {"degenerate",
     [](std::string& o, const PointResult& p, NumberWriter) { o += IsDegenerate(p) ? '1' : '0'; }},
};

} // namespace

std::span<const TableColumn> TableColumns() {
    return kTableColumns;
}

std::string TableHeader(char separator) {
    std::string row;
    for (const TableColumn& column : TableColumns()) {
        // An empty row marks the first column, which works because the first title is not empty.
        if (!row.empty())
            row += separator;
        row += column.title;
    }
    return row + '\n';
}

std::string TableRow(const PointResult& p, char separator, NumberWriter number) {
    std::string row;
    for (std::size_t c = 0; c < TableColumns().size(); ++c) {
        // The column index decides here, so the separators do not depend on what the first cell
        // wrote.
        if (c)
            row += separator;
        TableColumns()[c].append(row, p, number);
    }
    return row + '\n';
}

} // namespace duva
