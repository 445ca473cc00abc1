// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_options.h"

#include "model/numtext.h"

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

std::vector<std::string> Split(const std::string& value) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = value.find(',', begin);
        parts.push_back(value.substr(begin, comma - begin));
        if (comma == std::string::npos)
            return parts;
        begin = comma + 1;
    }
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

bool ParseFitOptions(const std::vector<std::string>& args, FitOptions& o, std::string& error) {
    const std::string program = std::string(kFitProgram) + ": ";
    o = FitOptions{};
    // csv lets the sweep parser take a list, which is refused below in the
    // fit's own words.
    std::vector<std::string> modelArgs{"--format=csv"};
    bool optionsEnded = false;
    const auto positional = [&](const std::string& arg) {
        if (!o.dataPath.empty()) {
            error = program + "余分な引数です: " + arg + "\n(--help で使い方を表示します)";
            return false;
        }
        o.dataPath = arg;
        return true;
    };
    const auto number = [&](const std::string& name, const std::string& value, double& out) {
        if (TryParseNumber(value, out))
            return true;
        error = program + name + ": '" + value + "' は浮動小数点数ではありません";
        return false;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (!positional(arg))
                return false;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            o.action = FitOptions::Action::Help;
            return true;
        }
        if (arg == "--version") {
            o.action = FitOptions::Action::Version;
            return true;
        }
        OptionArgument option = SplitOptionArgument(arg);
        const std::string& name = option.name;
        const std::string& value = option.value;
        const bool model = IsModelOption(name);
        if (!model && !IsFitValueOption(name)) {
            error = program + "不明なオプションです: " + arg + "\n(--help で使い方を表示します)";
            return false;
        }
        if (!TakeOptionValue(args, i, option, program, error))
            return false;
        if (model) {
            modelArgs.push_back(name + "=" + value);
        } else if (name == "--fit") {
            o.fitted.clear();
            o.fittedNames.clear();
            for (const std::string& part : Split(value)) {
                const std::optional<FitParameter> parameter = FitParameterFromOption(part);
                if (!parameter) {
                    error = program + "--fit: '" + part +
                            "' はフィットできるパラメータではありません (donor-density, "
                            "acceptor-density, donor-level, acceptor-level, electron-mass, "
                            "hole-mass, gap)";
                    return false;
                }
                for (FitParameter p : o.fitted)
                    if (p == *parameter) {
                        error = program + "--fit: '" + part + "' が二度あります";
                        return false;
                    }
                o.fitted.push_back(*parameter);
                o.fittedNames.push_back(part);
            }
        } else if (name == "--quantity") {
            if (value == "n")
                o.quantity = QuantityKind::Electrons;
            else if (value == "p")
                o.quantity = QuantityKind::Holes;
            else if (value == "hall")
                o.quantity = QuantityKind::Hall;
            else {
                error = program + name + ": '" + value + "' は n, p, hall のどれでもありません";
                return false;
            }
        } else if (name == "--hall-factor") {
            if (!number(name, value, o.hallFactor))
                return false;
            if (!(o.hallFactor > 0)) {
                error = program + name + ": ホール因子は正の数でなければなりません";
                return false;
            }
        } else if (name == "--tmin" || name == "--tmax") {
            double t = 0;
            if (!number(name, value, t))
                return false;
            (name == "--tmin" ? o.minTemperature : o.maxTemperature) = t;
        } else if (name == "--format") {
            if (value == "text")
                o.format = FitOptions::Format::Text;
            else if (value == "csv")
                o.format = FitOptions::Format::Csv;
            else {
                error = program + name + ": '" + value + "' は text, csv のどちらでもありません";
                return false;
            }
        } else if (name == "--curve") {
            if (value.empty() || value == "-") {
                error = program + name + ": ファイル名を指定してください";
                return false;
            }
            o.curvePath = value;
        } else if (name == "--slope") {
            const std::vector<std::string> parts = Split(value);
            if (parts.size() != 2 || !TryParseNumber(parts[0], o.slopeLow) ||
                !TryParseNumber(parts[1], o.slopeHigh) || !(o.slopeLow > 0) ||
                !(o.slopeHigh > o.slopeLow)) {
                error = program + name + ": '" + value +
                        "' は「低い温度,高い温度」(K, 正の数) ではありません";
                return false;
            }
            o.slope = true;
        } else if (name == "--sheet") {
            double sheet = 0;
            if (!number(name, value, sheet))
                return false;
            if (!(sheet >= 1 && sheet <= 1000 && sheet == static_cast<int>(sheet))) {
                error = program + name + ": シートは 1 から数えた番号で指定してください";
                return false;
            }
            o.sheet = static_cast<int>(sheet) - 1;
        }
    }

    if (!ParseSweepOptions(modelArgs, o.model, error, kFitProgram))
        return false;
    if (o.model.Varies()) {
        error = program + o.model.variedName + ": 値を一つだけ指定してください";
        return false;
    }
    if (o.dataPath.empty()) {
        error = program + "測定データのファイルを指定してください\n(--help で使い方を表示します)";
        return false;
    }
    if (o.fitted.empty() && !o.slope) {
        error = program + "--fit か --slope を指定してください";
        return false;
    }
    if (o.minTemperature && o.maxTemperature && !(*o.maxTemperature > *o.minTemperature)) {
        error = program + "--tmax: --tmin より高い温度を指定してください";
        return false;
    }
    return true;
}

} // namespace duva
