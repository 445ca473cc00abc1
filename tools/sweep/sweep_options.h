// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of duvadovudiva-sweep, parsed into a plain struct.
#pragma once

#include "model/batch_run.h"
#include "model/input_fields.h"
#include "model/statistics.h"
#include "tools/sweep/sweep_columns.h"
#include "tools/sweep/tool_error.h"

#include <cstddef>
#include <initializer_list>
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

// One argument of a command line: "--name=value" gives both, anything else
// is a name alone.
struct OptionArgument {
    std::string name;
    std::string value;
    bool hasValue = false;
};
OptionArgument SplitOptionArgument(const std::string& arg);

// Makes sure `option` has its value: the one after "=", else the next
// argument (`i` then moves on to it). Throws ToolError (UsageError) when
// there is none.
void TakeOptionValue(const std::vector<std::string>& args, std::size_t& i, OptionArgument& option);

// "<option>: '<value>' must be one of: <choices>", for a word an option
// does not take.
ToolError NotOneOf(std::string_view option, std::string_view value, std::string_view choices);

// A word an option takes, and what it stands for.
template <class T> struct Choice {
    const char* word;
    T value;
};

// What `word` stands for among `choices`; throws NotOneOf naming them all.
template <class T>
T Choose(std::string_view option, const std::string& word,
         std::initializer_list<Choice<T>> choices) {
    std::string words;
    for (const Choice<T>& c : choices) {
        if (word == c.word)
            return c.value;
        words += (words.empty() ? "" : ", ") + std::string(c.word);
    }
    throw NotOneOf(option, word, words);
}

// The value of --degeneracy: "original", "textbook" or "GD,GA", two numbers
// greater than 0 (impurity_degeneracy.h). Throws ToolError (UsageError).
DegeneracyFactors ParseDegeneracyOption(const std::string& value);
// The text ParseDegeneracyOption reads back as `factors`: "original",
// "textbook", else the two numbers in the shortest form that reads back as
// the same doubles ("2.5,4").
std::string DegeneracyOptionText(const DegeneracyFactors& factors);

// The parts of a comma list as given, blanks kept ("1, 2" gives "1" and " 2").
std::vector<std::string> SplitList(std::string_view value);

// The option whose value a refused sweep stops at: the field the window
// would mark, or for a text that is not a number the first such field in
// the order the run reads them. Empty when no option is to blame.
std::string RefusedOption(FieldTexts texts, const BatchRunResult& result);

// Reads `args` (without the program name). Throws ToolError (UsageError)
// when the command line is wrong. The fit tool reads its material and dopant
// options through here too.
SweepOptions ParseSweepOptions(const std::vector<std::string>& args);

} // namespace duva
