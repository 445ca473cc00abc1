// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_options.h"

#include "model/numtext.h"
#include "tools/sweep/tool_error.h"

#include <string_view>

namespace duva {
namespace {

struct ParameterOption {
    const char* name;
    FitParameter parameter;
};

const ParameterOption kParameterOptions[] = {
    {"donor-density", FitParameter::DonorDensity},
    {"acceptor-density", FitParameter::AcceptorDensity},
    {"donor-level", FitParameter::DonorLevel},
    {"acceptor-level", FitParameter::AcceptorLevel},
    {"electron-mass", FitParameter::ElectronMass},
    {"hole-mass", FitParameter::HoleMass},
    {"gap", FitParameter::GapAtZero},
};

// Options of the sweep tool that the fit takes as start values: the
// material, the dopant and material values and the statistics. The sweep's
// range, output and format options belong to the sweep alone.
bool IsModelOption(std::string_view name) {
    if (name == "--material" || name == "--statistics")
        return true;
    if (name == "--start" || name == "--end" || name == "--step")
        return false;
    for (const FieldOption& o : FieldOptions())
        if (name == o.name)
            return true;
    return false;
}

bool IsFitValueOption(std::string_view name) {
    return name == "--fit" || name == "--quantity" || name == "--hall-factor" || name == "--tmin" ||
           name == "--tmax" || name == "--format" || name == "--curve" || name == "--slope" ||
           name == "--sheet";
}

// A number for `name`; throws UsageError when `value` is none.
double Number(const std::string& name, const std::string& value) {
    double out = 0;
    if (!TryParseNumber(value, out))
        throw UsageError(name + ": '" + value + "' は浮動小数点数ではありません");
    return out;
}

// --fit: the parameters in the order given, each once.
void SetFitted(FitOptions& o, const std::string& value) {
    o.fitted.clear();
    o.fittedNames.clear();
    for (const std::string& part : SplitList(value)) {
        const std::optional<FitParameter> parameter = FitParameterFromOption(part);
        if (!parameter)
            throw UsageError("--fit: '" + part +
                             "' はフィットできるパラメータではありません (donor-density, "
                             "acceptor-density, donor-level, acceptor-level, electron-mass, "
                             "hole-mass, gap)");
        for (FitParameter p : o.fitted)
            if (p == *parameter)
                throw UsageError("--fit: '" + part + "' が二度あります");
        o.fitted.push_back(*parameter);
        o.fittedNames.push_back(part);
    }
}

// An option of the fit's own that takes a value.
void SetFitOption(FitOptions& o, const std::string& name, const std::string& value) {
    if (name == "--fit") {
        SetFitted(o, value);
    } else if (name == "--quantity") {
        o.quantity = Choose<QuantityKind>(name, value,
                                          {{"n", QuantityKind::Electrons},
                                           {"p", QuantityKind::Holes},
                                           {"hall", QuantityKind::Hall}});
    } else if (name == "--format") {
        o.format = Choose<FitOptions::Format>(
            name, value, {{"text", FitOptions::Format::Text}, {"csv", FitOptions::Format::Csv}});
    } else if (name == "--hall-factor") {
        o.hallFactor = Number(name, value);
        if (!(o.hallFactor > 0))
            throw UsageError(name + ": ホール因子は正の数でなければなりません");
    } else if (name == "--tmin" || name == "--tmax") {
        (name == "--tmin" ? o.minTemperature : o.maxTemperature) = Number(name, value);
    } else if (name == "--curve") {
        if (value.empty() || value == "-")
            throw UsageError(name + ": ファイル名を指定してください");
        o.curvePath = value;
    } else if (name == "--slope") {
        const std::vector<std::string> parts = SplitList(value);
        if (parts.size() != 2 || !TryParseNumber(parts[0], o.slopeLow) ||
            !TryParseNumber(parts[1], o.slopeHigh) || !(o.slopeLow > 0) ||
            !(o.slopeHigh > o.slopeLow))
            throw UsageError(name + ": '" + value +
                             "' は「低い温度,高い温度」(K, 正の数) ではありません");
        o.slope = true;
    } else if (name == "--sheet") {
        const double sheet = Number(name, value);
        if (!(sheet >= 1 && sheet <= 1000 && sheet == static_cast<int>(sheet)))
            throw UsageError(name + ": シートは 1 から数えた番号で指定してください");
        o.sheet = static_cast<int>(sheet) - 1;
    }
}

// What the options say together, once all are read.
void CheckTogether(const FitOptions& o) {
    if (o.model.Varies())
        throw UsageError(o.model.variedName + ": 値を一つだけ指定してください");
    if (o.dataPath.empty())
        throw UsageError("測定データのファイルを指定してください\n(--help で使い方を表示します)");
    if (o.fitted.empty() && !o.slope)
        throw UsageError("--fit か --slope を指定してください");
    if (o.minTemperature && o.maxTemperature && !(*o.maxTemperature > *o.minTemperature))
        throw UsageError("--tmax: --tmin より高い温度を指定してください");
}

} // namespace

const char* FitParameterOption(FitParameter parameter) {
    for (const ParameterOption& o : kParameterOptions)
        if (o.parameter == parameter)
            return o.name;
    return "";
}

std::optional<FitParameter> FitParameterFromOption(const std::string& name) {
    for (const ParameterOption& o : kParameterOptions)
        if (name == o.name)
            return o.parameter;
    return std::nullopt;
}

FitOptions ParseFitOptions(const std::vector<std::string>& args) {
    FitOptions o;
    // csv lets the sweep parser take a list, which is refused below in the
    // fit's own words.
    std::vector<std::string> modelArgs{"--format=csv"};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (!o.dataPath.empty())
                throw UsageError("余分な引数です: " + arg + "\n(--help で使い方を表示します)");
            o.dataPath = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            o.action = FitOptions::Action::Help;
            return o;
        }
        if (arg == "--version") {
            o.action = FitOptions::Action::Version;
            return o;
        }
        OptionArgument option = SplitOptionArgument(arg);
        const bool model = IsModelOption(option.name);
        if (!model && !IsFitValueOption(option.name))
            throw UsageError("不明なオプションです: " + arg + "\n(--help で使い方を表示します)");
        TakeOptionValue(args, i, option);
        if (model)
            modelArgs.push_back(option.name + "=" + option.value);
        else
            SetFitOption(o, option.name, option.value);
    }
    o.model = ParseSweepOptions(modelArgs);
    CheckTogether(o);
    return o;
}

} // namespace duva
