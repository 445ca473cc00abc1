// SPDX-License-Identifier: GPL-3.0-or-later
// Every input of the model that has a field, an option or a fitted value,
// declared once: its option name, the window's field or transport value it
// sets, its symbol and unit as the fit tables and the fit panel write them,
// the batch tools' help text, and whether (and as what) a fit moves it.
//
// The order is the order of the batch tools' --help: the dopants, the
// material, the sweep, then the transport values.
//
// The help texts are English and translated by the tools' gettext catalogue
// (tools/po); they are marked ToolText here for xgettext.
#pragma once

#include "model/doping_fit.h"
#include "model/input_fields.h"
#include "model/transport.h"

#include <optional>
#include <span>
#include <string_view>

namespace duva {

struct ParameterEntry {
    const char* option; // "--donor-density"; without the dashes, --fit's name
    std::optional<Field> field;
    std::optional<TransportField> transport;
    const char* symbol; // "Nd" ("" when nothing names it so)
    const char* unit;   // "cm^-3"; "" for a pure number
    // The unit belongs in a label ("Nd (cm^-3)"): false where the symbol
    // says it already ("me/m0") or there is none.
    bool unitInLabel;
    const char* help; // the batch tools' --help line
    std::optional<FitParameter> fit;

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

} // namespace duva
