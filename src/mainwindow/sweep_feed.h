// SPDX-License-Identifier: GPL-3.0-or-later
// The running sweep as the window sees it. The worker computes on its own
// thread and queues its results; the feed takes them on the window thread and
// hands them on in the worker's order: the points into the sweep's log and
// its curves, then to the view (report rows, text buffer lines, teaching
// aids, progress), and once the sweep has ended, its end.
//
// The feed takes what the worker has at most every kTakeIntervalMs, so a
// fast sweep arrives in batches of hundreds of points rather than a few at a
// time. However much the worker has delivered, one turn of the event loop
// applies points in slices of kPointsPerSlice for about kTurnBudgetMs; the
// rest waits for the next turn, so the window keeps answering during a sweep
// of a million points. The charts are replotted kReplotIntervalMs after the
// first points that changed them, not after every turn: a replot of a long
// curve costs as much as applying thousands of points.
//
// The curves show the sweep's points where they are kept (the log), while
// its 1000/T falls from point to point (a sweep across 0 K breaks that);
// after that they keep copies.
#pragma once

#include "model/carrier_model.h"
#include "model/point_log.h"
#include "worker/run_thread.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <span>
#include <vector>

class ChartSeries;
class QTimer;

// Where the feed takes the sweep's results from: the running worker, or a
// stand-in in tests.
class SweepSource {
  public:
    virtual ~SweepSource() = default;
    // True until the end of the sweep has been taken.
    virtual bool Active() const = 0;
    // Everything delivered since the last take, in order.
    virtual RunThread::Batch TakePending() = 0;
};

// The running worker as a source.
class WorkerSource final : public SweepSource {
  public:
    explicit WorkerSource(RunThread& worker) : worker_(worker) {}
    bool Active() const override { return worker_.Active(); }
    RunThread::Batch TakePending() override { return worker_.TakePending(); }

  private:
    RunThread& worker_;
};

// What the window shows of the sweep.
class SweepView {
  public:
    virtual ~SweepView() = default;
    // The sweep has begun (its first batch arrived).
    virtual void SweepStarted() = 0;
    // `points` have just been added to the end of the feed's log.
    virtual void ShowSweepPoints(std::span<const duva::PointResult> points) = 0;
    // Time to redraw the charts with the points added so far.
    virtual void ReplotSweepCharts() = 0;
    // The end of the sweep, after its last point.
    virtual void SweepEnded(const RunThread::Batch& end) = 0;
};

class SweepFeed : public QObject {
    Q_OBJECT
  public:
    SweepFeed(SweepView& view, QObject* parent = nullptr);
    ~SweepFeed() override;

    // A curve showing one quantity of the sweep's points against 1000/T.
    void AddCurve(ChartSeries& series, double duva::PointResult::*quantity);

    // Starts feeding from `source` (held until Stop or the end of its
    // sweep): a new, empty log, shown by the curves.
    void Start(std::unique_ptr<SweepSource> source);
    // What the worker thread calls when it has results: queues a take on
    // the window thread. Safe from any thread while this feed lives.
    RunThread::Notify Notifier();
    // Drops whatever has not been applied and feeds nothing more from the
    // source, which is let go.
    void Stop();
    // The end of the sweep has been taken from the source but not applied.
    bool EndPending() const;

    // The points of the current sweep applied so far, in sweep order.
    const duva::PointLog& Points() const { return *log_; }
    std::shared_ptr<const duva::PointLog> SharedPoints() const { return log_; }
    int PointsApplied() const { return pointsApplied_; }

    // Applies whatever the source has delivered since the last call, in
    // the worker's order. Queued by the notifier.
    Q_INVOKABLE void Take();

  private:
    void TakeFromSource();
    void ApplyPoints(const duva::PointResult* data, std::size_t size);
    void AddToCurves(std::span<const duva::PointResult> points);
    void Finish();

    struct Curve {
        ChartSeries* series;
        double duva::PointResult::*quantity;
    };

    SweepView& view_;
    std::vector<Curve> curves_;
    std::unique_ptr<SweepSource> source_;
    int pointsApplied_ = 0;
    // The points of the current sweep, kept once: the report table's rows,
    // the text buffer's point lines and the curves read them from here.
    std::shared_ptr<duva::PointLog> log_;
    bool curvesReadLog_ = false;
    // Delivered by the worker, not yet applied: points from backlogApplied_
    // on, and the end of the sweep once it has been taken from the worker.
    RunThread::Batch backlog_;
    std::size_t backlogApplied_ = 0;
    // Replots the charts a while after points were applied.
    QTimer* replot_ = nullptr;
    // Takes from the worker again once kTakeIntervalMs have passed since the
    // last take (sinceTake_).
    QTimer* take_ = nullptr;
    QElapsedTimer sinceTake_;
};
