// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reference_data.h"

#include "model/carrier_model.h"
#include "model/portable_math.h"

#include <cmath>

namespace duva {

std::optional<double> MorinMaitaIntrinsicDensity(int materialIndex, double temperature) {
    double prefactor = 0, gap = 0;
    switch (materialIndex) {
    case 1:
        prefactor = 1.5e33;
        gap = 1.21;
        break;
    case 2:
        prefactor = 1.76e32;
        gap = 0.785;
        break;
    default:
        return std::nullopt;
    }
    const double t = temperature;
    return std::sqrt(prefactor * t * t * t * std::exp(-gap / (kBoltzmann * t)));
}

namespace {
struct MasettiCoefficients {
    double minimum1, minimum2, mu1, maximum, pc, cr, cs, alpha, beta;
};

MasettiCoefficients Coefficients(MasettiDopant dopant) {
    switch (dopant) {
    case MasettiDopant::Arsenic:
        return {52.2, 52.2, 43.4, 1417, 0, 9.68e16, 3.43e20, 0.680, 2.0};
    case MasettiDopant::Phosphorus:
        return {68.5, 68.5, 56.1, 1414, 0, 9.20e16, 3.41e20, 0.711, 1.98};
    case MasettiDopant::Boron:
        break;
    }
    return {44.9, 0, 29.0, 470.5, 9.23e16, 2.23e17, 6.10e20, 0.719, 2.0};
}
} // namespace

double MasettiMobility(MasettiDopant dopant, double density) {
    return MasettiMobility(dopant, density, Coefficients(dopant).maximum);
}

double MasettiMobility(MasettiDopant dopant, double density, double maximum) {
    // As N -> 0 the first term tends to mu_min1 when Pc = 0 and to 0
    // otherwise, which is mu_min2 in both of the paper's sets: the sum is
    // mu_max.
    if (density == 0)
        return maximum;
    const MasettiCoefficients c = Coefficients(dopant);
    const double n = density;
    return c.minimum1 * portable::Exp(-c.pc / n) +
           (maximum - c.minimum2) / (1 + portable::Pow(n / c.cr, c.alpha)) -
           c.mu1 / (1 + portable::Pow(c.cs / n, c.beta));
}

double MasettiMaximum(MasettiDopant dopant) {
    return Coefficients(dopant).maximum;
}

} // namespace duva
