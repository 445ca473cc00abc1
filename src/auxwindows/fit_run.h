// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's fit on a thread of its own: FitWithRestarts (a fit that
// does not converge is tried again from a few starts around the first) and
// the residuals at its values, handed back to the window thread by value.
//
// A stop ends the fit within its current iteration: once stopped, no point
// has a model value, so the iteration under way ends at once, and a fit
// that had not converged by then is reported as stopped. A fit abandoned
// (its panel closed or hidden, its data gone) skips its residuals; one
// dropped (its data replaced while it ran) gives no result at all.
#pragma once

#include "auxwindows/fit_results.h"
#include "model/doping_fit.h"
#include "model/transport.h"

#include <QObject>

#include <atomic>
#include <optional>
#include <thread>

// What a fit gives back: its result, the request it answers, its ratios.
struct FitOutcome {
    duva::FitResult result;
    duva::FitRequest request;
    FitResiduals residuals;
};

class FitRun : public QObject {
    Q_OBJECT
  public:
    explicit FitRun(QObject* parent = nullptr);
    // Stops a running fit and waits for its thread.
    ~FitRun() override;

    bool Running() const { return worker_.joinable(); }
    // Iterations a fit may take before it is reported as not converged.
    int IterationLimit() const { return iterationLimit_; }
    void SetIterationLimit(int iterations) { iterationLimit_ = iterations; }

    // Starts `request` (none may be running). `transport`, the window's
    // transport values, and `inverse` are read as FitResults::ResidualsOf
    // reads them.
    void Start(duva::FitRequest request, bool inverse,
               std::optional<duva::TransportParameters> transport);
    // Asks a running fit to stop; false when none runs.
    bool Stop();
    // Marks the running fit, if any, as abandoned and asks it to stop.
    bool Abandon();
    // Abandons the running fit, if any, and drops its result.
    bool Drop();

  signals:
    // A fit has ended (converged, not converged, stopped or failed) and its
    // thread is joined.
    void finished(const FitOutcome& outcome);
    // A dropped fit has ended and its thread is joined.
    void dropped();

  private:
    // Arms the request's stop. The model the fit uses, without the stop,
    // for the residuals.
    FitResults::LogModel WatchStop(duva::FitRequest& request);
    void Finish(FitOutcome outcome);

    std::thread worker_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> abandoned_{false};
    bool dropResult_ = false;
    int iterationLimit_ = duva::FitRequest{}.maxIterations;
};
