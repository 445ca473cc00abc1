// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/teaching_aids.h"
#include "model/model_text.h"
#include "model/portable_math.h"

#include "model/numtext.h"
#include "model/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace duva {

double IntrinsicLevel(const BandState& band) {
    const double kT = kBoltzmann * band.temperature;
    return band.bandGap / 2.0 +
           kT / 2.0 * portable::Log(band.valenceDensity / band.conductionDensity);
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
        if (!lastDegenerate_)
            spans_.push_back({point.temperature, point.temperature});
        Span& span = spans_.back();
        span.high = point.temperature;
        const double kT = kBoltzmann * point.temperature;
        span.narrowGap = span.narrowGap || point.bandGap < 2 * kDegeneracyMargin * kT;
    }
    lastDegenerate_ = degenerate;
}

int TemperatureDecimals(double step) {
    constexpr int kMaxDecimals = 6;
    step = std::fabs(step);
    if (!std::isfinite(step) || step == 0)
        return kMaxDecimals;
    double scaled = step;
    for (int d = 0; d < kMaxDecimals; ++d, scaled *= 10)
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, scaled))
            return d;
    return kMaxDecimals;
}

namespace {
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
} // namespace

std::string DegeneracySpans::StatusText(Statistics statistics, double temperatureStep) const {
    if (spans_.empty())
        return {};
    const int decimals = TemperatureDecimals(temperatureStep);
    std::string spans;
    bool narrowGap = false;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (i > 0)
            spans += ModelText::Tr("、");
        const std::string low = Fixed(spans_[i].low, decimals);
        const std::string high = Fixed(spans_[i].high, decimals);
        spans += low;
        if (high != low)
            spans += ModelText::Tr("〜") + high;
        narrowGap = narrowGap || spans_[i].narrowGap;
    }
    std::string text = ModelText::Fill(
        statistics == Statistics::FermiDirac
            ? ModelText::Tr("縮退領域 %1 K: フェルミ準位がバンド端から 3kT 以内にあり、"
                            "フェルミ・ディラック統計で計算しています")
            : ModelText::Tr("縮退領域 %1 K: フェルミ準位がバンド端から 3kT 以内にあり、"
                            "ボルツマン近似が成り立ちません"),
        {spans});
    if (narrowGap)
        text += ModelText::Tr(
            "（バンドギャップが 6kT より狭い高温では、不純物が少なくても起こります）");
    return text;
}

} // namespace duva
