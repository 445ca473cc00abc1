// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sweep/sweep_options.h"
#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

#include "model/decimal_digits.h"
#include "model/impurity_degeneracy.h"
#include "model/numtext.h"
#include "model/parameter_catalogue.h"
#include "model/presets.h"
#include "model/run_checks.h"
#include "tools/common/tool_error.h"

#include <string_view>

namespace duva {

namespace {

// The field options, in the catalogue's order (that of --help).
const std::vector<FieldOption>& FieldOptionList() {
    // Built once, on the first call, and unchanged afterwards, so the pointers FindFieldOption
    // returns and the span of FieldOptions stay valid until the program ends.
    static const std::vector<FieldOption> options = [] {
        std::vector<FieldOption> list;
        for (const ParameterEntry& e : ParameterCatalogue())
            if (e.field)
                list.push_back({e.option, *e.field, e.help});
        return list;
    }();
    return options;
}

// Matches the whole name, so an abbreviated option isn't found. nullptr means that no field option
// has this name, which TakesValue relies on to tell unknown options apart.
const FieldOption* FindFieldOption(std::string_view name) {
    for (const auto& o : FieldOptionList())
        if (name == o.name)
            return &o;
    return nullptr;
}

// Strips spaces and tabs only, and a text of nothing else becomes empty. For " 1e15 " the first
// kept character is at 1 and the last at 4, so 4 - 1 + 1 = 4 characters remain.
std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// A name accepted here that has no branch of its own in SetOption is taken there for a field
// option and looked up without a null check. A new option therefore needs an entry in both places.
bool TakesValue(std::string_view name) {
    return name == "-o" || name == "--material" || name == "--format" || name == "--statistics" ||
           name == "--precision" || name == "--finish" || name == "--degeneracy" ||
           FindFieldOption(name);
}

bool IsFlag(std::string_view name) {
    return name == "--comment" || name == "--help" || name == "-h" || name == "--version";
}

// Finds the option given several values and splits its list.
void FindVariedOption(SweepOptions& o) {
    // A comma is what makes an option varied. Every such option is gathered before any is refused,
    // so the error can name them all: the material first, then the fields in the order of the
    // map's keys, not as typed.
    std::vector<std::string> varied;
    if (o.hasMaterial && o.material.find(',') != std::string::npos)
        varied.push_back("--material");
    for (const auto& [field, value] : o.overrides)
        if (value.find(',') != std::string::npos)
            varied.push_back(OptionForField(field));
    if (varied.empty())
        return;
    if (varied.size() > 1) {
        std::string message = Tr("only one option may have several values:");
        for (const auto& v : varied)
            message += " " + v;
        throw UsageError(message);
    }
    // From here on VariesMaterial() gives its final answer, and the lines below depend on it.
    o.variedName = varied.front();
    if (!o.VariesMaterial())
        o.variedField = FindFieldOption(o.variedName)->field;
    // The items keep their blanks. SweepLabel and the material lookups trim them when they use
    // them.
    o.values = SplitList(o.VariesMaterial() ? o.material : o.overrides[o.variedField]);
    const std::string prefix = o.variedName + ": ";
    for (const auto& v : o.values)
        if (Trimmed(v).empty())
            throw UsageError(prefix + Tr("the list of values has an empty value"));
    // Reached only with a list, so the text format still accepts options with a single value.
    if (o.format == SweepFormat::Text)
        throw UsageError(prefix + Tr("the text format takes one value only (several values "
                                     "need --format csv or tsv)"));
}

// The material names of --material, each checked.
void CheckMaterials(const SweepOptions& o) {
    if (!o.hasMaterial)
        return;
    const auto check = [](const std::string& key) {
        if (!FindPresetByKey(key))
            throw NotOneOf("--material", key, "si, ge, gaas");
    };
    // A single material is looked up exactly as given, blanks included, just as SweepTexts does
    // later. The items of a list are trimmed in both places.
    if (!o.VariesMaterial())
        return check(o.material);
    for (const auto& v : o.values)
        check(Trimmed(v));
}

// The value of an option that takes one: -o, --material, --format,
// --statistics, --precision, --finish, --degeneracy or a field option.
void SetOption(SweepOptions& o, const std::string& name, const std::string& value) {
    if (name == "-o") {
        if (value.empty())
            throw UsageError(Tr("-o: the file name is empty"));
        // A lone "-" also clears the path, so with -o given twice the last one decides.
        o.toFile = value != "-";
        o.outputPath = o.toFile ? value : std::string();
    } else if (name == "--material") {
        o.material = value;
        o.hasMaterial = true;
    } else if (name == "--format") {
        o.format = Choose<SweepFormat>(
            name, value,
            {{"text", SweepFormat::Text}, {"csv", SweepFormat::Csv}, {"tsv", SweepFormat::Tsv}});
    } else if (name == "--statistics") {
        o.statistics = Choose<Statistics>(
            name, value,
            {{"boltzmann", Statistics::Boltzmann}, {"fermi-dirac", Statistics::FermiDirac}});
    } else if (name == "--finish") {
        o.finish = Choose<WalkFinish>(name, value,
                                      {{"walk", WalkFinish::Walk}, {"exact", WalkFinish::Exact}});
    } else if (name == "--degeneracy") {
        o.degeneracy = ParseDegeneracyOption(value);
    } else if (name == "--precision") {
        o.precision = Choose<SweepPrecision>(
            name, value,
            {{"15", SweepPrecision::Report}, {"round-trip", SweepPrecision::RoundTrip}});
    } else {
        // TakesValue has already found this name among the field options, so the lookup can't fail
        // here. The text is stored without checking that it is a number, and a repeated option
        // replaces the earlier value.
        o.overrides[FindFieldOption(name)->field] = value;
    }
}

// A flag: false for --comment, true when it ends the reading (--help,
// --version).
bool SetFlag(SweepOptions& o, const OptionArgument& option) {
    if (option.hasValue)
        throw UsageError(ModelText::Fill(Tr("%1 takes no value"), {option.name}));
    if (option.name == "--help" || option.name == "-h") {
        o.action = SweepOptions::Action::Help;
        return true;
    }
    if (option.name == "--version") {
        o.action = SweepOptions::Action::Version;
        return true;
    }
    o.comment = true;
    return false;
}

// What the options say together: the varied list, the materials, the
// optional columns, and the options only a table takes.
void CheckTogether(SweepOptions& o) {
    // Must come first: CheckMaterials reads variedName and values, which are filled in here.
    // Before that, a list such as "si,ge" would be looked up as one material name.
    FindVariedOption(o);
    CheckMaterials(o);
    CheckColumnOptions(o.columns, o.format != SweepFormat::Text);
    if (o.format != SweepFormat::Text)
        return;
    // The precision is compared with its default, so an explicit "--precision 15" passes with the
    // text format while "round-trip" is refused.
    for (const auto& [given, option] : {std::pair{o.comment, "--comment"},
                                        {o.precision != SweepPrecision::Report, "--precision"}})
        if (given)
            throw UsageError(
                ModelText::Fill(Tr("%1 works only with csv and tsv"), {std::string(option)}));
}

} // namespace

// The option whose value a refused sweep stops at: the field the window
// would mark, or for a text that is not a number the first such field in
// the order the run reads them.
std::string RefusedOption(FieldTexts texts, const BatchRunResult& result) {
    // `texts` is a copy, so the caller's texts keep their blank dopants.
    FillBlankDopants(texts);
    // The result isn't asked for the field; the checks are run again on the same texts to find it.
    // If they refuse nothing this time, the search for an unreadable number below still gets its
    // turn.
    if (result.outcome == BatchRunResult::Outcome::Refused) {
        const RunCheckResult checks = CheckRunInputs(texts, RunParameters{});
        if (checks.outcome == RunCheckResult::Outcome::Refused)
            return OptionForField(checks.field);
    }
    for (const Field f :
         {Field::StartTemperature, Field::EndTemperature, Field::TemperatureStep,
          Field::ElectronMass, Field::HoleMass, Field::ConductionMinima, Field::DonorLevel,
          Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity, Field::GapAtZero,
          Field::GapAlpha, Field::GapBeta, Field::MaterialIndex}) {
        double ignored = 0;
        // Only whether the text can be read matters here; the number itself is dropped.
        if (!TryParseNumber(texts[f], ignored))
            return OptionForField(f);
    }
    return {};
}

ToolError RefusedRun(const FieldTexts& texts, const BatchRunResult& result,
                     const std::string& where) {
    std::string message;
    // With no option to name, the message starts directly with the reason. `where` is appended
    // without a separator, so it has to bring its own.
    if (const std::string option = RefusedOption(texts, result); !option.empty())
        message = option + ": ";
    return ToolError(kExitRefused, message + result.message + where);
}

DegeneracyFactors ParseDegeneracyOption(const std::string& value) {
    if (value == "original")
        return kOriginalDegeneracy;
    if (value == "textbook")
        return kTextbookDegeneracy;
    // The two words are tried first, and anything else must split into exactly two parts: "2.5,4"
    // gives the donor 2.5 and the acceptor 4.
    const std::vector<std::string> parts = SplitList(value);
    if (parts.size() != 2)
        throw NotOneOf("--degeneracy", value, "original, textbook, GD,GA");
    DegeneracyFactors factors;
    std::string message;
    // The donor is read first, so when both parts are wrong the error names GD.
    for (const bool donor : {true, false}) {
        double& into = donor ? factors.donor : factors.acceptor;
        if (!ReadDegeneracyFactor(parts[donor ? 0 : 1], donor, into, message))
            throw UsageError(ModelText::Fill(Tr("--degeneracy: %1 must be a number greater than 0: "
                                                "'%2'"),
                                             {donor ? "GD" : "GA", parts[donor ? 0 : 1]}));
    }
    return factors;
}

std::string DegeneracyOptionText(const DegeneracyFactors& factors) {
    // The factors are compared as exact doubles, so a pair that is merely close to a named one is
    // written as two numbers.
    if (IsOriginalDegeneracy(factors))
        return "original";
    if (factors.donor == kTextbookDegeneracy.donor &&
        factors.acceptor == kTextbookDegeneracy.acceptor)
        return "textbook";
    return ShortestRoundTrip(factors.donor) + "," + ShortestRoundTrip(factors.acceptor);
}

std::span<const FieldOption> FieldOptions() {
    return FieldOptionList();
}

const char* OptionForField(Field f) {
    // A field without a catalogue entry is attributed to --material.
    const ParameterEntry* entry = ParameterOfField(f);
    return entry ? entry->option : "--material";
}

std::string SweepOptions::SweepLabel(std::size_t index) const {
    // `index` isn't checked against the list: it must be below SweepCount(). When nothing varies
    // it is ignored.
    return Varies() ? Trimmed(values[index]) : std::string();
}

FieldTexts SweepOptions::SweepTexts(std::size_t index) const {
    // Later layers overwrite earlier ones: defaults, then the preset, then the single options.
    // With "--material si,ge --donor-density 1e16" both sweeps therefore get the density 1e16,
    // whatever their presets hold.
    FieldTexts texts = FieldTexts::Defaults();
    if (hasMaterial) {
        const std::string key = VariesMaterial() ? Trimmed(values[index]) : material;
        // An unknown name would leave the defaults in place without an error; ParseSweepOptions
        // has refused such names in CheckMaterials.
        if (const MaterialPreset* preset = FindPresetByKey(key))
            ApplyPreset(*preset, texts);
    }
    // The varied option's list is never copied: each sweep takes its value.
    for (const auto& [field, value] : overrides)
        if (VariesMaterial() || !Varies() || field != variedField)
            texts[field] = value;
    // The item goes in with its blanks, unlike the label of the same sweep.
    if (Varies() && !VariesMaterial())
        texts[variedField] = values[index];
    return texts;
}

SweepOptions ParseSweepOptions(const std::vector<std::string>& args) {
    SweepOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // The options end here; the tool takes no other arguments.
            if (i + 1 < args.size())
                throw UsageError(Tr("extra argument: ") + args[i + 1]);
            break;
        }
        // The length test comes first, so arg[0] is never read from an empty argument. A lone "-"
        // counts as an extra argument too; it has a meaning only as the value of -o.
        if (arg.size() < 2 || arg[0] != '-')
            throw ExtraArgument(arg);
        OptionArgument option = SplitOptionArgument(arg);
        if (IsFlag(option.name)) {
            // Help and version return at once: later arguments aren't read and CheckTogether is
            // skipped, so a conflict between earlier options goes unreported. An earlier argument
            // that is wrong by itself has already thrown.
            if (SetFlag(o, option))
                return o;
            continue;
        }
        // These names aren't in TakesValue, so they must be handled before that test or they would
        // be refused as unknown.
        if (IsColumnOption(option.name)) {
            TakeOptionValue(args, i, option);
            TakeColumnOption(option.name, option.value, o.columns);
            continue;
        }
        if (!TakesValue(option.name))
            throw UnknownOption(arg);
        TakeOptionValue(args, i, option);
        SetOption(o, option.name, option.value);
    }
    // Runs after the last argument, so the order of options doesn't matter: "--donor-density
    // 1e15,1e16 --format csv" is accepted although the list comes before the format.
    CheckTogether(o);
    return o;
}

} // namespace duva
