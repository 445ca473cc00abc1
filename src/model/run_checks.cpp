// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_checks.h"

#include "model/model_text.h"
#include "model/numtext.h"
#include "model/parameter_catalogue.h"

#include <array>
#include <optional>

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
RunCheckResult Refuse(RunCheckResult r, int check, std::string message, Field field,
                      bool sweepPage) {
    r.outcome = RunCheckResult::Outcome::Refused;
    r.check = check;
    r.message = std::move(message);
    r.field = field;
    r.bringSweepPage = sweepPage;
    return r;
}

// The field's text converted once, on first use; a text that is not a number
// throws ParseError there.
class FieldNumbers {
  public:
    explicit FieldNumbers(const FieldTexts& texts) : texts_(texts) {}
    double operator[](Field f) {
        std::optional<double>& n = numbers_[static_cast<std::size_t>(f)];
        if (!n)
            n = ParseNumber(texts_[f]);
        return *n;
    }

  private:
    const FieldTexts& texts_;
    std::array<std::optional<double>, kFieldCount> numbers_;
};

bool Refuses(const FieldCheck& check, const std::string& text, FieldNumbers& numbers, Field f) {
    switch (check.refuses) {
    case FieldCheck::Refuses::Blank:
        return text.empty();
    case FieldCheck::Refuses::Zero:
        return numbers[f] == 0;
    case FieldCheck::Refuses::NotPositive:
        return numbers[f] <= 0;
    }
    return false;
}

// The catalogue's check numbered `order` and its field; nullptr for none.
const FieldCheck* CheckNumbered(int order, Field& field) {
    for (const ParameterEntry& e : ParameterCatalogue())
        for (const FieldCheck& c : e.checks)
            if (e.field && c.order == order) {
                field = *e.field;
                return &c;
            }
    return nullptr;
}

constexpr int kCheckCount = 11;
} // namespace

RunCheckResult CheckRunInputs(const FieldTexts& texts, const RunParameters& previous) {
    RunCheckResult r;
    r.parameters = previous;
    SweepRange& sweep = r.parameters.sweep;
    FieldNumbers numbers(texts);
    try {
        sweep.startTemperature = numbers[Field::StartTemperature];
        sweep.endTemperature = numbers[Field::EndTemperature];
        sweep.temperatureStep = numbers[Field::TemperatureStep];
        const double start = sweep.startTemperature;
        const double end = sweep.endTemperature;
        const double step = sweep.temperatureStep;

        for (int order = 1; order <= kCheckCount; ++order) {
            // Two checks compare the sweep's fields and bring its page forward.
            if (order == 4 && end == start)
                return Refuse(r, 4, ModelText::Tr("測定開始電圧と終了電圧が同じです"),
                              Field::StartTemperature, true);
            if (order == 5 && end - start < step)
                return Refuse(r, 5, ModelText::Tr("変化幅が大き過ぎます"), Field::TemperatureStep,
                              true);
            Field f{};
            const FieldCheck* check = CheckNumbered(order, f);
            if (check && Refuses(*check, texts[f], numbers, f))
                return Refuse(r, order, ModelText::Tr(check->message), f, false);
        }

        // The fields' values, dopants and band gap first, then the masses
        // and valleys (the sweep's are in already).
        RunParameters& p = r.parameters;
        for (Field f : {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel,
                        Field::AcceptorDensity, Field::GapAtZero, Field::GapAlpha, Field::GapBeta,
                        Field::ElectronMass, Field::HoleMass, Field::ConductionMinima}) {
            const ParameterEntry& e = *ParameterOfField(f);
            e.value(p) = numbers[f] * e.scale;
        }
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
