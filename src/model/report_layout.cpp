// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/report_layout.h"

#include "model/numtext.h"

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
    // Row by row: the text before the field's value, the field, the text after.
    struct Label {
        const char* before;
        Field field;
        const char* after;
    };
    static constexpr std::array<Label, kReportLabelRows> kLabels{{
        {"ドナー準位ΔEd=", Field::DonorLevel, "(meV)"},
        {"ドナー密度Nd=", Field::DonorDensity, "(cm^-3)"},
        {"アクセプタ準位ΔEa=", Field::AcceptorLevel, "(meV)"},
        {"アクセプタ密度Na=", Field::AcceptorDensity, "(cm^-3)"},
        {"Me/Mo=", Field::ElectronMass, ""},
        {"Mh/Mo=", Field::HoleMass, ""},
        {"Mc=", Field::ConductionMinima, ""},
        {"Eg(0)=", Field::GapAtZero, ""},
        {"α=", Field::GapAlpha, "×10^-4"},
        {"β=", Field::GapBeta, ""},
        {"測定開始電圧=", Field::StartTemperature, "[K]～"},
        {"測定終了電圧=", Field::EndTemperature, "[K]"},
        {"変化幅", Field::TemperatureStep, "[K]"},
    }};
    if (row < 0 || row >= kReportLabelRows)
        return {};
    const Label& label = kLabels[static_cast<std::size_t>(row)];
    return label.before + t[label.field] + label.after;
}

} // namespace duva
