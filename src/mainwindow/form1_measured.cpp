// SPDX-License-Identifier: GPL-3.0-or-later
// Measured data beside the model: "測定データを開く(&M)..." and a file
// dropped on the window read a file into the window's MeasuredData (a new
// file replaces the previous one), "測定データを消去" empties it, and the
// carrier chart shows its points. The fields, the report and the text buffer
// never change here.
#include "mainwindow/form1.h"

#include "mainwindow/conduction_page.h"
#include "mainwindow/example_data.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/measured_import.h"
#include "model/transport_fit.h"
#include "platform/chart_measured.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// The local file a drag carries, or an empty string.
QString DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

} // namespace

void TForm1::SetupMeasured() {
    setAcceptDrops(true);
    ui->ClearMeasured1->setEnabled(false);
    duva::ui::ConnectGuarded(ui->OpenMeasured1, &QAction::triggered, this,
                             &TForm1::OpenMeasuredChosen);
    duva::ui::ConnectGuarded(ui->ClearMeasured1, &QAction::triggered, this,
                             &TForm1::ClearMeasuredChosen);
    connect(ui->ExampleNGe1, &QAction::triggered, this,
            duva::ui::Guarded(this, [this] { OpenExample(0); }));
    connect(ui->ExamplePGe1, &QAction::triggered, this,
            duva::ui::Guarded(this, [this] { OpenExample(1); }));
    connect(measured_, &MeasuredData::changed, this, [this] {
        ui->ClearMeasured1->setEnabled(!measured_->IsEmpty());
        ShowMeasuredPoints();
    });
}

void TForm1::ShowMeasuredPoints() {
    // Measured R_H or rho on the 伝導 page, when it shows transport; that
    // page comes to the front then.
    const bool conduction = ShowConductionMeasured();
    if (conduction) {
        conduction_->ShowChart(0);
        ui->PageControl1->setCurrentWidget(ui->TabSheet9);
    }
    ChartWidget* chart = ui->Chart1;
    MeasuredMarks& marks = chart->Measured();
    // A resistivity is no density: Chart1 has no place for it.
    if (measured_->IsEmpty() || measured_->Series().quantity == duva::QuantityKind::Resistivity) {
        marks.Clear();
        chart->RequestReplot();
        return;
    }
    // Electron densities go with the n curve (series 0), hole densities
    // with the p curve (series 1), in its colour.
    const duva::MeasuredSeries& series = measured_->Series();
    const bool electrons = series.carrier == duva::MeasuredQuantity::Electrons;
    const bool hall = series.quantity == duva::QuantityKind::Hall;
    // A Hall density r_H / (q |R_H|) is a carrier density only while one
    // carrier dominates: it diverges at a Hall reversal and means nothing
    // past it, so it is drawn up to the reversal only.
    const std::optional<double> reversal =
        hall ? duva::DataHallReversal(series.points) : std::nullopt;
    std::vector<MeasuredMark> points;
    points.reserve(series.points.size());
    for (const duva::MeasuredPoint& p : series.points)
        if (p.density > 0 && (!reversal || p.temperature < *reversal))
            points.push_back({1000.0 / p.temperature, p.density, p.sigma});
    const QString legend =
        hall ? tr("ホール密度 r_H/(q|R_H|)（%1）").arg(measured_->FileName())
             : tr("%1 測定値（%2）")
                   .arg(electrons ? QStringLiteral("n(T)") : QStringLiteral("p(T)"),
                        measured_->FileName());
    const QString readout = hall        ? tr("ホール密度 r_H/(q|R_H|)")
                            : electrons ? tr("電子濃度 測定値")
                                        : tr("正孔濃度 測定値");
    marks.Set(std::move(points), chart->Series(electrons ? 0 : 1).Color(), legend, readout);
    // Before any curve the axes fit the points alone; otherwise they widen.
    bool curves = chart->KeptRunCount() > 0;
    for (int i = 0; i < chart->SeriesCount(); ++i)
        curves = curves || chart->Series(i).Count() > 0;
    CoverMeasuredMarks(*chart, !curves);
    chart->RequestReplot();
    if (!conduction)
        ui->PageControl1->setCurrentWidget(ui->TabSheet1);
}

void TForm1::OpenMeasuredChosen() {
    const QString filter = tr("測定データ (*.csv *.txt *.dat *.tsv *.xls *.xlsx *.ods)|"
                              "*.csv *.txt *.dat *.tsv *.xls *.xlsx *.ods|すべてのファイル (*)|*");
    const QString fileName = duva::ui::GetOpenFileName(this, filter, dialogs_.measuredName);
    if (!fileName.isEmpty())
        OpenMeasuredFile(fileName);
}

void TForm1::OpenMeasuredFile(const QString& fileName) {
    std::optional<MeasuredImport> import;
    try {
        import = ImportMeasuredFile(this, fileName);
    } catch (const duva::TableError& error) {
        duva::ui::ShowError(this, tr("「%1」を測定データとして読めません。\n%2")
                                      .arg(QFileInfo(fileName).fileName(), SentenceOf(error)));
        return;
    }
    if (import)
        TakeMeasuredImport(std::move(*import));
}

void TForm1::OpenExample(int index) {
    try {
        MeasuredImport import = examples::Read(index);
        // The sample's material comes with it, so the model fits at once.
        const QString material = QString::fromUtf8(examples::Material(index)->comboText);
        ChooseMaterial(material);
        TakeMeasuredImport(std::move(import));
        SetStatusText(tr("%1  材料を %2 にしました").arg(StatusText(), material.trimmed()));
    } catch (const duva::TableError& error) {
        duva::ui::ShowError(this, SentenceOf(error));
    }
}

void TForm1::TakeMeasuredImport(MeasuredImport import) {
    QString status = MeasuredStatusText(import);
    measured_->Set(std::move(import.series), import.fileName, import.hasUncertainty,
                   import.resistivity ? std::move(*import.resistivity) : duva::MeasuredSeries{});
    if (measured_->Series().quantity == duva::QuantityKind::Resistivity &&
        conduction_->ResistivityChart()->Measured().Count() == 0)
        status = tr("%1。抵抗率は「移動度」ページで「輸送特性を計算する」を選ぶと「伝導」ページに"
                    "表示されます")
                     .arg(status);
    SetStatusText(status);
}

void TForm1::ClearMeasuredChosen() {
    measured_->Clear();
    if (IsMeasuredStatusText(StatusText()))
        SetStatusText(QString());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag ends first: a dialog or a message is not shown while the
    // other program waits for the drop to finish.
    QMetaObject::invokeMethod(
        this, duva::ui::Guarded(this, [this, fileName] { OpenMeasuredFile(fileName); }),
        Qt::QueuedConnection);
}
