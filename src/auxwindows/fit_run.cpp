// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_run.h"

#include "model/fit_start.h"
#include "model/transport_fit.h"

#include <cmath>
#include <utility>

using duva::FitResult;

FitRun::FitRun(QObject* parent) : QObject(parent) {}

FitRun::~FitRun() {
    abandoned_ = true;
    stopRequested_ = true;
    if (worker_.joinable())
        worker_.join();
}

void FitRun::Start(duva::FitRequest request, bool inverse,
                   std::optional<duva::TransportParameters> transport) {
    const FitResults::LogModel model = WatchStop(request);
    worker_ = std::thread([this, request = std::move(request), model, inverse,
                           transport = std::move(transport)]() mutable {
        FitResult result = duva::FitWithRestarts(request);
        // Points without a value may end the iteration they fell in (or,
        // stopped at once, leave the start without a value): a fit stopped
        // that way is still one that was stopped.
        if (stopRequested_ && result.status != FitResult::Status::Converged)
            result.status = FitResult::Status::Stopped;
        // The residuals too are worked out here, not on the window thread.
        FitResiduals residuals;
        if (result.status != FitResult::Status::Failed)
            residuals =
                FitResults::ResidualsOf(result, request, model, transport, inverse, abandoned_);
        // Queued to the window thread; dropped if this object is gone by
        // then (its destructor has joined this thread first).
        QMetaObject::invokeMethod(
            this,
            [this, outcome = FitOutcome{std::move(result), std::move(request),
                                        std::move(residuals)}]() mutable {
                Finish(std::move(outcome));
            },
            Qt::QueuedConnection);
    });
}

FitResults::LogModel FitRun::WatchStop(duva::FitRequest& request) {
    stopRequested_ = false;
    abandoned_ = false;
    dropResult_ = false;
    request.stop = &stopRequested_;
    // The fit looks at the stop once an iteration, and an iteration over
    // many points takes long: once stopped, every further point of it has
    // no model value, so the iteration ends at once.
    FitResults::LogModel model = request.logModel;
    if (!model)
        model = [quantity = request.quantity](const duva::RunParameters& run,
                                              const duva::TransportParameters&, double t) {
            return duva::ModelLogDensity(quantity, run, t);
        };
    request.logModel = [stop = &stopRequested_, model](const duva::RunParameters& run,
                                                       const duva::TransportParameters& transport,
                                                       double temperature) {
        return stop->load(std::memory_order_relaxed) ? std::nan("")
                                                     : model(run, transport, temperature);
    };
    if (request.residual)
        request.residual = [stop = &stopRequested_,
                            residual = request.residual](const duva::RunParameters& run,
                                                         const duva::TransportParameters& transport,
                                                         const duva::MeasuredPoint& point) {
            return stop->load(std::memory_order_relaxed) ? std::nan("")
                                                         : residual(run, transport, point);
        };
    return model;
}

bool FitRun::Stop() {
    if (!Running())
        return false;
    stopRequested_ = true;
    return true;
}

bool FitRun::Abandon() {
    abandoned_ = true;
    return Stop();
}

bool FitRun::Drop() {
    if (!Running())
        return false;
    dropResult_ = true;
    return Abandon();
}

void FitRun::Finish(FitOutcome outcome) {
    if (worker_.joinable())
        worker_.join();
    if (std::exchange(dropResult_, false))
        emit dropped();
    else
        emit finished(outcome);
}
