// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/report_layout.h"

#include "model/numtext.h"
#include "model/parameter_catalogue.h"

namespace duva {

const std::array<std::string, kReportColumns>& ReportTitles() {
    static const std::array<std::string, kReportColumns> titles{
        "温度Ｔ(K)", "電子濃度n(cm^-3)", "正孔濃度p(cm^-3)", "フェルミ準位(eV)",
        "バンドギャップ(eV)"};
    return titles;
}

std::string ReportHeaderNumber(const FieldTexts& texts, int row) {
    if (row < 0 || row >= static_cast<int>(kFieldCount))
        return {};
    return FormatGeneral(ParseNumber(texts.text[static_cast<std::size_t>(row)]));
}

std::string ReportHeaderLabel(const FieldTexts& t, int row) {
    // The catalogue's fields in order, one a row: the text before the
    // field's value, the field, the text after.
    int at = 0;
    for (const ParameterEntry& e : ParameterCatalogue()) {
        if (!e.field)
            continue;
        if (at++ == row)
            return e.reportBefore + t[*e.field] + e.reportAfter;
    }
    return {};
}

} // namespace duva
