// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/transport.h"
#include "model/model_text.h"
#include "model/parameter_catalogue.h"
#include "model/portable_math.h"
#include "model/reference_data.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace duva {

namespace {

// eps_r, mu_L300 (n, p), a (n, p), m_c/m0 (n, p), r_H; see the header for
// where each number comes from.
const TransportParameters kDefaults[3] = {
    {11.9, 1350, 450, 2.4, 2.2, 0.26, 0.38, 1},  // Si
    {16, 3900, 1900, 1.66, 2.33, 0.12, 0.23, 1}, // Ge
    {13.1, 8500, 400, 1.0, 2.1, 0.067, 0.40, 1}, // GaAs
};

constexpr double kSquareCentimetre = 1e4; // m^2 -> cm^2
constexpr double kPerCubicMetre = 1e6;    // cm^-3 -> m^-3

// R_H with r_Hn = r_H and r_Hp each on its own carrier's term; where the
// square of the sum underflows, the same with each carrier's share of the
// conductivity, as EvaluateTransport does with one factor.
double SeparateHallCoefficient(double electrons, double holes, const TransportPoint& r,
                               const TransportParameters& t, double sum, double denominator) {
    const double q = kElementaryCharge;
    if (denominator >= std::numeric_limits<double>::min())
        return (t.holeHallFactor * holes * r.holeMobility * r.holeMobility -
                t.hallFactor * electrons * r.electronMobility * r.electronMobility) /
               denominator;
    const double holeShare = holes * r.holeMobility / sum;
    const double electronShare = electrons * r.electronMobility / sum;
    return (t.holeHallFactor * holeShare * r.holeMobility -
            t.hallFactor * electronShare * r.electronMobility) /
           (q * sum);
}

} // namespace

const TransportParameters* TransportDefaults(int materialIndex) {
    if (materialIndex < 1 || materialIndex > 3)
        return nullptr;
    return &kDefaults[materialIndex - 1];
}

double LatticeMobility(double temperature, double mobility300, double exponent) {
    return mobility300 * portable::Pow(temperature / kMobilityReferenceTemperature, -exponent);
}

double ImpurityMobility(double temperature, double impurityDensity, double permittivity,
                        double conductivityMass) {
    if (impurityDensity == 0)
        return std::numeric_limits<double>::infinity();
    const double eps = permittivity * kVacuumPermittivity;
    const double kT = kBoltzmannSI * temperature;
    const double q = kElementaryCharge;
    const double n = impurityDensity * kPerCubicMetre;
    const double mass = conductivityMass * kElectronMass;
    const double x = 12 * std::numbers::pi * eps * kT / (q * q * portable::Cbrt(n));
    const double numerator =
        64 * std::sqrt(std::numbers::pi) * eps * eps * portable::Pow(2 * kT, 1.5);
    const double denominator = n * q * q * q * std::sqrt(mass);
    return numerator / denominator / portable::Log1p(x * x) * kSquareCentimetre;
}

double CombinedMobility(double temperature, double impurityDensity, double mobility300,
                        double exponent, double permittivity, double conductivityMass) {
    const double lattice = LatticeMobility(temperature, mobility300, exponent);
    if (impurityDensity == 0)
        return lattice;
    const double impurity =
        ImpurityMobility(temperature, impurityDensity, permittivity, conductivityMass);
    return 1 / (1 / lattice + 1 / impurity);
}

double MasettiMobilityAt(MobilityModel model, bool electrons, double temperature,
                         double dopantDensity, double mobility300, double exponent) {
    const MasettiDopant dopant = !electrons ? MasettiDopant::Boron
                                 : model == MobilityModel::MasettiArsenic
                                     ? MasettiDopant::Arsenic
                                     : MasettiDopant::Phosphorus;
    const double mu =
        MasettiMobility(dopant, dopantDensity, LatticeMobility(temperature, mobility300, exponent));
    return mu > 0 ? mu : std::numeric_limits<double>::quiet_NaN();
}

bool CheckMobilityModel(MobilityModel model, int materialIndex, std::string& message) {
    if (model == MobilityModel::ConwellWeisskopf || materialIndex == 1)
        return true;
    message = ModelText::Tr("Masetti の移動度はシリコン (材料 1) にだけ使えます");
    return false;
}

