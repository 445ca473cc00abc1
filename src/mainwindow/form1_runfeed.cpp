// SPDX-License-Identifier: GPL-3.0-or-later
// The running sweep in the window: one worker at a time, started with the
// sweep feed (sweep_feed.h) that brings its points here on the window
// thread, in the worker's order: report rows, text buffer lines, teaching
// aids and progress, then, once the sweep has ended, the title of the
// carrier chart, the status text, the density curves and the idle
// arrangement of the run controls.
#include "mainwindow/form1.h"

#include "mainwindow/sweep_feed.h"
#include "mainwindow/sweep_progress.h"
#include "model/numtext.h"
#include "model/report_layout.h"
#include "model/text_result.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "platform/report_grid.h"
#include "ui_form1.h"

#include <span>

bool TForm1::RunActive() const {
    return worker && (worker->Active() || feed_->EndPending());
}

void TForm1::EndActiveWorker() {
    if (!worker)
        return;
    worker->Stop();
    worker->Wait();
    feed_->Stop();
    worker.reset();
    progress_->End();
}

void TForm1::StartWorker() {
    workerParameters_ = runParameters;
    if (!feed_) {
        feed_ = new SweepFeed(*this, this);
        feed_->AddCurve(ui->Chart1->Series(0), &duva::PointResult::electrons);
        feed_->AddCurve(ui->Chart1->Series(1), &duva::PointResult::holes);
        feed_->AddCurve(ui->Chart2->Series(0), &duva::PointResult::fermiLevel);
        feed_->AddCurve(ui->Chart3->Series(0), &duva::PointResult::bandGap);
    }
    feed_->Stop();
    worker = std::make_unique<RunThread>(workerParameters_, feed_->Notifier());
    feed_->Start(std::make_unique<WorkerSource>(*worker));
    worker->Resume();
    runStarts_.WorkerStarted();
    ShowSweepProgress(workerParameters_.sweep.startTemperature);
}

void TForm1::ShowSweepProgress(double temperature) {
    progress_->Show(workerParameters_.sweep.startTemperature,
                    workerParameters_.sweep.endTemperature, temperature);
}

void TForm1::SweepStarted() {
    // A run held before its first points came: "一時停止中" says it alone.
    SetStatusText(worker && worker->Holds() > 0 ? QString() : tr("処理中・・・"));
}

void TForm1::ShowSweepPoints(std::span<const duva::PointResult> points) {
    const std::shared_ptr<const duva::PointLog> log = feed_->SharedPoints();
    // The table has one row per point after its header: 23 + k rows after k
    // points. The first point of a run cuts off an earlier, longer run.
    ui->StringGrid1->ShowResultRows(duva::kReportFirstResultRow, log, feed_->PointsApplied());
    Memo1.AppendPoints(log, log->Size() - points.size(), points.size());
    AddTeachingAidPoints(points);
    AddTransportPoints(points);
    if (!points.empty())
        ShowSweepProgress(points.back().temperature);
}

void TForm1::ReplotSweepCharts() {
    for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->RequestReplot();
}

void TForm1::SweepEnded(const RunThread::Batch& batch) {
    using End = RunThread::Batch::End;
    progress_->End();
    if (batch.end == End::Failed && batch.rowGrownWithoutPoint)
        ui->StringGrid1->SetRowCount(duva::kReportFirstResultRow + feed_->PointsApplied() + 1);

    if (batch.end != End::Failed)
        SetCarrierChartTitleByDoping(workerParameters_.doping);
    FinishTeachingAids();
    switch (batch.end) {
    case End::Completed:
        SetStatusText(tr("終了しました"));
        break;
    case End::Stopped:
        SetStatusText(tr("中止しました"));
        break;
    case End::Failed:
        SetStatusText(tr("計算が止まりました"));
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
            this, tr("%1（%2 K の計算で停止しました）")
                      .arg(QString::fromStdString(batch.error),
                           QString::fromStdString(duva::FormatGeneral(batch.errorTemperature))));
    }
}
