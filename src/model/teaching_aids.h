// SPDX-License-Identifier: GPL-3.0-or-later
// Quantities the charts can show beside the run's own results, the common
// dopants by name, and the temperature spans where the Fermi level comes
// within 3 kT of a band edge.
#pragma once

#include "model/carrier_model.h"

#include <string>
#include <vector>

namespace duva {

// Intrinsic level, eV above Ev:  Ei = Eg / 2 + (kT / 2) ln(Nv / Nc)
double IntrinsicLevel(const BandState& band);
// Intrinsic density, cm^-3:      ni = sqrt(Nc Nv) exp(-Eg / (2 kT))
double IntrinsicDensity(const BandState& band);

// The four densities at `fermiLevel` under the given statistics.
ChargeDensities EvaluateChargesWith(Statistics statistics, double fermiLevel, const BandState& band,
                                    const DopingParameters& d);

// A common dopant and its ionisation energy (Sze), written as the field
// text a user would type, in meV.
struct DopantPreset {
    const char* element;
    const char* energyText;
};
// Donors or acceptors of material 1 (Si), 2 (Ge) or 3 (GaAs); empty for any
// other index.
std::vector<DopantPreset> DonorPresets(int materialIndex);
std::vector<DopantPreset> AcceptorPresets(int materialIndex);

// Collects, point by point in sweep order, the runs of consecutive points
// that are degenerate (IsDegenerate).
// The decimals that show a temperature to the precision of a sweep step:
// 1 -> 0, 0.1 -> 1, 0.25 -> 2, 0.001 -> 3; at most 6.
int TemperatureDecimals(double step);

class DegeneracySpans {
  public:
    struct Span {
        double low;  // K, first degenerate temperature of the run
        double high; // K, last one
        // Some point of it has Eg < 6 kT: no Fermi level in the gap is then
        // 3 kT away from both edges, so even an intrinsic sample is flagged.
        bool narrowGap = false;
    };
    void Clear();
    void Add(const PointResult& point);
    const std::vector<Span>& Spans() const { return spans_; }
    // "縮退領域 10.0〜50.0 K: フェルミ準位がバンド端から 3kT 以内にあり、
    // ボルツマン近似が成り立ちません" (spans joined by "、"), with a note when
    // a span comes from a narrow gap at high temperature rather than from
    // heavy doping; under Fermi-Dirac it says the carriers were counted with
    // it. Temperatures are rounded to the decimals of the sweep's step
    // (TemperatureDecimals). Empty when no point was degenerate.
    std::string StatusText(Statistics statistics, double temperatureStep) const;

  private:
    std::vector<Span> spans_;
    bool lastDegenerate_ = false;
};

} // namespace duva
