// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/parameter_catalogue.h"

#include <stdexcept>

// The tools' help texts, found by xgettext (scripts/check-translations.sh).
#define ToolText(text) text

namespace duva {

namespace {

using F = Field;
using T = TransportField;
using P = FitParameter;
constexpr std::nullopt_t none = std::nullopt;

const ParameterEntry kCatalogue[] = {
    {"--donor-level", F::DonorLevel, none, "ΔEd", "meV", true,
     ToolText("donor level, below Ec (meV)"), P::DonorLevel},
    {"--donor-density", F::DonorDensity, none, "Nd", "cm^-3", true,
     ToolText("donor density Nd (cm^-3)"), P::DonorDensity},
    {"--acceptor-level", F::AcceptorLevel, none, "ΔEa", "meV", true,
     ToolText("acceptor level, above Ev (meV)"), P::AcceptorLevel},
    {"--acceptor-density", F::AcceptorDensity, none, "Na", "cm^-3", true,
     ToolText("acceptor density Na (cm^-3)"), P::AcceptorDensity},
    {"--electron-mass", F::ElectronMass, none, "me/m0", "m0", false,
     ToolText("electron effective mass me/m0"), P::ElectronMass},
    {"--hole-mass", F::HoleMass, none, "mh/m0", "m0", false, ToolText("hole effective mass mh/m0"),
     P::HoleMass},
    {"--valleys", F::ConductionMinima, none, "Mc", "", false,
     ToolText("number of equivalent conduction-band valleys Mc"), none},
    {"--gap", F::GapAtZero, none, "Eg(0)", "eV", true, ToolText("band gap at 0 K Eg(0) (eV)"),
     P::GapAtZero},
    {"--alpha", F::GapAlpha, none, "α", "10^-4 eV/K", true, ToolText("alpha (10^-4 eV/K)"), none},
    {"--beta", F::GapBeta, none, "β", "K", true, ToolText("beta (K)"), none},
    {"--start", F::StartTemperature, none, "", "K", true, ToolText("start temperature (K)"), none},
    {"--end", F::EndTemperature, none, "", "K", true, ToolText("end temperature (K)"), none},
    {"--step", F::TemperatureStep, none, "", "K", true, ToolText("step (K)"), none},
    {"--permittivity", none, T::Permittivity, "εr", "", false,
     ToolText("relative permittivity epsilon_r"), none},
    {"--electron-mobility", none, T::ElectronMobility, "μn(300 K)", "cm^2/(V·s)", true,
     ToolText("electron lattice mobility muL(300 K) (cm^2/(V s))"), P::ElectronMobility},
    {"--hole-mobility", none, T::HoleMobility, "μp(300 K)", "cm^2/(V·s)", true,
     ToolText("hole lattice mobility muL(300 K) (cm^2/(V s))"), P::HoleMobility},
    {"--electron-mobility-exponent", none, T::ElectronMobilityExponent, "an", "", false,
     ToolText("electron mobility exponent a (muL ~ T^-a)"), P::ElectronMobilityExponent},
    {"--hole-mobility-exponent", none, T::HoleMobilityExponent, "ap", "", false,
     ToolText("hole mobility exponent a (muL ~ T^-a)"), P::HoleMobilityExponent},
    {"--electron-conductivity-mass", none, T::ElectronConductivityMass, "mcn/m0", "", false,
     ToolText("electron conductivity mass mc/m0"), none},
    {"--hole-conductivity-mass", none, T::HoleConductivityMass, "mcp/m0", "", false,
     ToolText("hole conductivity mass mc/m0"), none},
    {"--hall-factor", none, T::HallFactor, "rH", "", false, ToolText("Hall factor rH (default: 1)"),
     P::HallFactor},
};

} // namespace

std::span<const ParameterEntry> ParameterCatalogue() {
    return kCatalogue;
}

const ParameterEntry* ParameterOfField(Field f) {
    for (const ParameterEntry& e : kCatalogue)
        if (e.field == f)
            return &e;
    return nullptr;
}

const ParameterEntry* ParameterOfTransport(TransportField f) {
    for (const ParameterEntry& e : kCatalogue)
        if (e.transport == f)
            return &e;
    return nullptr;
}

const ParameterEntry& ParameterOfFit(FitParameter p) {
    for (const ParameterEntry& e : kCatalogue)
        if (e.fit == p)
            return e;
    throw std::invalid_argument("not a fitted parameter");
}

const ParameterEntry* ParameterOfOption(std::string_view option) {
    for (const ParameterEntry& e : kCatalogue)
        if (option == e.option)
            return &e;
    return nullptr;
}

} // namespace duva
