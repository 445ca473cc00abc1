// The running sweep as the window sees it. The worker computes on its own
// thread and queues its results; this file applies them on the window
// thread, in the worker's order: report rows, text buffer lines and chart
// points, then, once the sweep has ended, the title of the carrier chart, the
// status text, the density curves and the idle arrangement of the run
// controls. However much the worker has delivered, one turn of the event loop
// applies points in slices of kPointsPerSlice for about kTurnBudgetMs; the
// rest waits for the next turn, so the window keeps answering during a sweep
// of a million points. The charts are replotted kReplotIntervalMs after the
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
#include <span>

namespace {
// Points applied at a time: a few milliseconds of work.
constexpr std::size_t kPointsPerSlice = 4096;
// Time one turn of the event loop may spend applying slices.
constexpr qint64 kTurnBudgetMs = 10;
constexpr int kReplotIntervalMs = 40;
// Largest sweep whose chart room is taken before it starts. Beyond it the
// curves grow as they go.
constexpr double kMaxReservedPoints = 2'000'000;

// Points the sweep will give at most, by its range and step, with a margin
// for the rounding of the repeated addition; 0 when it is not a plain count.
int ExpectedPoints(const duva::SweepRange& sweep) {
    const double span = sweep.endTemperature - sweep.startTemperature;
    if (!(sweep.temperatureStep > 0) || !(span >= 0))
        return 0;
    const double n = std::floor(span / sweep.temperatureStep) + 64;
    return n <= kMaxReservedPoints ? int(n) : 0;
}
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
    if (sweepReplot_)
        sweepReplot_->stop();
    EndSweepProgress();
}

void TForm1::StartWorker() {
    workerParameters_ = runParameters;
    pointsApplied_ = 0;
    if (!sweepReplot_) {
        sweepReplot_ = new QTimer(this);
        sweepReplot_->setSingleShot(true);
        sweepReplot_->setInterval(kReplotIntervalMs);
        connect(sweepReplot_, &QTimer::timeout, this, [this] {
            for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
                chart->RequestReplot();
        });
    }
    // The sweep adds its points at falling 1000/T: room for all of them in
    // front of each curve, so no curve has to move its points while it grows.
    if (const int expected = ExpectedPoints(workerParameters_.sweep); expected > 0) {
        ui->Chart1->Series(0).ReserveInFront(expected);
        ui->Chart1->Series(1).ReserveInFront(expected);
        ui->Chart2->Series(0).ReserveInFront(expected);
        ui->Chart3->Series(0).ReserveInFront(expected);
    }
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
    if (worker->Active() && backlog_.end == End::None) {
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
    const int first = duva::kReportFirstResultRow + pointsApplied_;
    const int count = static_cast<int>(points.size());
    // The table has one row per point after its header: 23 + k rows after k
    // points. The first point of a run cuts off an earlier, longer run.
    ui->StringGrid1->SetResultRows(first, points.data(), count, first + count);
    pointsApplied_ += count;

    for (const duva::PointResult& p : points)
        Memo1.AppendPoint(p);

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
    AddTeachingAidPoints(points);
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
