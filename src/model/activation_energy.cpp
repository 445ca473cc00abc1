// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/activation_energy.h"

#include "model/carrier_model.h"

#include <cmath>
#include <stdexcept>

namespace duva {

ActivationReading ReadActivation(const std::vector<double>& temperatures,
                                 const std::vector<double>& densities) {
    // Least squares of y = ln n on x = 1/T, centred for accuracy.
    std::vector<double> xs, ys;
    double sumT = 0;
    for (size_t i = 0; i < temperatures.size() && i < densities.size(); ++i) {
        const double t = temperatures[i], n = densities[i];
        if (!(t > 0) || !std::isfinite(t) || !(n > 0) || !std::isfinite(n))
            continue;
        xs.push_back(1.0 / t);
        ys.push_back(std::log(n));
        sumT += t;
    }
    const double count = double(xs.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        mx += xs[i];
        my += ys[i];
    }
    mx /= count;
    my /= count;
    double sxx = 0, sxy = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        sxx += (xs[i] - mx) * (xs[i] - mx);
        sxy += (xs[i] - mx) * (ys[i] - my);
    }
    if (xs.size() < 2 || !(sxx > 0))
        throw std::invalid_argument("at least two temperatures are needed for a slope");

    ActivationReading reading;
    reading.pointCount = int(xs.size());
    reading.meanTemperature = sumT / count;
    reading.energy = -kBoltzmann * (sxy / sxx);
    const double kT = kBoltzmann * reading.meanTemperature;
    reading.uncompensatedDonor = 2 * (reading.energy - 0.75 * kT);
    reading.compensatedDonor = reading.energy - 1.5 * kT;
    reading.intrinsicGap = 2 * (reading.energy - 1.5 * kT);
    return reading;
}

} // namespace duva
