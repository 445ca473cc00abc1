#include "model/teaching_aids.h"

#include "model/numtext.h"
#include "model/statistics.h"

#include <cmath>

namespace duva {

double IntrinsicLevel(const BandState& band) {
    const double kT = kBoltzmann * band.temperature;
    return band.bandGap / 2.0 + kT / 2.0 * std::log(band.valenceDensity / band.conductionDensity);
}

double IntrinsicDensity(const BandState& band) {
    const double kT = kBoltzmann * band.temperature;
    return std::sqrt(band.conductionDensity * band.valenceDensity) *
           checked::exp(-band.bandGap / (2.0 * kT));
}

ChargeDensities EvaluateChargesWith(Statistics statistics, double fermiLevel, const BandState& band,
                                    const DopingParameters& d) {
    return statistics == Statistics::FermiDirac ? EvaluateChargesFermiDirac(fermiLevel, band, d)
                                                : EvaluateCharges(fermiLevel, band, d);
}

std::vector<DopantPreset> DonorPresets(int materialIndex) {
    switch (materialIndex) {
    case 1:
        return {{"Sb", "39"}, {"P", "45"}, {"As", "54"}};
    case 2:
        return {{"Sb", "9.6"}, {"P", "12"}, {"As", "13"}};
    case 3:
        return {{"Si", "5.8"}, {"Se", "5.9"}, {"Te", "5.8"}};
    default:
        return {};
    }
}

std::vector<DopantPreset> AcceptorPresets(int materialIndex) {
    switch (materialIndex) {
    case 1:
        return {{"B", "45"}, {"Al", "67"}, {"Ga", "72"}, {"In", "160"}};
    case 2:
        return {{"B", "10"}, {"Al", "10"}, {"Ga", "11"}, {"In", "11"}};
    case 3:
        return {{"C", "26"}, {"Be", "28"}, {"Mg", "28"}, {"Zn", "31"}};
    default:
        return {};
    }
}

void DegeneracySpans::Clear() {
    spans_.clear();
    lastDegenerate_ = false;
}

void DegeneracySpans::Add(const PointResult& point) {
    const bool degenerate = IsDegenerate(point);
    if (degenerate) {
        if (lastDegenerate_)
            spans_.back().high = point.temperature;
        else
            spans_.push_back({point.temperature, point.temperature});
    }
    lastDegenerate_ = degenerate;
}

std::string DegeneracySpans::StatusText(Statistics statistics) const {
    if (spans_.empty())
        return {};
    std::string text = "縮退領域 ";
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (i > 0)
            text += "、";
        text += FormatGeneral(spans_[i].low);
        if (spans_[i].high != spans_[i].low)
            text += "〜" + FormatGeneral(spans_[i].high);
    }
    text += statistics == Statistics::FermiDirac ? " K: フェルミ・ディラック統計で計算しています"
                                                 : " K: ボルツマン近似が成り立ちません";
    return text;
}

} // namespace duva
