// SPDX-License-Identifier: GPL-3.0-or-later
// The running sweep as the window sees it. The worker computes on its own
// thread and queues its results; this file applies them on the window
// thread, in the worker's order: report rows, text buffer lines and chart
// points, then, once the sweep has ended, the title of the carrier chart, the
// status text, the density curves and the idle arrangement of the run
// controls. The window takes what the worker has at most every
// kTakeIntervalMs, so a fast sweep arrives in batches of hundreds of points
// rather than a few at a time. However much the worker has delivered, one
// turn of the event loop applies points in slices of kPointsPerSlice for
// about kTurnBudgetMs; the rest waits for the next turn, so the window keeps
// answering during a sweep of a million points. The charts are replotted kReplotIntervalMs after the
// first points that changed them, not after every turn: a replot of a long
// curve costs as much as applying thousands of points.
#include "mainwindow/form1.h"

#include "model/numtext.h"
#include "model/report_layout.h"
#include "model/text_result.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "platform/report_grid.h"
#include "ui_form1.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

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

// A main curve: one quantity of the sweep's points against 1000/T, read
// from the sweep's log. The log runs from the start temperature up, so the
// curve's ascending 1000/T runs through it backwards.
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

bool TForm1::RunActive() const {
    return worker && (worker->Active() || backlog_.end != RunThread::Batch::End::None);
}

void TForm1::EndActiveWorker() {
    if (!worker)
        return;
    worker->Stop();
    worker->Wait();
    worker.reset();
    backlog_ = {};
    backlogApplied_ = 0;
    if (sweepTake_)
        sweepTake_->stop();
    if (sweepReplot_)
        sweepReplot_->stop();
    EndSweepProgress();
}

void TForm1::StartWorker() {
    workerParameters_ = runParameters;
    pointsApplied_ = 0;
    sinceTake_.invalidate();
    if (!sweepTake_) {
        sweepTake_ = new QTimer(this);
        sweepTake_->setSingleShot(true);
        connect(sweepTake_, &QTimer::timeout, this, &TForm1::TakeWorkerResults);
    }
    if (!sweepReplot_) {
        sweepReplot_ = new QTimer(this);
        sweepReplot_->setSingleShot(true);
        sweepReplot_->setInterval(kReplotIntervalMs);
        connect(sweepReplot_, &QTimer::timeout, this, [this] {
            for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
                chart->RequestReplot();
        });
    }
    // The curves show the sweep's points where they are kept.
    sweepPoints_ = std::make_shared<duva::PointLog>();
    curvesReadLog_ = true;
    ui->Chart1->Series(0).ShowPoints(
        std::make_shared<SweepCurve>(sweepPoints_, &duva::PointResult::electrons));
    ui->Chart1->Series(1).ShowPoints(
        std::make_shared<SweepCurve>(sweepPoints_, &duva::PointResult::holes));
    ui->Chart2->Series(0).ShowPoints(
        std::make_shared<SweepCurve>(sweepPoints_, &duva::PointResult::fermiLevel));
    ui->Chart3->Series(0).ShowPoints(
        std::make_shared<SweepCurve>(sweepPoints_, &duva::PointResult::bandGap));
    // The notify runs on the worker thread: it only queues a call of the
    // slot that takes the results.
    worker = std::make_unique<RunThread>(workerParameters_, [this] {
        QMetaObject::invokeMethod(this, "TakeWorkerResults", Qt::QueuedConnection);
    });
    worker->Resume();
    ++workersStarted_;
    ShowSweepProgress(workerParameters_.sweep.startTemperature);
}

void TForm1::TakeWorkerResults() {
    using End = RunThread::Batch::End;
    // A call queued by a worker that has since been replaced finds the new
    // worker (or none); it takes only what that one delivered.
    if (!worker)
        return;
    if (worker->Active() && backlog_.end == End::None && sinceTake_.isValid() &&
        sinceTake_.elapsed() < kTakeIntervalMs) {
        // Too soon after the last take: the next one comes when the time is
        // up. The worker does not call again before it.
        if (!sweepTake_->isActive())
            sweepTake_->start(int(kTakeIntervalMs - sinceTake_.elapsed()));
    } else if (worker->Active() && backlog_.end == End::None) {
        sinceTake_.start();
        RunThread::Batch batch = worker->TakePending();
        if (batch.started)
            SetStatusText(QStringLiteral("処理中・・・"));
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
            QMetaObject::invokeMethod(this, "TakeWorkerResults", Qt::QueuedConnection);
            return;
        }
    }
    backlog_.points.clear();
    backlogApplied_ = 0;
    if (backlog_.end != End::None) {
        const RunThread::Batch end = std::move(backlog_);
        backlog_ = {};
        FinishSweep(end);
    }
}

