// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_checks.h"
#include "model/model_text.h"

#include "model/numtext.h"

namespace duva {

bool FillBlankDopants(FieldTexts& texts) {
    bool changed = false;
    for (Field f : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4}) {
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
        sweep.startTemperature = ParseNumber(texts[Field::Edit14]);
        sweep.endTemperature = ParseNumber(texts[Field::Edit15]);
        sweep.temperatureStep = ParseNumber(texts[Field::Edit16]);
        const double start = sweep.startTemperature;
        const double end = sweep.endTemperature;
        const double step = sweep.temperatureStep;

        if (start == 0)
            return Refuse(r, {1, ModelText::Tr("0Kは測定できません"), Field::Edit14, false});
        if (end == 0)
            return Refuse(r, {2, ModelText::Tr("0Kは測定できません"), Field::Edit15, false});
        if (step <= 0)
            return Refuse(
                r, {3, ModelText::Tr("変化幅は０より大きくしてください"), Field::Edit16, false});
        if (end == start)
            return Refuse(
                r, {4, ModelText::Tr("測定開始電圧と終了電圧が同じです"), Field::Edit14, true});
        if (end - start < step)
            return Refuse(r, {5, ModelText::Tr("変化幅が大き過ぎます"), Field::Edit16, true});
        if (texts[Field::Edit7].empty())
            return Refuse(r, {6, ModelText::Tr("空白ではいけません"), Field::Edit7, false});
        if (texts[Field::Edit8].empty())
            return Refuse(r, {7, ModelText::Tr("空白ではいけません"), Field::Edit8, false});
        if (texts[Field::Edit9].empty())
            return Refuse(r, {8, ModelText::Tr("Mcは空白ではいけません"), Field::Edit9, false});
        if (ParseNumber(texts[Field::Edit7]) <= 0)
            return Refuse(r, {9, ModelText::Tr("０より大きくしてください"), Field::Edit7, false});
        if (ParseNumber(texts[Field::Edit8]) <= 0)
            return Refuse(r, {10, ModelText::Tr("０より大きくしてください"), Field::Edit8, false});
        if (ParseNumber(texts[Field::Edit9]) == 0)
            return Refuse(r, {11, ModelText::Tr("Mcは０ではいけません"), Field::Edit9, false});

        DopingParameters& d = r.parameters.doping;
        MaterialParameters& m = r.parameters.material;
        d.donorLevel = ParseNumber(texts[Field::Edit1]) * kMilli;
        d.donorDensity = ParseNumber(texts[Field::Edit2]);
        d.acceptorLevel = ParseNumber(texts[Field::Edit3]) * kMilli;
        d.acceptorDensity = ParseNumber(texts[Field::Edit4]);
        m.gapAtZero = ParseNumber(texts[Field::Edit10]);
        m.alpha = ParseNumber(texts[Field::Edit11]) * kAlphaUnit;
        m.beta = ParseNumber(texts[Field::Edit12]);
        m.electronMass = ParseNumber(texts[Field::Edit7]);
        m.holeMass = ParseNumber(texts[Field::Edit8]);
        m.valleyCount = ParseNumber(texts[Field::Edit9]);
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
