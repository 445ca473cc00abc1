// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature sweep of one run, as the worker walks it.
//
// T starts at the start temperature and grows by repeated addition of the
// step while T <= end (tested before every point). At every temperature the
// search is seeded with iteration 1 and the Fermi level and step left by the
// previous temperature (0 and 0 at the first), then solved. A trial level
// whose densities overflow counts as dominated by the overflowing side
// (TrialOverflow::Dominates, neutrality.h), so a sweep from a few kelvin
// runs on. Each point carries its charge balance; under WalkFinish::Exact an
// unbalanced point is finished with the exact solve (walk_balance.h), and
// the walk's own state carries on unchanged.
#pragma once

#include "model/carrier_model.h"
#include "model/neutrality.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace duva {

// The walk stopped at a temperature: an arithmetic error, or a step too small
// to move the temperature at all.
class SweepError : public std::runtime_error {
  public:
    SweepError(const std::string& what, double temperature, bool rowGrown);
    // Temperature of the point that could not be computed, K.
    double Temperature() const { return temperature_; }
    // True when the report table had already grown by this point's row.
    bool RowGrown() const { return rowGrown_; }

  private:
    double temperature_;
    bool rowGrown_;
};

class SweepWalk {
  public:
    explicit SweepWalk(const RunParameters& parameters);

    // Computes the next point; std::nullopt once T has passed the end.
    // Throws SweepError; the walk is then over and Next() returns nullopt.
    std::optional<PointResult> Next();

    // Temperature of the point Next() will compute.
    double Temperature() const { return temperature_; }
    bool Finished() const { return finished_; }
    const NeutralityState& Solver() const { return solver_; }

  private:
    RunParameters parameters_;
    double temperature_;
    NeutralityState solver_;
    bool finished_ = false;
    std::string pendingError_; // the step after the last point failed
};

// The run command's searches at the two end temperatures, which size the
// chart axes. The start search is seeded with iteration 1 and mid-gap; the end
// search with mid-gap only, so it counts on from the first search's passes.
// The step is kept in `state` from run to run. Overflows and the finish as
// in the sweep. Throws ArithmeticError.
struct EndpointResults {
    PointResult start;
    PointResult end;
};
// `current`, when given, holds the temperature of the search under way, so a
// caller can tell where an error arose.
EndpointResults SolveEndpoints(const RunParameters& parameters, NeutralityState& state,
                               double* current = nullptr);

} // namespace duva