void TForm1::ApplyPoints(const duva::PointResult* data, std::size_t size) {
    const std::span<const duva::PointResult> points(data, size);
    const int count = static_cast<int>(points.size());
    pointsApplied_ += count;

    // The curves stop reading the log at the first point whose 1000/T is
    // not below the one before: they take their own copies of what they
    // show and go on from there.
    if (curvesReadLog_) {
        double previous = sweepPoints_->Empty()
                              ? std::numeric_limits<double>::infinity()
                              : 1000.0 / (*sweepPoints_)[sweepPoints_->Size() - 1].temperature;
        for (const duva::PointResult& p : points) {
            const double x = 1000.0 / p.temperature;
            if (!(x <= previous)) {
                curvesReadLog_ = false;
                break;
            }
            previous = x;
        }
    }
    if (!curvesReadLog_) {
        QVector<double> x, fermi, n, holes, gap;
        x.reserve(count);
        fermi.reserve(count);
        n.reserve(count);
        holes.reserve(count);
        gap.reserve(count);
        for (const duva::PointResult& p : points) {
            x.push_back(1000.0 / p.temperature);
            fermi.push_back(p.fermiLevel);
            n.push_back(p.electrons);
            holes.push_back(p.holes);
            gap.push_back(p.bandGap);
        }
        ui->Chart2->Series(0).AddPoints(x, fermi);
        ui->Chart1->Series(0).AddPoints(x, n);
        ui->Chart1->Series(1).AddPoints(x, holes);
        ui->Chart3->Series(0).AddPoints(x, gap);
    }
    const std::size_t logged = sweepPoints_->Size();
    sweepPoints_->Append(points.data(), points.size());
    // The table has one row per point after its header: 23 + k rows after k
    // points. The first point of a run cuts off an earlier, longer run.
    ui->StringGrid1->ShowResultRows(duva::kReportFirstResultRow, sweepPoints_, pointsApplied_);
    Memo1.AppendPoints(sweepPoints_, logged, points.size());
    AddTeachingAidPoints(points);
    AddTransportPoints(points);
    if (!sweepReplot_->isActive())
        sweepReplot_->start();
    if (count > 0)
        ShowSweepProgress(points.back().temperature);
}

void TForm1::FinishSweep(const RunThread::Batch& batch) {
    using End = RunThread::Batch::End;
    EndSweepProgress();
    sweepReplot_->stop();
    for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->RequestReplot();
    if (batch.end == End::Failed && batch.rowGrownWithoutPoint)
        ui->StringGrid1->SetRowCount(duva::kReportFirstResultRow + pointsApplied_ + 1);

    if (batch.end != End::Failed)
        SetCarrierChartTitleByDoping(workerParameters_.doping);
    FinishTeachingAids();
    switch (batch.end) {
    case End::Completed:
        SetStatusText(QStringLiteral("終了しました"));
        break;
    case End::Stopped:
        SetStatusText(QStringLiteral("中止しました"));
        break;
    case End::Failed:
        SetStatusText(QStringLiteral("計算が止まりました"));
        break;
    case End::None:
        break;
    }
    ui->Chart1->Series(0).SetActive(true);
    ui->Chart1->Series(1).SetActive(true);
    ui->Chart1->RequestReplot();

    ui->Button2->setVisible(true);
    ui->Button3->setVisible(false);
    ui->Button5->setVisible(false);
    ui->N10->setVisible(true);
    ui->N11->setVisible(false);
    ui->N12->setVisible(false);

    if (batch.end == End::Failed) {
        // The error goes to the error display with the temperature it
        // stopped at; the points so far stay.
        duva::ui::ShowError(
            this, QString::fromStdString(batch.error) + QStringLiteral("（") +
                      QString::fromStdString(duva::FormatGeneral(batch.errorTemperature)) +
                      QStringLiteral(" K の計算で停止しました）"));
    }
}
