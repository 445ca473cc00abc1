// SPDX-License-Identifier: GPL-3.0-or-later
// Values that are unlikely for the quantity chosen: the usual sign of a
// column read in the wrong unit or as the wrong quantity.
#include "model/measured_table.h"
#include "model/model_text.h"

#include "model/numtext.h"

#include <algorithm>
#include <cmath>

namespace duva {

// Checks a series that has already been read for values outside plausible ranges and returns
// translated warning sentences ready to show. One pass over the points finds the temperature range
// and the range of the positive measured values, and fixed limits are then applied to those
// extremes. A warning therefore quotes one extreme value, not every point beyond the limit.
// Nothing is thrown or changed, and an empty or plausible series gives an empty list.
std::vector<std::string> PlausibilityWarnings(const MeasuredSeries& series,
                                              const ColumnChoice& choice,
                                              bool temperatureUnitGiven) {
    std::vector<std::string> warnings;
    if (series.points.empty())
        return warnings;
    double tLow = series.points.front().temperature, tHigh = tLow;
    // high stays 0 until a positive value is seen, so the later high > 0 test also proves that low
    // is finite.
    double low = INFINITY, high = 0; // of the densities or rho, nonzero
    for (const MeasuredPoint& p : series.points) {
        tLow = std::min(tLow, p.temperature);
        tHigh = std::max(tHigh, p.temperature);
        // A Hall point whose R_H is zero carries density 0; counted here, it would pull low to 0
        // and raise a false warning.
        if (p.density > 0) {
            low = std::min(low, p.density);
            high = std::max(high, p.density);
        }
    }
    const auto text = [](double v) { return FormatGeneral(v); };
    if (tLow <= 2)
        warnings.push_back(ModelText::Fill(
            ModelText::Tr("温度 %1 K の点があります。0〜2 K の測定はまれです。温度の列と単位を"
                          "確かめてください"),
            {text(tLow)}));
    if (tHigh > 2000)
        warnings.push_back(ModelText::Fill(
            ModelText::Tr("温度 %1 K の点があります。温度の列と単位を確かめてください"),
            {text(tHigh)}));
    // A table running from 25 to 200 warns; one running from 25 to 300 does not, since its top
    // exceeds 250.
    if (!temperatureUnitGiven && choice.temperatureUnit == TemperatureUnit::Kelvin && tLow >= 15 &&
        tLow <= 35 && tHigh <= 250)
        warnings.push_back(ModelText::Fill(
            ModelText::Tr("温度が %1 K から始まります。℃ で書かれた室温ではありませんか。温度の"
                          "単位を確かめてください"),
            {text(tLow)}));
    if (high > 0) {
        if (series.quantity == QuantityKind::Resistivity) {
            if (low < 1e-6 || high > 1e12)
                warnings.push_back(ModelText::Fill(
                    ModelText::Tr("抵抗率 %1 Ω cm は半導体の値としてありそうにありません。測定値の"
                                  "列と単位を確かめてください"),
                    {text(low < 1e-6 ? low : high)}));
        } else if (low < 1e5 || high > 1e23) {
            warnings.push_back(ModelText::Fill(
                ModelText::Tr("密度 %1 cm^-3 は半導体のキャリア密度としてありそうにありません。"
                              "測定値の列、量と単位を確かめてください"),
                {text(low < 1e5 ? low : high)}));
        }
    }
    return warnings;
}

} // namespace duva
