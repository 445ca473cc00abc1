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
    switch (row) {
    case 0:
        return "ドナー準位ΔEd=" + t[Field::Edit1] + "(meV)";
    case 1:
        return "ドナー密度Nd=" + t[Field::Edit2] + "(cm^-3)";
    case 2:
        return "アクセプタ準位ΔEa=" + t[Field::Edit3] + "(meV)";
    case 3:
        return "アクセプタ密度Na=" + t[Field::Edit4] + "(cm^-3)";
    case 4:
        return "Me/Mo=" + t[Field::Edit7];
    case 5:
        return "Mh/Mo=" + t[Field::Edit8];
    case 6:
        return "Mc=" + t[Field::Edit9];
    case 7:
        return "Eg(0)=" + t[Field::Edit10];
    case 8:
        return "α=" + t[Field::Edit11] + "×10^-4";
    case 9:
        return "β=" + t[Field::Edit12];
    case 10:
        return "測定開始電圧=" + t[Field::Edit14] + "[K]～";
    case 11:
        return "測定終了電圧=" + t[Field::Edit15] + "[K]";
    case 12:
        return "変化幅" + t[Field::Edit16] + "[K]";
    default:
        return {};
    }
}

} // namespace duva
