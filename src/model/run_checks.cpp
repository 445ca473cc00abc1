// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_checks.h"
#include "model/model_text.h"

#include "model/numtext.h"

namespace duva {

bool FillBlankDopants(FieldTexts& texts) {
    bool changed = false;
    for (Field f :
         {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity}) {
        if (texts[f].empty()) {
            texts[f] = "0";
            changed = true;
        }
    }
    return changed;
}

namespace {
struct Refusal {
    int check;
    std::string message;
    Field field;
    bool sweepPage;
};

RunCheckResult Refuse(RunCheckResult r, const Refusal& why) {
    r.outcome = RunCheckResult::Outcome::Refused;
    r.check = why.check;
    r.message = why.message;
    r.field = why.field;
    r.bringSweepPage = why.sweepPage;
    return r;
}
} // namespace

RunCheckResult CheckRunInputs(const FieldTexts& texts, const RunParameters& previous) {
    RunCheckResult r;
    r.parameters = previous;
    SweepRange& sweep = r.parameters.sweep;
    try {
        sweep.startTemperature = ParseNumber(texts[Field::StartTemperature]);
        sweep.endTemperature = ParseNumber(texts[Field::EndTemperature]);
        sweep.temperatureStep = ParseNumber(texts[Field::TemperatureStep]);
        const double start = sweep.startTemperature;
        const double end = sweep.endTemperature;
        const double step = sweep.temperatureStep;

        if (start == 0)
            return Refuse(r,
                          {1, ModelText::Tr("0Kは測定できません"), Field::StartTemperature, false});
        if (end == 0)
            return Refuse(r,
                          {2, ModelText::Tr("0Kは測定できません"), Field::EndTemperature, false});
        if (step <= 0)
            return Refuse(r, {3, ModelText::Tr("変化幅は０より大きくしてください"),
                              Field::TemperatureStep, false});
        if (end == start)
            return Refuse(r, {4, ModelText::Tr("測定開始電圧と終了電圧が同じです"),
                              Field::StartTemperature, true});
        if (end - start < step)
            return Refuse(r,
                          {5, ModelText::Tr("変化幅が大き過ぎます"), Field::TemperatureStep, true});
        if (texts[Field::ElectronMass].empty())
            return Refuse(r, {6, ModelText::Tr("空白ではいけません"), Field::ElectronMass, false});
        if (texts[Field::HoleMass].empty())
            return Refuse(r, {7, ModelText::Tr("空白ではいけません"), Field::HoleMass, false});
        if (texts[Field::ConductionMinima].empty())
            return Refuse(
                r, {8, ModelText::Tr("Mcは空白ではいけません"), Field::ConductionMinima, false});
        if (ParseNumber(texts[Field::ElectronMass]) <= 0)
            return Refuse(
                r, {9, ModelText::Tr("０より大きくしてください"), Field::ElectronMass, false});
        if (ParseNumber(texts[Field::HoleMass]) <= 0)
            return Refuse(r,
                          {10, ModelText::Tr("０より大きくしてください"), Field::HoleMass, false});
        if (ParseNumber(texts[Field::ConductionMinima]) == 0)
            return Refuse(
                r, {11, ModelText::Tr("Mcは０ではいけません"), Field::ConductionMinima, false});

        DopingParameters& d = r.parameters.doping;
        MaterialParameters& m = r.parameters.material;
        d.donorLevel = ParseNumber(texts[Field::DonorLevel]) * kMilli;
        d.donorDensity = ParseNumber(texts[Field::DonorDensity]);
        d.acceptorLevel = ParseNumber(texts[Field::AcceptorLevel]) * kMilli;
        d.acceptorDensity = ParseNumber(texts[Field::AcceptorDensity]);
        m.gapAtZero = ParseNumber(texts[Field::GapAtZero]);
        m.alpha = ParseNumber(texts[Field::GapAlpha]) * kAlphaUnit;
        m.beta = ParseNumber(texts[Field::GapBeta]);
        m.electronMass = ParseNumber(texts[Field::ElectronMass]);
        m.holeMass = ParseNumber(texts[Field::HoleMass]);
        m.valleyCount = ParseNumber(texts[Field::ConductionMinima]);
    } catch (const ParseError& e) {
        r.outcome = RunCheckResult::Outcome::NotANumber;
        r.badText = e.Text();
        r.message = e.what();
        return r;
    }
    r.outcome = RunCheckResult::Outcome::Accepted;
    return r;
}

} // namespace duva
