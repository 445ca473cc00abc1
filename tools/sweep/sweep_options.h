// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of duvadovudiva-sweep, parsed into a plain struct.
#pragma once

#include "model/batch_run.h"
#include "model/input_fields.h"
#include "model/statistics.h"
#include "tools/common/option_reading.h"
#include "tools/common/tool_error.h"
#include "tools/sweep/sweep_columns.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

inline constexpr const char* kSweepProgram = "duvadovudiva-sweep";

enum class SweepFormat { Text, Csv, Tsv };

// How csv and tsv cells write their numbers: 15 significant digits as the
// report table does, or the shortest text that reads back as the same double.
enum class SweepPrecision { Report, RoundTrip };

// An option that sets one input field, with its help text.
struct FieldOption {
    const char* name; // "--donor-level"
    Field field;
    const char* help;
};

std::span<const FieldOption> FieldOptions();

// The option that sets `f` ("--material" for the material index).
const char* OptionForField(Field f);

struct SweepOptions {
    enum class Action { Sweep, Help, Version };
    Action action = Action::Sweep;

    bool hasMaterial = false;
    std::string material; // as given, a comma list when the material varies
    std::map<Field, std::string> overrides;
    bool toFile = false; // -o with a name other than "-"
    std::string outputPath;
    SweepFormat format = SweepFormat::Text;
    SweepPrecision precision = SweepPrecision::Report;
    bool comment = false;
    Statistics statistics = Statistics::Boltzmann;
    WalkFinish finish = WalkFinish::Walk; // --finish
    DegeneracyFactors degeneracy;         // --degeneracy
    ColumnOptions columns;                // --columns and the transport parameters

    // The option given several values, if any ("--donor-density" or
    // "--material"), and its values in order, as given between the commas.
    std::string variedName;
    Field variedField = Field::DonorLevel; // unless the material varies
    std::vector<std::string> values;

    bool Varies() const { return !values.empty(); }
    bool VariesMaterial() const { return variedName == "--material"; }
    std::size_t SweepCount() const { return Varies() ? values.size() : 1; }
    // The value the sweep `index` labels its rows with (blanks trimmed);
    // empty when nothing varies.
    std::string SweepLabel(std::size_t index) const;
    // The field texts of the sweep `index`: the window's initial texts, the
    // material's values, then the single options.
    FieldTexts SweepTexts(std::size_t index) const;
};

// The value of --degeneracy: "original", "textbook" or "GD,GA", two numbers
// greater than 0 (impurity_degeneracy.h). Throws ToolError (UsageError).
DegeneracyFactors ParseDegeneracyOption(const std::string& value);
// The text ParseDegeneracyOption reads back as `factors`: "original",
// "textbook", else the two numbers in the shortest form that reads back as
// the same doubles ("2.5,4").
std::string DegeneracyOptionText(const DegeneracyFactors& factors);

// The option whose value a refused sweep stops at: the field the window
// would mark, or for a text that is not a number the first such field in
// the order the run reads them. Empty when no option is to blame.
std::string RefusedOption(FieldTexts texts, const BatchRunResult& result);
// The error of a run refused with `texts`: "<option>: <reason><where>",
// the option that of RefusedOption (left out when there is none); `where`
// says which sweep of several it is about.
ToolError RefusedRun(const FieldTexts& texts, const BatchRunResult& result,
                     const std::string& where = {});

// Reads `args` (without the program name). Throws ToolError (UsageError)
// when the command line is wrong. The fit tool reads its material and dopant
// options through here too.
SweepOptions ParseSweepOptions(const std::vector<std::string>& args);

} // namespace duva