TransportPoint EvaluateTransport(double temperature, double electrons, double holes,
                                 double ionisedDonors, double ionisedAcceptors,
                                 double dopantDensity, const TransportParameters& t) {
    const double impurities = ionisedDonors + ionisedAcceptors;
    TransportPoint r;
    if (t.mobility == MobilityModel::ConwellWeisskopf) {
        r.electronMobility = CombinedMobility(temperature, impurities, t.electronMobility,
                                              t.electronMobilityExponent, t.permittivity,
                                              t.electronConductivityMass);
        r.holeMobility =
            CombinedMobility(temperature, impurities, t.holeMobility, t.holeMobilityExponent,
                             t.permittivity, t.holeConductivityMass);
    } else {
        r.electronMobility = MasettiMobilityAt(t.mobility, true, temperature, dopantDensity,
                                               t.electronMobility, t.electronMobilityExponent);
        r.holeMobility = MasettiMobilityAt(t.mobility, false, temperature, dopantDensity,
                                           t.holeMobility, t.holeMobilityExponent);
    }
    const double q = kElementaryCharge;
    const double sum = electrons * r.electronMobility + holes * r.holeMobility;
    r.conductivity = q * sum;
    r.resistivity = 1 / r.conductivity;
    if (sum == 0) {
        r.hallCoefficient = std::numeric_limits<double>::quiet_NaN();
        r.hallMobility = std::numeric_limits<double>::quiet_NaN();
        return r;
    }
    const double denominator = q * sum * sum;
    if (!std::isnan(t.holeHallFactor)) {
        r.hallCoefficient = SeparateHallCoefficient(electrons, holes, r, t, sum, denominator);
        r.hallMobility = std::fabs(r.hallCoefficient) * r.conductivity;
        return r;
    }
    const double difference = holes * r.holeMobility * r.holeMobility -
                              electrons * r.electronMobility * r.electronMobility;
    if (denominator >= std::numeric_limits<double>::min()) {
        r.hallCoefficient = t.hallFactor * difference / denominator;
    } else {
        // So few carriers (an intrinsic sample near 10 K) that the square
        // underflows although R_H itself is within range: the same formula
        // with each carrier's share of the conductivity, which stays in
        // 0..1.
        const double holeShare = holes * r.holeMobility / sum;
        const double electronShare = electrons * r.electronMobility / sum;
        r.hallCoefficient = t.hallFactor *
                            (holeShare * r.holeMobility - electronShare * r.electronMobility) /
                            (q * sum);
    }
    r.hallMobility = std::fabs(r.hallCoefficient) * r.conductivity;
    return r;
}

double& TransportValue(TransportParameters& t, TransportField field) {
    switch (field) {
    case TransportField::Permittivity:
        return t.permittivity;
    case TransportField::ElectronMobility:
        return t.electronMobility;
    case TransportField::HoleMobility:
        return t.holeMobility;
    case TransportField::ElectronMobilityExponent:
        return t.electronMobilityExponent;
    case TransportField::HoleMobilityExponent:
        return t.holeMobilityExponent;
    case TransportField::ElectronConductivityMass:
        return t.electronConductivityMass;
    case TransportField::HoleConductivityMass:
        return t.holeConductivityMass;
    case TransportField::HoleHallFactor:
        return t.holeHallFactor;
    case TransportField::HallFactor:
        break;
    }
    return t.hallFactor;
}

double TransportValue(const TransportParameters& t, TransportField field) {
    return TransportValue(const_cast<TransportParameters&>(t), field);
}

bool CheckTransportParameters(const TransportParameters& t, TransportField& field,
                              std::string& message) {
    for (int i = 0; i < kTransportFieldCount; ++i) {
        const auto f = static_cast<TransportField>(i);
        const ParameterEntry& entry = *ParameterOfTransport(f);
        const double v = TransportValue(t, f);
        const std::string name = ModelText::Tr(entry.name);
        if (std::isnan(v) && entry.limit == TransportLimit::PositiveOrNone)
            continue;
        if (!std::isfinite(v))
            message = ModelText::Fill(ModelText::Tr("%1が大き過ぎます"), {name});
        else if (entry.limit != TransportLimit::Any && !(v > 0))
            message = ModelText::Fill(ModelText::Tr("%1は０より大きくしてください"), {name});
        else
            continue;
        field = f;
        return false;
    }
    return true;
}

} // namespace duva
