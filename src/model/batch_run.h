// A whole run without a window: the same steps the run command and the worker
// take, in the same order, collecting the text result.
#pragma once

#include "input_fields.h"
#include "neutrality.h"

#include <string>
#include <vector>

namespace duva {

struct BatchRunResult {
    enum class Outcome { Finished, Refused, NotANumber, ArithmeticFailure };
    Outcome outcome = Outcome::Finished;
    std::string message;      // Japanese, for Refused, NotANumber, ArithmeticFailure
    double temperature = 0;   // ArithmeticFailure: where the run stopped, K
    bool duringSweep = false; // ArithmeticFailure: in the sweep (else in the end-point searches)
    std::vector<std::string> lines; // the text result (complete only when Finished)
    std::size_t points = 0;
};

// `endpointState` is the run command's search state, kept from run to run
// (a fresh one for the first run after start-up). Under Fermi-Dirac
// statistics the text result has the statistics line after the inputs.
BatchRunResult RunSweepToText(FieldTexts texts, NeutralityState& endpointState,
                              Statistics statistics = Statistics::Boltzmann);

} // namespace duva
