// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep_options.h"
#include "tool_language.h"

#include "model/numtext.h"
#include "model/presets.h"
#include "model/run_checks.h"

#include <string_view>

namespace duva {

namespace {

const FieldOption kFieldOptions[] = {
    {"--donor-level", Field::Edit1, N_("donor level, below Ec (meV)")},
    {"--donor-density", Field::Edit2, N_("donor density Nd (cm^-3)")},
    {"--acceptor-level", Field::Edit3, N_("acceptor level, above Ev (meV)")},
    {"--acceptor-density", Field::Edit4, N_("acceptor density Na (cm^-3)")},
    {"--electron-mass", Field::Edit7, N_("electron effective mass me/m0")},
    {"--hole-mass", Field::Edit8, N_("hole effective mass mh/m0")},
    {"--valleys", Field::Edit9, N_("number of equivalent conduction-band valleys Mc")},
    {"--gap", Field::Edit10, N_("band gap at 0 K Eg(0) (eV)")},
    {"--alpha", Field::Edit11, N_("alpha (10^-4 eV/K)")},
    {"--beta", Field::Edit12, N_("beta (K)")},
    {"--start", Field::Edit14, N_("start temperature (K)")},
    {"--end", Field::Edit15, N_("end temperature (K)")},
    {"--step", Field::Edit16, N_("step (K)")},
};

const FieldOption* FindFieldOption(std::string_view name) {
    for (const auto& o : kFieldOptions)
        if (name == o.name)
            return &o;
    return nullptr;
}

std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> SplitList(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const auto comma = value.find(',', begin);
        parts.emplace_back(value.substr(begin, comma - begin));
        if (comma == std::string_view::npos)
            return parts;
        begin = comma + 1;
    }
}

// "duvadovudiva-sweep: <option>: '<value>' は <choices> のどれでもありません"
std::string NotOneOf(const std::string& program, std::string_view option, std::string_view value,
                     std::string_view choices, bool two) {
    return program + std::string(option) + ": '" + std::string(value) + "' は " +
           std::string(choices) + (two ? " のどちらでもありません" : " のどれでもありません");
}

bool TakesValue(std::string_view name) {
    return name == "-o" || name == "--material" || name == "--format" || name == "--statistics" ||
           name == "--precision" || FindFieldOption(name);
}

bool IsFlag(std::string_view name) {
    return name == "--comment" || name == "--help" || name == "-h" || name == "--version";
}

// Finds the option given several values and splits its list.
bool FindVariedOption(const std::string& program, SweepOptions& o, std::string& error) {
    std::vector<std::string> varied;
    if (o.hasMaterial && o.material.find(',') != std::string::npos)
        varied.push_back("--material");
    for (const auto& [field, value] : o.overrides)
        if (value.find(',') != std::string::npos)
            varied.push_back(OptionForField(field));
    if (varied.empty())
        return true;
    if (varied.size() > 1) {
        error = program + "値を複数指定できるのは一つのオプションだけです:";
        for (const auto& v : varied)
            error += " " + v;
        return false;
    }
    o.variedName = varied.front();
    if (!o.VariesMaterial())
        o.variedField = FindFieldOption(o.variedName)->field;
    o.values = SplitList(o.VariesMaterial() ? o.material : o.overrides[o.variedField]);
    const std::string prefix = program + o.variedName + ": ";
    for (const auto& v : o.values) {
        if (Trimmed(v).empty()) {
            error = prefix + "値の並びに空の値があります";
            return false;
        }
    }
    if (o.format == SweepFormat::Text) {
        error = prefix + "text 形式では値を一つだけ指定できます" +
                " (複数の値は --format csv か tsv で指定します)";
        return false;
    }
    return true;
}

// The material names of --material, each checked.
bool CheckMaterials(const std::string& program, const SweepOptions& o, std::string& error) {
    if (!o.hasMaterial)
        return true;
    const auto check = [&](const std::string& key) {
        if (FindPresetByKey(key))
            return true;
        error = NotOneOf(program, "--material", key, "si, ge, gaas", false);
        return false;
    };
    if (!o.VariesMaterial())
        return check(o.material);
    for (const auto& v : o.values)
        if (!check(Trimmed(v)))
            return false;
    return true;
}

} // namespace

// The option whose value a refused sweep stops at: the field the window
// would mark, or for a text that is not a number the first such field in
// the order the run reads them.
std::string RefusedOption(FieldTexts texts, const BatchRunResult& result) {
    FillBlankDopants(texts);
    if (result.outcome == BatchRunResult::Outcome::Refused) {
        const RunCheckResult checks = CheckRunInputs(texts, RunParameters{});
        if (checks.outcome == RunCheckResult::Outcome::Refused)
            return OptionForField(checks.field);
    }
    for (const Field f : {Field::Edit14, Field::Edit15, Field::Edit16, Field::Edit7, Field::Edit8,
                          Field::Edit9, Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4,
                          Field::Edit10, Field::Edit11, Field::Edit12, Field::Edit13}) {
        double ignored = 0;
        if (!TryParseNumber(texts[f], ignored))
            return OptionForField(f);
    }
    return {};
}

