// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_size.h"

#include <cmath>

namespace duva {

double SweepPointCount(const SweepRange& sweep) {
    const double start = sweep.startTemperature, end = sweep.endTemperature;
    if (!(start <= end))
        return 0;
    if (!(start + sweep.temperatureStep > start))
        return 1;
    const double count = std::floor((end - start) / sweep.temperatureStep) + 1;
    return std::isnan(count) ? INFINITY : count;
}

} // namespace duva
