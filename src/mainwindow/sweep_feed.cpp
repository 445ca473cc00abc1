// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/sweep_feed.h"

#include "platform/chart_series.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Points applied at a time: a few milliseconds of work.
constexpr std::size_t kPointsPerSlice = 4096;
// Time one turn of the event loop may spend applying slices.
constexpr qint64 kTurnBudgetMs = 10;
constexpr int kReplotIntervalMs = 40;
// Least time between two takes from the worker during a sweep. Taking as
// soon as the worker calls would take a few points at a time and cost the
// worker a wake-up call for every few points it computes.
constexpr int kTakeIntervalMs = 5;

// A curve: one quantity of the sweep's points against 1000/T, read from the
// sweep's log. The log runs from the start temperature up, so the curve's
// ascending 1000/T runs through it backwards.
class SweepCurve : public CurvePoints {
  public:
    SweepCurve(std::shared_ptr<const duva::PointLog> log, double duva::PointResult::*quantity)
        : log_(std::move(log)), quantity_(quantity) {}
    int Count() const override { return int(log_->Size()); }
    double X(int i) const override { return 1000.0 / At(i).temperature; }
    double Y(int i) const override { return At(i).*quantity_; }

  private:
    const duva::PointResult& At(int i) const { return (*log_)[log_->Size() - 1 - std::size_t(i)]; }
    std::shared_ptr<const duva::PointLog> log_;
    double duva::PointResult::*quantity_;
};

} // namespace

SweepFeed::SweepFeed(SweepView& view, QObject* parent)
    : QObject(parent), view_(view), log_(std::make_shared<duva::PointLog>()) {
    take_ = new QTimer(this);
    take_->setSingleShot(true);
    connect(take_, &QTimer::timeout, this, &SweepFeed::Take);
    replot_ = new QTimer(this);
    replot_->setSingleShot(true);
    replot_->setInterval(kReplotIntervalMs);
    connect(replot_, &QTimer::timeout, this, [this] { view_.ReplotSweepCharts(); });
}

SweepFeed::~SweepFeed() = default;

void SweepFeed::AddCurve(ChartSeries& series, double duva::PointResult::*quantity) {
    curves_.push_back({&series, quantity});
}

void SweepFeed::Start(std::unique_ptr<SweepSource> source) {
    Stop();
    source_ = std::move(source);
    pointsApplied_ = 0;
    sinceTake_.invalidate();
    // The curves show the sweep's points where they are kept.
    log_ = std::make_shared<duva::PointLog>();
    curvesReadLog_ = true;
    for (const Curve& c : curves_)
        c.series->ShowPoints(std::make_shared<SweepCurve>(log_, c.quantity));
}

RunThread::Notify SweepFeed::Notifier() {
    // The notify runs on the worker thread: it only queues a call of the
    // slot that takes the results.
    return [this] { QMetaObject::invokeMethod(this, "Take", Qt::QueuedConnection); };
}

void SweepFeed::Stop() {
    source_.reset();
    backlog_ = {};
    backlogApplied_ = 0;
    take_->stop();
    replot_->stop();
}

bool SweepFeed::EndPending() const {
    return backlog_.end != RunThread::Batch::End::None;
}

void SweepFeed::Take() {
    // A call queued for a source that has since been stopped finds the new
    // source (or none); it takes only what that one delivered.
    if (!source_)
        return;
    TakeFromSource();
    QElapsedTimer turn;
    turn.start();
    std::size_t left = backlog_.points.size() - backlogApplied_;
    while (left > 0) {
        const std::size_t n = std::min(left, kPointsPerSlice);
        ApplyPoints(backlog_.points.data() + backlogApplied_, n);
        backlogApplied_ += n;
        left -= n;
        if (left > 0 && turn.elapsed() >= kTurnBudgetMs) {
            // The rest in a later turn, after whatever else is waiting.
            QMetaObject::invokeMethod(this, "Take", Qt::QueuedConnection);
            return;
        }
    }
    backlog_.points.clear();
    backlogApplied_ = 0;
    if (EndPending())
        Finish();
}

void SweepFeed::TakeFromSource() {
    using End = RunThread::Batch::End;
    if (!source_->Active() || backlog_.end != End::None)
        return;
    if (sinceTake_.isValid() && sinceTake_.elapsed() < kTakeIntervalMs) {
        // Too soon after the last take: the next one comes when the time is
        // up. The worker does not call again before it.
        if (!take_->isActive())
            take_->start(int(kTakeIntervalMs - sinceTake_.elapsed()));
        return;
    }
    sinceTake_.start();
    RunThread::Batch batch = source_->TakePending();
    if (batch.started)
        view_.SweepStarted();
    if (backlogApplied_ == backlog_.points.size()) {
        backlog_.points.clear();
        backlogApplied_ = 0;
    }
    if (backlog_.points.empty())
        backlog_.points = std::move(batch.points);
    else
        backlog_.points.insert(backlog_.points.end(), batch.points.begin(), batch.points.end());
    if (batch.end != End::None) {
        backlog_.end = batch.end;
        backlog_.rowGrownWithoutPoint = batch.rowGrownWithoutPoint;
        backlog_.error = std::move(batch.error);
        backlog_.errorTemperature = batch.errorTemperature;
    }
}

void SweepFeed::ApplyPoints(const duva::PointResult* data, std::size_t size) {
    const std::span<const duva::PointResult> points(data, size);
    pointsApplied_ += static_cast<int>(points.size());
    AddToCurves(points);
    log_->Append(points.data(), points.size());
    view_.ShowSweepPoints(points);
    if (!replot_->isActive())
        replot_->start();
}

void SweepFeed::AddToCurves(std::span<const duva::PointResult> points) {
    // The curves stop reading the log at the first point whose 1000/T is
    // not below the one before: they take their own copies of what they
    // show and go on from there.
    if (curvesReadLog_) {
        double previous = log_->Empty() ? std::numeric_limits<double>::infinity()
                                        : 1000.0 / (*log_)[log_->Size() - 1].temperature;
        for (const duva::PointResult& p : points) {
            const double x = 1000.0 / p.temperature;
            if (!(x <= previous)) {
                curvesReadLog_ = false;
                break;
            }
            previous = x;
        }
    }
    if (curvesReadLog_)
        return;
    QVector<double> x;
    x.reserve(qsizetype(points.size()));
    for (const duva::PointResult& p : points)
        x.push_back(1000.0 / p.temperature);
    QVector<double> y(x.size());
    for (const Curve& c : curves_) {
        for (std::size_t i = 0; i < points.size(); ++i)
            y[qsizetype(i)] = points[i].*c.quantity;
        c.series->AddPoints(x, y);
    }
}

void SweepFeed::Finish() {
    const RunThread::Batch end = std::move(backlog_);
    backlog_ = {};
    source_.reset();
    replot_->stop();
    view_.ReplotSweepCharts();
    view_.SweepEnded(end);
}