OptionArgument SplitOptionArgument(const std::string& arg) {
    OptionArgument option{arg, {}, false};
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos)
        option = {arg.substr(0, eq), arg.substr(eq + 1), true};
    return option;
}

bool TakeOptionValue(const std::vector<std::string>& args, std::size_t& i, OptionArgument& option,
                     const std::string& program, std::string& error) {
    if (option.hasValue)
        return true;
    if (i + 1 >= args.size()) {
        error = program + option.name + " には値が必要です";
        return false;
    }
    option.value = args[++i];
    option.hasValue = true;
    return true;
}

std::span<const FieldOption> FieldOptions() {
    return kFieldOptions;
}

const char* OptionForField(Field f) {
    for (const auto& o : kFieldOptions)
        if (o.field == f)
            return o.name;
    return "--material";
}

std::string SweepOptions::SweepLabel(std::size_t index) const {
    return Varies() ? Trimmed(values[index]) : std::string();
}

FieldTexts SweepOptions::SweepTexts(std::size_t index) const {
    FieldTexts texts = FieldTexts::Defaults();
    if (hasMaterial) {
        const std::string key = VariesMaterial() ? Trimmed(values[index]) : material;
        if (const MaterialPreset* preset = FindPresetByKey(key))
            ApplyPreset(*preset, texts);
    }
    // The varied option's list is never copied: each sweep takes its value.
    for (const auto& [field, value] : overrides)
        if (VariesMaterial() || !Varies() || field != variedField)
            texts[field] = value;
    if (Varies() && !VariesMaterial())
        texts[variedField] = values[index];
    return texts;
}

bool ParseSweepOptions(const std::vector<std::string>& args, SweepOptions& o, std::string& error,
                       std::string_view programName) {
    const std::string program = std::string(programName) + ": ";
    o = SweepOptions{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // The options end here; the tool takes no other arguments.
            if (i + 1 < args.size()) {
                error = program + "余分な引数です: " + args[i + 1];
                return false;
            }
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            error = program + "余分な引数です: " + arg + "\n(--help で使い方を表示します)";
            return false;
        }
        OptionArgument option = SplitOptionArgument(arg);
        const std::string& name = option.name;
        const std::string& value = option.value;
        if (IsFlag(name)) {
            if (option.hasValue) {
                error = program + name + " は値をとりません";
                return false;
            }
            if (name == "--help" || name == "-h") {
                o.action = SweepOptions::Action::Help;
                return true;
            }
            if (name == "--version") {
                o.action = SweepOptions::Action::Version;
                return true;
            }
            o.comment = true;
            continue;
        }
        if (!TakesValue(name)) {
            error = program + "不明なオプションです: " + arg + "\n(--help で使い方を表示します)";
            return false;
        }
        if (!TakeOptionValue(args, i, option, program, error))
            return false;
        if (name == "-o") {
            if (value.empty()) {
                error = program + "-o: ファイル名が空です";
                return false;
            }
            o.toFile = value != "-";
            o.outputPath = o.toFile ? value : std::string();
        } else if (name == "--material") {
            o.material = value;
            o.hasMaterial = true;
        } else if (name == "--format") {
            if (value == "text")
                o.format = SweepFormat::Text;
            else if (value == "csv")
                o.format = SweepFormat::Csv;
            else if (value == "tsv")
                o.format = SweepFormat::Tsv;
            else {
                error = NotOneOf(program, name, value, "text, csv, tsv", false);
                return false;
            }
        } else if (name == "--statistics") {
            if (value == "boltzmann")
                o.statistics = Statistics::Boltzmann;
            else if (value == "fermi-dirac")
                o.statistics = Statistics::FermiDirac;
            else {
                error = NotOneOf(program, name, value, "boltzmann, fermi-dirac", true);
                return false;
            }
        } else if (name == "--precision") {
            if (value == "15")
                o.precision = SweepPrecision::Report;
            else if (value == "round-trip")
                o.precision = SweepPrecision::RoundTrip;
            else {
                error = NotOneOf(program, name, value, "15, round-trip", true);
                return false;
            }
        } else {
            o.overrides[FindFieldOption(name)->field] = value;
        }
    }

    if (!FindVariedOption(program, o, error) || !CheckMaterials(program, o, error))
        return false;
    if (o.format == SweepFormat::Text) {
        for (const auto& [given, option] :
             {std::pair{o.comment, "--comment"},
              {o.precision != SweepPrecision::Report, "--precision"}}) {
            if (given) {
                error = program + option + " は csv と tsv でだけ使えます";
                return false;
            }
        }
    }
    return true;
}

} // namespace duva
