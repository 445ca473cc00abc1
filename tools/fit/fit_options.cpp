// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_options.h"
#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

#include "model/numtext.h"
#include "model/parameter_catalogue.h"
#include "tools/common/option_reading.h"
#include "tools/common/tool_error.h"

#include <string_view>

namespace duva {
namespace {

// Options of the sweep tool that the fit takes as start values: the
// material, the dopant and material values, the statistics and the
// degeneracy factors. The sweep's
// range, output and format options belong to the sweep alone.
bool IsModelOption(std::string_view name) {
    if (name == "--material" || name == "--statistics" || name == "--degeneracy")
        return true;
    if (name == "--start" || name == "--end" || name == "--step")
        return false;
    for (const FieldOption& o : FieldOptions())
        if (name == o.name)
            return true;
    return false;
}

// The sweep tool's transport options (--permittivity, ...) but its
// --hall-factor, which is the fit's own and sets r_H of both models.
bool IsTransportOption(std::string_view name) {
    return name != "--columns" && name != "--hall-factor" && IsColumnOption(name);
}

// The sample sheet's options, with the field of SampleSheet each sets and
// an example of its value.
struct SampleOption {
    const char* name;
    char field; // as ParseSampleValue names it
    double SampleSheet::*member;
    const char* example;
};
const SampleOption kSampleOptions[] = {
    {"--current", 'I', &SampleSheet::current, "30mA"},
    {"--field", 'B', &SampleSheet::field, "300mT"},
    {"--thickness", 'd', &SampleSheet::thickness, "1mm"},
    {"--length", 'L', &SampleSheet::length, "10mm"},
    {"--width", 'w', &SampleSheet::width, "2mm"},
};

const char* const kColumnOptions[] = {"--temperature-column", "--value-column", "--second-column",
                                      "--offset-column", "--resistivity-column"};

bool IsFitValueOption(std::string_view name) {
    for (const SampleOption& o : kSampleOptions)
        if (name == o.name)
            return true;
    for (const char* o : kColumnOptions)
        if (name == o)
            return true;
    return name == "--fit" || name == "--quantity" || name == "--hall-factor" || name == "--tmin" ||
           name == "--tmax" || name == "--format" || name == "--curve" || name == "--slope" ||
           name == "--sheet" || name == "--start" || name == "--temperature-unit" ||
           name == "--value-unit" || name == "--hall-sign";
}

// The options that give a dopant's start value.
bool IsDopantOption(std::string_view name) {
    return name == "--donor-level" || name == "--donor-density" || name == "--acceptor-level" ||
           name == "--acceptor-density";
}

// A number for `name`; throws UsageError when `value` is none.
double Number(const std::string& name, const std::string& value) {
    double out = 0;
    if (!TryParseNumber(value, out))
        throw UsageError(name + ": " +
                         ModelText::Fill(Tr("'%1' is not a floating-point number"), {value}));
    return out;
}

// --fit: the parameters in the order given, each once.
void SetFitted(FitOptions& o, const std::string& value) {
    o.fitted.clear();
    o.fittedNames.clear();
    for (const std::string& part : SplitList(value)) {
        const std::optional<FitParameter> parameter = FitParameterFromOption(part);
        if (!parameter)
            throw UsageError(ModelText::Fill(
                Tr("--fit: '%1' is not a parameter that can be fitted (donor-density, "
                   "acceptor-density, donor-level, acceptor-level, electron-mass, hole-mass, "
                   "gap; with --transport also electron-mobility, hole-mobility, "
                   "electron-mobility-exponent, hole-mobility-exponent, hall-factor)"),
                {part}));
        for (FitParameter p : o.fitted)
            if (p == *parameter)
                throw UsageError(ModelText::Fill(Tr("--fit: '%1' is given twice"), {part}));
        o.fitted.push_back(*parameter);
        o.fittedNames.push_back(part);
    }
}

const SampleOption* FindSampleOption(const std::string& name) {
    for (const SampleOption& o : kSampleOptions)
        if (name == o.name)
            return &o;
    return nullptr;
}

std::optional<int>* ColumnOption(FitOptions& o, const std::string& name) {
    if (name == "--temperature-column")
        return &o.temperatureColumn;
    if (name == "--value-column")
        return &o.valueColumn;
    if (name == "--second-column")
        return &o.secondColumn;
    if (name == "--offset-column")
        return &o.offsetColumn;
    if (name == "--resistivity-column")
        return &o.resistivityColumn;
    return nullptr;
}

// An option of the fit's own that takes a value.
void SetFitOption(FitOptions& o, const std::string& name, const std::string& value) {
    if (name == "--fit") {
        SetFitted(o, value);
    } else if (name == "--quantity") {
        // resistivity is no kind of the measured table's: its column is
        // found by the fit.
        o.quantity = Choose<QuantityKind>(name, value,
                                          {{"n", QuantityKind::Electrons},
                                           {"p", QuantityKind::Holes},
                                           {"hall", QuantityKind::Hall},
                                           {"resistivity", QuantityKind::Resistivity},
                                           {"hall-voltage", QuantityKind::HallVoltage},
                                           {"sample-voltage", QuantityKind::SampleVoltage},
                                           {"resistance", QuantityKind::Resistance},
                                           {"van-der-pauw", QuantityKind::VanDerPauw},
                                           {"conductivity", QuantityKind::Conductivity}});
        o.resistivity = FittedQuantity(*o.quantity) == QuantityKind::Resistivity;
    } else if (name == "--temperature-unit") {
        o.temperatureUnit = Choose<TemperatureUnit>(
            name, value, {{"K", TemperatureUnit::Kelvin}, {"C", TemperatureUnit::Celsius}});
    } else if (name == "--value-unit") {
        if (value.empty())
            throw UsageError(name + Tr(": give a unit"));
        o.valueUnit = value;
    } else if (name == "--hall-sign") {
        o.hallSign = Choose<HallSign>(
            name, value,
            {{"measured", HallSign::AsMeasured}, {"n", HallSign::NType}, {"p", HallSign::PType}});
    } else if (name == "--format") {
        o.format = Choose<FitOptions::Format>(
            name, value, {{"text", FitOptions::Format::Text}, {"csv", FitOptions::Format::Csv}});
    } else if (name == "--hall-factor") {
        o.hallFactor = Number(name, value);
        if (!(o.hallFactor > 0))
            throw UsageError(name + Tr(": the Hall factor must be a positive number"));
    } else if (name == "--tmin" || name == "--tmax") {
        (name == "--tmin" ? o.minTemperature : o.maxTemperature) = Number(name, value);
    } else if (name == "--curve") {
        if (value.empty() || value == "-")
            throw UsageError(name + Tr(": give a file name"));
        o.curvePath = value;
    } else if (name == "--slope") {
        const std::vector<std::string> parts = SplitList(value);
        if (parts.size() != 2 || !TryParseNumber(parts[0], o.slopeLow) ||
            !TryParseNumber(parts[1], o.slopeHigh) || !(o.slopeLow > 0) ||
            !(o.slopeHigh > o.slopeLow))
            throw UsageError(ModelText::Fill(
                Tr("%1: '%2' is not \"low temperature,high temperature\" (K, positive)"),
                {name, value}));
        o.slope = true;
    } else if (name == "--start") {
        o.autoStart = Choose<bool>(name, value, {{"auto", true}, {"given", false}});
    } else if (const SampleOption* sample = FindSampleOption(name)) {
        double v = 0;
        if (!ParseSampleValue(sample->field, value, v))
            throw UsageError(
                ModelText::Fill(Tr("%1: '%2' is not a positive value with its unit (such as %3)"),
                                {name, value, sample->example}));
        o.sample.*(sample->member) = v;
    } else if (std::optional<int>* column = ColumnOption(o, name)) {
        const double number = Number(name, value);
        if (!(number >= 1 && number <= 16384 && number == static_cast<int>(number)))
            throw UsageError(name + Tr(": give the column as a number counted from 1"));
        *column = static_cast<int>(number) - 1;
    } else if (name == "--sheet") {
        const double sheet = Number(name, value);
        if (!(sheet >= 1 && sheet <= 1000 && sheet == static_cast<int>(sheet)))
            throw UsageError(name + Tr(": give the sheet as a number counted from 1"));
        o.sheet = static_cast<int>(sheet) - 1;
    }
}

// What the options say together, once all are read.
void CheckTogether(const FitOptions& o) {
    if (o.model.Varies())
        throw UsageError(o.model.variedName + Tr(": give one value only"));
    if (o.dataPath.empty())
        throw UsageErrorWithHelp(Tr("give the file of measured data"));
    if (o.fitted.empty() && !o.slope)
        throw UsageError(Tr("give --fit or --slope"));
    if (o.minTemperature && o.maxTemperature && !(*o.maxTemperature > *o.minTemperature))
        throw UsageError(Tr("--tmax: give a temperature above --tmin"));
    if (o.resistivity && o.slope)
        throw UsageError(Tr("--slope cannot be used with --quantity resistivity"));
    if (o.transport && o.quantity && FittedQuantity(*o.quantity) == *o.quantity &&
        *o.quantity != QuantityKind::Hall && *o.quantity != QuantityKind::Resistivity)
        throw UsageError(Tr("the transport model is for --quantity hall or resistivity"));
    if (o.temperatureColumn.has_value() != o.valueColumn.has_value())
        throw UsageError(Tr("give --temperature-column and --value-column together"));
    for (std::size_t i = 0; i < o.fitted.size(); ++i)
        if (IsTransportParameter(o.fitted[i]) && !o.transport)
            throw UsageError(ModelText::Fill(
                Tr("--fit: '%1' is a value of the transport model: add --transport"),
                {o.fittedNames[i]}));
    if (o.joint && o.quantity && FittedQuantity(*o.quantity) != QuantityKind::Hall)
        throw UsageError(Tr("--joint fits a Hall coefficient (--quantity hall or "
                            "hall-voltage) together with the resistivity"));
    if (o.resistivityColumn && !o.joint)
        throw UsageError(Tr("--resistivity-column is the resistivity of --joint"));
    if (o.joint && o.slope)
        throw UsageError(Tr("--slope cannot be used with --joint"));
}

} // namespace

const char* FitParameterOption(FitParameter parameter) {
    return ParameterOfFit(parameter).option + 2;
}

std::optional<FitParameter> FitParameterFromOption(const std::string& name) {
    for (const ParameterEntry& e : ParameterCatalogue())
        if (e.fit && name == e.Name())
            return e.fit;
    return std::nullopt;
}

FitOptions ParseFitOptions(const std::vector<std::string>& args) {
    FitOptions o;
    // csv lets the sweep parser take a list, which is refused below in the
    // fit's own words.
    std::vector<std::string> modelArgs{"--format=csv"};
    bool optionsEnded = false;
    bool dopantGiven = false, startGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (!o.dataPath.empty())
                throw ExtraArgument(arg);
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
        if (arg == "--transport") {
            o.transport = true;
            continue;
        }
        if (arg == "--joint") {
            o.joint = true;
            o.transport = true;
            continue;
        }
        OptionArgument option = SplitOptionArgument(arg);
        const bool transportOption = IsTransportOption(option.name);
        o.transport = o.transport || transportOption;
        const bool model = IsModelOption(option.name) || transportOption;
        if (!model && !IsFitValueOption(option.name))
            throw UnknownOption(arg);
        TakeOptionValue(args, i, option);
        dopantGiven = dopantGiven || IsDopantOption(option.name);
        startGiven = startGiven || option.name == "--start";
        if (model)
            modelArgs.push_back(option.name + "=" + option.value);
        else
            SetFitOption(o, option.name, option.value);
    }
    o.transport = o.transport || o.resistivity;
    if (!startGiven)
        o.autoStart = !dopantGiven;
    if (o.transport)
        modelArgs.push_back("--columns=transport");
    o.model = ParseSweepOptions(modelArgs);
    CheckTogether(o);
    return o;
}

} // namespace duva
