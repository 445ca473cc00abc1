// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run without a window: the same steps the run command and the worker
// take, in the same order, collecting the text result.
#pragma once

#include "model/input_fields.h"
#include "model/neutrality.h"

#include <functional>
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
// statistics the text result has the statistics line after the inputs, and
// with factors other than the original's the degeneracy line after that
// (impurity_degeneracy.h).
BatchRunResult RunSweepToText(FieldTexts texts, NeutralityState& endpointState,
                              Statistics statistics = Statistics::Boltzmann,
                              WalkFinish finish = WalkFinish::Walk,
                              const DegeneracyFactors& degeneracy = {});

// The checks a run makes before its first search: blank dopants are filled
// in `texts`, the run checks run, and every field is converted once more as
// the report header does. Outcome Finished when the run may go on;
// `parameters` then holds the run's values. Nothing is computed.
BatchRunResult CheckBatchRun(FieldTexts& texts, RunParameters& parameters);

// Receives a run as it goes: `start` once the checks have passed, with the
// texts the run uses (the text result's first lines), then `point` for every
// computed temperature. An exception thrown by either ends the run and leaves
// through RunSweepStreaming.
struct BatchRunSink {
    std::function<void(const FieldTexts&)> start;
    std::function<void(const PointResult&)> point;
};

// As RunSweepToText, handing the input texts and the points to `sink`
// instead of collecting them; the result's lines stay empty. The statistics
// and degeneracy lines are the caller's to write.
BatchRunResult RunSweepStreaming(FieldTexts texts, NeutralityState& endpointState,
                                 const BatchRunSink& sink,
                                 Statistics statistics = Statistics::Boltzmann,
                                 WalkFinish finish = WalkFinish::Walk,
                                 const DegeneracyFactors& degeneracy = {});

} // namespace duva
