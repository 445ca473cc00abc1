// SPDX-License-Identifier: GPL-3.0-or-later
// Which regime a model curve is in, and the slope readout as text.
//
// A slope of ln n against 1/T is an energy only once the regime is known
// (activation_energy.h gives the three readings). On the model's own curve
// the program knows the regime from the solution at the mean temperature of
// the range:
//   - the measured carrier is the minority one (under a tenth of the other):
//     its slope follows the gap and the majority together; no reading;
//   - the other carrier is over a tenth of it: the intrinsic range;
//   - under half of the majority dopant is ionised: freeze-out, compensated
//     when the opposite dopant's density is larger than the carrier density,
//     uncompensated otherwise;
//   - else the dopant is exhausted (saturation): the density is about
//     |Nd - Na| and the slope gives no level.
// For holes the dopants swap roles: the readings are then of dEa.
#pragma once

#include "model/activation_energy.h"
#include "model/carrier_model.h"
#include "model/doping_fit.h"

#include <optional>
#include <string>

namespace duva {

enum class CarrierRegime {
    UncompensatedFreezeOut,
    CompensatedFreezeOut,
    Saturation,
    Intrinsic,
    Minority,
};

// The regime of `quantity` at `temperature`. Throws std::domain_error where
// the model has no value (see SolveNeutralityExact).
CarrierRegime ClassifyRegime(MeasuredQuantity quantity, const RunParameters& run,
                             double temperature);

// Japanese name of the regime ("補償のない凍結領域", ...).
std::string RegimeName(CarrierRegime regime);

// The readout of a slope, several lines (UTF-8): E in meV with the range,
// then the three readings. With `regime`, the line of that regime is marked
// and the regime is named; without, the readings stand side by side.
// `source` names what the points are ("測定点", "モデルの n", ...).
std::string SlopeReadoutText(const std::string& source, MeasuredQuantity quantity,
                             const ActivationReading& reading,
                             std::optional<CarrierRegime> regime = std::nullopt);

} // namespace duva
