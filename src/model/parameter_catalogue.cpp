// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/parameter_catalogue.h"

#include "model/model_text.h"
#include "model/numtext.h"

#include <cmath>
#include <stdexcept>

// The tools' help texts, found by xgettext (scripts/check-translations.sh).
#define ToolText(text) text

namespace duva {

namespace {

using F = Field;
using T = TransportField;
using P = FitParameter;

// The model's value of each field, where the run command puts it.
template <auto Part, auto Member> double& Slot(RunParameters& run) {
    return (run.*Part).*Member;
}
constexpr auto kDoping = &RunParameters::doping;
constexpr auto kMaterial = &RunParameters::material;
constexpr auto kSweep = &RunParameters::sweep;

using Check = FieldCheck;
using R = FieldCheck::Refuses;
constexpr const char* kNotBlank = ModelTextNoop("空白ではいけません");
constexpr const char* kPositive = ModelTextNoop("０より大きくしてください");
constexpr const char* kNotZeroKelvin = ModelTextNoop("0Kは測定できません");

const ParameterEntry kCatalogue[] = {
    {.option = "--donor-level",
     .field = F::DonorLevel,
     .symbol = "ΔEd",
     .unit = "meV",
     .unitInLabel = true,
     .help = ToolText("donor level, below Ec (meV)"),
     .fit = P::DonorLevel,
     .scale = kMilli,
     .value = Slot<kDoping, &DopingParameters::donorLevel>,
     .reportBefore = "ドナー準位ΔEd=",
     .reportAfter = "(meV)"},
    {.option = "--donor-density",
     .field = F::DonorDensity,
     .symbol = "Nd",
     .unit = "cm^-3",
     .unitInLabel = true,
     .help = ToolText("donor density Nd (cm^-3)"),
     .fit = P::DonorDensity,
     .value = Slot<kDoping, &DopingParameters::donorDensity>,
     .reportBefore = "ドナー密度Nd=",
     .reportAfter = "(cm^-3)"},
    {.option = "--acceptor-level",
     .field = F::AcceptorLevel,
     .symbol = "ΔEa",
     .unit = "meV",
     .unitInLabel = true,
     .help = ToolText("acceptor level, above Ev (meV)"),
     .fit = P::AcceptorLevel,
     .scale = kMilli,
     .value = Slot<kDoping, &DopingParameters::acceptorLevel>,
     .reportBefore = "アクセプタ準位ΔEa=",
     .reportAfter = "(meV)"},
    {.option = "--acceptor-density",
     .field = F::AcceptorDensity,
     .symbol = "Na",
     .unit = "cm^-3",
     .unitInLabel = true,
     .help = ToolText("acceptor density Na (cm^-3)"),
     .fit = P::AcceptorDensity,
     .value = Slot<kDoping, &DopingParameters::acceptorDensity>,
     .reportBefore = "アクセプタ密度Na=",
     .reportAfter = "(cm^-3)"},
    {.option = "--electron-mass",
     .field = F::ElectronMass,
     .symbol = "me/m0",
     .unit = "m0",
     .help = ToolText("electron effective mass me/m0"),
     .fit = P::ElectronMass,
     .value = Slot<kMaterial, &MaterialParameters::electronMass>,
     .checks = {{6, R::Blank, kNotBlank}, {9, R::NotPositive, kPositive}},
     .reportBefore = "Me/Mo="},
    {.option = "--hole-mass",
     .field = F::HoleMass,
     .symbol = "mh/m0",
     .unit = "m0",
     .help = ToolText("hole effective mass mh/m0"),
     .fit = P::HoleMass,
     .value = Slot<kMaterial, &MaterialParameters::holeMass>,
     .checks = {{7, R::Blank, kNotBlank}, {10, R::NotPositive, kPositive}},
     .reportBefore = "Mh/Mo="},
    {.option = "--valleys",
     .field = F::ConductionMinima,
     .symbol = "Mc",
     .help = ToolText("number of equivalent conduction-band valleys Mc"),
     .value = Slot<kMaterial, &MaterialParameters::valleyCount>,
     .checks = {{8, R::Blank, ModelTextNoop("Mcは空白ではいけません")},
                {11, R::Zero, ModelTextNoop("Mcは０ではいけません")}},
     .reportBefore = "Mc="},
    {.option = "--gap",
     .field = F::GapAtZero,
     .symbol = "Eg(0)",
     .unit = "eV",
     .unitInLabel = true,
     .help = ToolText("band gap at 0 K Eg(0) (eV)"),
     .fit = P::GapAtZero,
     .value = Slot<kMaterial, &MaterialParameters::gapAtZero>,
     .reportBefore = "Eg(0)="},
    {.option = "--alpha",
     .field = F::GapAlpha,
     .symbol = "α",
     .unit = "10^-4 eV/K",
     .unitInLabel = true,
     .help = ToolText("alpha (10^-4 eV/K)"),
     .scale = kAlphaUnit,
     .value = Slot<kMaterial, &MaterialParameters::alpha>,
     .reportBefore = "α=",
     .reportAfter = "×10^-4"},
    {.option = "--beta",
     .field = F::GapBeta,
     .symbol = "β",
     .unit = "K",
     .unitInLabel = true,
     .help = ToolText("beta (K)"),
     .value = Slot<kMaterial, &MaterialParameters::beta>,
     .reportBefore = "β="},
    {.option = "--start",
     .field = F::StartTemperature,
     .symbol = "",
     .unit = "K",
     .unitInLabel = true,
     .help = ToolText("start temperature (K)"),
     .value = Slot<kSweep, &SweepRange::startTemperature>,
     .checks = {{1, R::Zero, kNotZeroKelvin}},
     .reportBefore = "測定開始電圧=",
     .reportAfter = "[K]～"},
    {.option = "--end",
     .field = F::EndTemperature,
     .symbol = "",
     .unit = "K",
     .unitInLabel = true,
     .help = ToolText("end temperature (K)"),
     .value = Slot<kSweep, &SweepRange::endTemperature>,
     .checks = {{2, R::Zero, kNotZeroKelvin}},
     .reportBefore = "測定終了電圧=",
     .reportAfter = "[K]"},
    {.option = "--step",
     .field = F::TemperatureStep,
     .symbol = "",
     .unit = "K",
     .unitInLabel = true,
     .help = ToolText("step (K)"),
     .value = Slot<kSweep, &SweepRange::temperatureStep>,
     .checks = {{3, R::NotPositive, ModelTextNoop("変化幅は０より大きくしてください")}},
     .reportBefore = "変化幅",
     .reportAfter = "[K]"},
    {.option = "--permittivity",
     .transport = T::Permittivity,
     .symbol = "εr",
     .unit = "",
     .help = ToolText("relative permittivity epsilon_r"),
     .name = ModelTextNoop("比誘電率")},
    {.option = "--electron-mobility",
     .transport = T::ElectronMobility,
     .symbol = "μn(300 K)",
     .unit = "cm^2/(V·s)",
     .unitInLabel = true,
     .help = ToolText("electron lattice mobility muL(300 K) (cm^2/(V s))"),
     .fit = P::ElectronMobility,
     .name = ModelTextNoop("電子の移動度")},
    {.option = "--hole-mobility",
     .transport = T::HoleMobility,
     .symbol = "μp(300 K)",
     .unit = "cm^2/(V·s)",
     .unitInLabel = true,
     .help = ToolText("hole lattice mobility muL(300 K) (cm^2/(V s))"),
     .fit = P::HoleMobility,
     .name = ModelTextNoop("正孔の移動度")},
    {.option = "--electron-mobility-exponent",
     .transport = T::ElectronMobilityExponent,
     .symbol = "an",
     .unit = "",
     .help = ToolText("electron mobility exponent a (muL ~ T^-a)"),
     .fit = P::ElectronMobilityExponent,
     .name = ModelTextNoop("電子の温度指数"),
     .limit = TransportLimit::Any},
    {.option = "--hole-mobility-exponent",
     .transport = T::HoleMobilityExponent,
     .symbol = "ap",
     .unit = "",
     .help = ToolText("hole mobility exponent a (muL ~ T^-a)"),
     .fit = P::HoleMobilityExponent,
     .name = ModelTextNoop("正孔の温度指数"),
     .limit = TransportLimit::Any},
    {.option = "--electron-conductivity-mass",
     .transport = T::ElectronConductivityMass,
     .symbol = "mcn/m0",
     .unit = "",
     .help = ToolText("electron conductivity mass mc/m0"),
     .name = ModelTextNoop("電子の伝導有効質量")},
    {.option = "--hole-conductivity-mass",
     .transport = T::HoleConductivityMass,
     .symbol = "mcp/m0",
     .unit = "",
     .help = ToolText("hole conductivity mass mc/m0"),
     .name = ModelTextNoop("正孔の伝導有効質量")},
    {.option = "--hall-factor",
     .transport = T::HallFactor,
     .symbol = "rH",
     .unit = "",
     .help = ToolText("Hall factor rH (default: 1)"),
     .fit = P::HallFactor,
     .name = ModelTextNoop("ホール因子")},
    {.option = "--hole-hall-factor",
     .transport = T::HoleHallFactor,
     .symbol = "rHp",
     .unit = "",
     .help = ToolText("hole Hall factor rHp, rH then the electrons' (default: rH)"),
     .name = ModelTextNoop("正孔のホール因子"),
     .limit = TransportLimit::PositiveOrNone},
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

bool ReadFieldValue(Field f, const std::string& text, RunParameters& run) {
    const ParameterEntry* entry = ParameterOfField(f);
    double number;
    if (!entry || !TryParseNumber(text, number))
        return false;
    entry->value(run) = number * entry->scale;
    return true;
}

double FieldValue(Field f, const RunParameters& run) {
    const ParameterEntry* entry = ParameterOfField(f);
    // The slot is only read here.
    return entry ? entry->value(const_cast<RunParameters&>(run)) / entry->scale : NAN;
}

} // namespace duva
