// The running sweep as the window sees it. The worker computes on its own
// thread and queues its results; this file applies them on the window
// thread, in the worker's order, one batch at a time: report rows, text
// buffer lines and chart points, then, once the sweep has ended, the title of
// the carrier chart, the status text, the density curves and the idle
// arrangement of the run controls.
#include "form1.h"

#include "chartwidget.h"
#include "dialogs.h"
#include "numtext.h"
#include "report_layout.h"
#include "reportgrid.h"
#include "text_result.h"
#include "ui_form1.h"

#include <QMetaObject>
#include <QVector>

bool TForm1::RunActive() const {
    return worker && worker->Active();
}

void TForm1::EndActiveWorker() {
    if (!worker)
        return;
    worker->Stop();
    worker->Wait();
    worker.reset();
}

void TForm1::StartWorker() {
    workerParameters_ = runParameters;
    pointsApplied_ = 0;
    // The notify runs on the worker thread: it only queues a call of the
    // slot that takes the results.
    worker = std::make_unique<RunThread>(workerParameters_, [this] {
        QMetaObject::invokeMethod(this, "TakeWorkerResults", Qt::QueuedConnection);
    });
    worker->Resume();
    ++workersStarted_;
}

void TForm1::TakeWorkerResults() {
    // A call queued by a worker that has since been replaced finds the new
    // worker (or none); it takes only what that one delivered.
    if (!worker || !worker->Active())
        return;
    const RunThread::Batch batch = worker->TakePending();
    if (batch.started)
        SetStatusText(QStringLiteral("処理中・・・"));
    if (!batch.points.empty())
        ApplyPoints(batch.points);
    if (batch.end != RunThread::Batch::End::None)
        FinishSweep(batch);
}

void TForm1::ApplyPoints(const std::vector<duva::PointResult>& points) {
    const int first = duva::kReportFirstResultRow + pointsApplied_;
    const int count = static_cast<int>(points.size());
    // The table has one row per point after its header: 23 + k rows after k
    // points. The first point of a run cuts off an earlier, longer run.
    ui->StringGrid1->SetResultRows(first, points.data(), count, first + count);
    pointsApplied_ += count;

    for (const duva::PointResult& p : points)
        Memo1.AppendWith([&p](std::string& out) { duva::AppendTextResultPointLine(out, p); });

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
    for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->RequestReplot();
}

void TForm1::FinishSweep(const RunThread::Batch& batch) {
    using End = RunThread::Batch::End;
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
