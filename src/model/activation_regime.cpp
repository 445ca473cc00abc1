// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/activation_regime.h"
#include "model/model_text.h"

#include "model/exact_neutrality.h"

#include <cmath>
#include <cstdio>

namespace duva {
namespace {

// Above this ratio the other carrier counts (intrinsic range), below its
// inverse the measured carrier is the minority one.
constexpr double kCarrierRatio = 0.1;
// Under this ionised fraction of the majority dopant: freeze-out.
constexpr double kFrozenFraction = 0.5;

std::string Number(const char* format, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Mev(double ev) {
    return Number("%.1f", ev * 1000) + " meV";
}

} // namespace

CarrierRegime ClassifyRegime(MeasuredQuantity quantity, const RunParameters& run,
                             double temperature) {
    const ExactPoint e =
        SolveNeutralityExact(run.statistics, temperature, run.material, run.doping);
    const bool electrons = quantity == MeasuredQuantity::Electrons;
    const double logMeasured = electrons ? e.logElectrons : e.logHoles;
    const double logOther = electrons ? e.logHoles : e.logElectrons;
    if (logMeasured - logOther < std::log(kCarrierRatio))
        return CarrierRegime::Minority;
    if (logOther - logMeasured > std::log(kCarrierRatio))
        return CarrierRegime::Intrinsic;

    const double kT = kBoltzmann * temperature;
    const double dopant = electrons ? run.doping.donorDensity : run.doping.acceptorDensity;
    const double opposite = electrons ? run.doping.acceptorDensity : run.doping.donorDensity;
    if (!(dopant > 0))
        return CarrierRegime::Intrinsic;
    // Ionised fraction of the majority dopant (with the run's factors g_D and g_A).
    const double fraction =
        electrons
            ? 1 / (1 + run.doping.degeneracy.donor *
                           std::exp((e.fermiLevel - e.band.bandGap + run.doping.donorLevel) / kT))
            : 1 / (1 + run.doping.degeneracy.acceptor *
                           std::exp((run.doping.acceptorLevel - e.fermiLevel) / kT));
    if (fraction < kFrozenFraction)
        return opposite > std::exp(logMeasured) ? CarrierRegime::CompensatedFreezeOut
                                                : CarrierRegime::UncompensatedFreezeOut;
    return CarrierRegime::Saturation;
}

std::string RegimeName(CarrierRegime regime) {
    switch (regime) {
    case CarrierRegime::UncompensatedFreezeOut:
        return duva::ModelText::Tr("補償のない凍結領域");
    case CarrierRegime::CompensatedFreezeOut:
        return duva::ModelText::Tr("補償された凍結領域");
    case CarrierRegime::Saturation:
        return duva::ModelText::Tr("出払い領域");
    case CarrierRegime::Intrinsic:
        return duva::ModelText::Tr("真性領域");
    case CarrierRegime::Minority:
        return duva::ModelText::Tr("少数キャリアの領域");
    }
    return "";
}

std::string SlopeReadoutText(const std::string& source, MeasuredQuantity quantity,
                             const ActivationReading& reading,
                             std::optional<CarrierRegime> regime) {
    const bool electrons = quantity == MeasuredQuantity::Electrons;
    const std::string level = electrons ? "ΔEd" : "ΔEa";
    const std::string uncompensated = level + " ≈ 2(E − ¾kT̄) = " + Mev(reading.uncompensatedDonor);
    const std::string compensated = level + " ≈ E − (3/2)kT̄ = " + Mev(reading.compensatedDonor);
    const std::string intrinsic = "Eg ≈ 2(E − (3/2)kT̄) = " + Mev(reading.intrinsicGap);

    std::string s = duva::ModelText::Fill(
        duva::ModelText::Tr("%1: E = −k·d(ln %2)/d(1/T) = %3  (%4 点, "
                            "T̄ = %5 K)\n"),
        {source, electrons ? "n" : "p", Mev(reading.energy), std::to_string(reading.pointCount),
         Number("%.1f", reading.meanTemperature)});
    if (!regime) {
        s += duva::ModelText::Fill(
            duva::ModelText::Tr("補償のない凍結領域なら %1　／　補償された凍結領域なら "
                                "%2　／　真性領域なら %3"),
            {uncompensated, compensated, intrinsic});
        return s;
    }
    s += duva::ModelText::Fill(duva::ModelText::Tr("この範囲は%1: "), {RegimeName(*regime)});
    switch (*regime) {
    case CarrierRegime::UncompensatedFreezeOut:
        s += uncompensated;
        break;
    case CarrierRegime::CompensatedFreezeOut:
        s += compensated;
        break;
    case CarrierRegime::Intrinsic:
        s += intrinsic;
        break;
    case CarrierRegime::Saturation:
        s += duva::ModelText::Fill(duva::ModelText::Tr("%1 でほぼ一定、傾きから準位は読めません"),
                                   {electrons ? "n ≈ Nd − Na" : "p ≈ Na − Nd"});
        break;
    case CarrierRegime::Minority:
        s += duva::ModelText::Fill(
            duva::ModelText::Tr("%1 は少数キャリアで、傾きから準位は読めません"),
            {electrons ? "n" : "p"});
        break;
    }
    return s;
}

} // namespace duva
