// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of duvadovudiva-fit, parsed into a plain struct. The
// material, dopant and statistics options are the sweep tool's, read by its
// parser.
#pragma once

#include "model/doping_fit.h"
#include "model/measured_table.h"
#include "tools/sweep/sweep_options.h"

#include <optional>
#include <string>
#include <vector>

namespace duva {

inline constexpr const char* kFitProgram = "duvadovudiva-fit";

struct FitOptions {
    enum class Action { Fit, Help, Version };
    enum class Format { Text, Csv };
    Action action = Action::Fit;

    std::string dataPath;
    int sheet = 0;      // 0-based; --sheet counts from 1
    SweepOptions model; // --material, the field options, --statistics
    std::vector<FitParameter> fitted;
    std::vector<std::string> fittedNames; // as given to --fit, in order
    std::optional<QuantityKind> quantity; // --quantity; else from the header
    double hallFactor = 1.0;
    // --quantity resistivity or one of its raw quantities: rho fitted with
    // the transport model.
    bool resistivity = false;
    // The columns (0-based) and units given on the command line; they
    // override what the header says.
    std::optional<int> temperatureColumn, valueColumn, secondColumn, offsetColumn;
    // --joint: the Hall coefficient and the resistivity of the file fitted
    // together (implies --transport); the resistivity's column, else found
    // by its header.
    bool joint = false;
    std::optional<int> resistivityColumn;
    std::optional<TemperatureUnit> temperatureUnit;
    std::optional<std::string> valueUnit; // as written: "mV", "m^3/C"
    // --current, --field, --thickness, --length, --width (SI) and
    // --hall-sign, for the raw quantities.
    SampleSheet sample;
    HallSign hallSign = HallSign::AsMeasured;
    // The two-carrier transport model (--transport, a transport option, or
    // --quantity resistivity); its parameters are in model.columns.
    bool transport = false;
    std::optional<double> minTemperature, maxTemperature; // K
    Format format = Format::Text;
    std::string curvePath; // --curve; empty: none
    bool slope = false;
    double slopeLow = 0, slopeHigh = 0; // K
    // --start auto: the dopants' start values estimated from the data
    // (fit_start.h); the default when no dopant option is given.
    bool autoStart = false;
};

// The option name (without "--") of a fitted parameter, and back.
const char* FitParameterOption(FitParameter parameter);
std::optional<FitParameter> FitParameterFromOption(const std::string& name);

// Reads `args` (without the program name). Throws ToolError (UsageError)
// naming the option when the command line is wrong.
FitOptions ParseFitOptions(const std::vector<std::string>& args);

} // namespace duva
