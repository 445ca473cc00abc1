// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_table.h"

#include "model/csv_field.h"

namespace duva {

std::string SweepTable::Header(std::string_view labelTitle) const {
    std::string header;
    if (!labelTitle.empty()) {
        header += labelTitle;
        header += separator_;
    }
    header += TableHeader(separator_);
    if (columns_.Any()) {
        header.pop_back();
        AppendCurveTitles(header, separator_, columns_);
        header += '\n';
    }
    return header;
}

std::string SweepTable::LabelCell(std::string_view value) const {
    return (separator_ == ',' ? CsvField(value) : std::string(value)) + separator_;
}

void SweepTable::MakeRow(std::string& row, std::string_view label, const PointResult& point,
                         const RunParameters& run, const TransportParameters& transport) const {
    row = label;
    for (std::size_t c = 0; c < TableColumns().size(); ++c) {
        if (c)
            row += separator_;
        TableColumns()[c].append(row, point, number_);
    }
    if (columns_.Any())
        AppendCurveCells(row, separator_, columns_, point, run, transport, number_);
    row += '\n';
}

} // namespace duva
