// SPDX-License-Identifier: GPL-3.0-or-later
// Every input of the model that has a field, an option or a fitted value,
// declared once: its option name, the window's field or transport value it
// sets, its symbol and unit as the fit tables and the fit panel write them,
// the batch tools' help text, whether (and as what) a fit moves it, how a
// field's text becomes the model's value, the run command's checks of it
// with their messages, and its label in the report header.
//
// The order is the order of the batch tools' --help: the dopants, the
// material, the sweep, then the transport values. It is also the order of
// the report header's labels.
//
// The help texts are English and translated by the tools' gettext catalogue
// (tools/po); they are marked ToolText here for xgettext. The messages and
// names are Japanese, marked ModelTextNoop for the window's translation, and
// shown through ModelText::Tr.
#pragma once

#include "model/carrier_model.h"
#include "model/doping_fit.h"
#include "model/input_fields.h"
#include "model/transport.h"

#include <optional>
#include <span>
#include <string_view>

namespace duva {

// One check of the run command on a field's text: its place in the
// command's order of checks (1 to 11; 4 and 5 compare two fields and are the
// command's own), what it refuses and the message it shows (Japanese).
struct FieldCheck {
    enum class Refuses { Blank, Zero, NotPositive };
    int order = 0; // 0: no check
    Refuses refuses = Refuses::Blank;
    const char* message = nullptr;
};

// What a transport value may be besides finite: greater than 0, anything,
// or greater than 0 unless it is not given (NaN).
enum class TransportLimit { Positive, Any, PositiveOrNone };

struct ParameterEntry {
    const char* option = ""; // "--donor-density"; without the dashes, --fit's name
    std::optional<Field> field = std::nullopt;
    std::optional<TransportField> transport = std::nullopt;
    const char* symbol = ""; // "Nd" ("" when nothing names it so)
    const char* unit = "";   // "cm^-3"; "" for a pure number
    // The unit belongs in a label ("Nd (cm^-3)"): false where the symbol
    // says it already ("me/m0") or there is none.
    bool unitInLabel = false;
    const char* help = ""; // the batch tools' --help line
    std::optional<FitParameter> fit = std::nullopt;

    // A field's text times `scale` is the model's value (meV -> eV, ...),
    // which `value` finds in the run's parameters.
    double scale = 1;
    double& (*value)(RunParameters&) = nullptr;
    // The run command's checks of the field, in their order.
    FieldCheck checks[2] = {};
    // The report header's label: `reportBefore` + the typed text +
    // `reportAfter` ("ドナー密度Nd=" "1e16" "(cm^-3)"). Written into files
    // as it stands, never translated.
    const char* reportBefore = nullptr;
    const char* reportAfter = "";
    // A transport value: its name in the messages (Japanese) and its limit.
    const char* name = nullptr;
    TransportLimit limit = TransportLimit::Positive;

    // "donor-density": the name --fit takes.
    std::string_view Name() const { return std::string_view(option).substr(2); }
};

std::span<const ParameterEntry> ParameterCatalogue();

// The entry of a field, of a transport value, of a fitted parameter, or of
// an option ("--gap"); nullptr for none.
const ParameterEntry* ParameterOfField(Field f);
const ParameterEntry* ParameterOfTransport(TransportField f);
const ParameterEntry& ParameterOfFit(FitParameter p);
const ParameterEntry* ParameterOfOption(std::string_view option);

// The field's value read from `text` into `run` as the run command reads it
// (scaled); false, with `run` unchanged, when the text is not a number.
bool ReadFieldValue(Field f, const std::string& text, RunParameters& run);
// The field's value in `run` in the field's unit (meV for a level); NaN for
// a field without an entry.
double FieldValue(Field f, const RunParameters& run);

} // namespace duva
