// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on the front result page as a figure: saved as PNG, SVG or PDF,
// copied to the clipboard as an image, printed (with a preview). On the
// report page there is no chart and the commands are disabled.
//
// Also the runs kept side by side: with 前回の結果を残す checked, each run
// command keeps the curves of the run before it on all three charts (at most
// kMaxKeptRuns, the oldest dropped first) and widens the axes to cover them;
// 重ね表示を消去 drops them. Only the charts change: the report, the text
// buffer, saving and export stay those of the latest run.
#include "mainwindow/form1.h"

#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/save_target.h"
#include "model/presets.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

const QString kFigureFilter =
    QStringLiteral("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|PDF文書(*.pdf)|*.pdf");
enum FigureType { PngType = 1, SvgType = 2, PdfType = 3 };
// PNG figures are drawn at this multiple of the size on screen.
constexpr double kPngScale = 2.0;
constexpr int kMaxKeptRuns = 5;

using duva::ui::ConnectGuarded;

} // namespace

void TForm1::SetupFigureCommands() {
    Ui::TForm1& u = *ui;
    ConnectGuarded(u.SaveFigure1, &QAction::triggered, this, &TForm1::SaveFigure1Click);
    ConnectGuarded(u.Print1, &QAction::triggered, this, &TForm1::Print1Click);
    ConnectGuarded(u.PrintPreview1, &QAction::triggered, this, &TForm1::PrintPreview1Click);
    ConnectGuarded(u.CopyFigure1, &QAction::triggered, this, &TForm1::CopyFigure1Click);
    ConnectGuarded(u.ClearKeptRuns1, &QAction::triggered, this, &TForm1::ClearKeptRuns1Click);
    connect(u.PageControl1, &QTabWidget::currentChanged, this, [this] { UpdateFigureCommands(); });
    UpdateFigureCommands();
}

ChartWidget* TForm1::FrontChart() const {
    QWidget* page = ui->PageControl1->currentWidget();
    if (page == ui->TabSheet1)
        return ui->Chart1;
    if (page == ui->TabSheet2)
        return ui->Chart2;
    if (page == ui->TabSheet3)
        return ui->Chart3;
    if (page == ui->TabSheet9 && conduction_)
        return conduction_->ShownChart();
    return nullptr;
}

void TForm1::UpdateFigureCommands() {
    const bool chart = FrontChart() != nullptr;
    for (QAction* action : {ui->SaveFigure1, ui->Print1, ui->PrintPreview1, ui->CopyFigure1})
        action->setEnabled(chart);
}

void TForm1::SaveFigure1Click() {
    ChartWidget* chart = FrontChart();
    if (!chart)
        return;
    const QString chosen =
        duva::ui::GetSaveFileName(this, kFigureFilter, figureFilterIndex_, figureFileName_);
    if (chosen.isEmpty())
        return;
    QString ext;
    switch (figureFilterIndex_) {
    case PngType:
        ext = QStringLiteral(".png");
        break;
    case SvgType:
        ext = QStringLiteral(".svg");
        break;
    case PdfType:
        ext = QStringLiteral(".pdf");
        break;
    default:
        return;
    }
    const QString target = WithExtension(chosen, ext);
    if (!ConfirmSaveTarget(this, target))
        return;
    PrepareFigure();
    const QByteArray bytes = figureFilterIndex_ == PngType   ? chart->ToPng(kPngScale)
                             : figureFilterIndex_ == SvgType ? chart->ToSvg()
                                                             : chart->ToPdf();
    SaveFileBytes(target, bytes);
}

void TForm1::PrepareFigure() {
    ui->Chart1->SetFigureLeftTitle(CarrierFigureAxisTitle());
}

void TForm1::CopyFigure1Click() {
    PrepareFigure();
    if (ChartWidget* chart = FrontChart())
        QGuiApplication::clipboard()->setImage(chart->ToImage(1.0));
}

void TForm1::Print1Click() {
    PrintFrontChart(false);
}

void TForm1::PrintPreview1Click() {
    PrintFrontChart(true);
}

void TForm1::PrintFrontChart(bool preview) {
    ChartWidget* chart = FrontChart();
    if (!chart)
        return;
    PrepareFigure();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(chart->Title());
    if (preview) {
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [chart](QPrinter* p) { chart->PaintOn(p); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!chart->PaintOn(&printer))
        duva::ui::ShowMessage(this, QStringLiteral("印刷できませんでした"));
}

// ------------------------------------------------------------------ kept runs

RunSummary TForm1::SummariseRun(const duva::FieldTexts& texts) const {
    QString material = ui->ComboBox1->currentText();
    if (const duva::MaterialPreset* preset =
            duva::FindPresetByIndexText(texts[duva::Field::Edit13]))
        material = QString::fromUtf8(preset->comboText);
    return ::SummariseRun(material, texts, runParameters.statistics);
}

void TForm1::KeepPreviousRun(const duva::FieldTexts& texts) {
    bool kept = false;
    if (ui->KeepRuns1->isChecked() && !runSummaries_.empty()) {
        // A kept run remembers the Fermi axis of its own curves, not the
        // band edges' stretch of it.
        if (aidRunPrepared_)
            ui->Chart2->LeftAxis().SetMinMax(runFermiMinimum_, runFermiMaximum_);
        for (ChartWidget* chart : KeptRunCharts())
            kept = chart->KeepRun(QString(), kMaxKeptRuns) || kept;
    }
    if (!kept && !runSummaries_.empty())
        runSummaries_.erase(runSummaries_.begin());
    runSummaries_.insert(runSummaries_.begin(), SummariseRun(texts));
    runSummaries_.resize(
        std::min(runSummaries_.size(), std::size_t(1 + ui->Chart1->KeptRunCount())));
    UpdateKeptRunLegend();
}

void TForm1::CoverKeptRuns() {
    for (ChartWidget* chart : KeptRunCharts())
        chart->CoverKeptRuns();
}

void TForm1::UpdateKeptRunLegend() {
    const QStringList names = RunNames(runSummaries_);
    const QString latest = names.value(0);
    const QStringList kept = names.mid(1);
    for (ChartWidget* chart : KeptRunCharts())
        chart->SetRunNames(latest, kept);
    ui->ClearKeptRuns1->setEnabled(ui->Chart1->KeptRunCount() > 0);
}

void TForm1::ClearKeptRuns1Click() {
    for (ChartWidget* chart : KeptRunCharts())
        chart->ClearKeptRuns();
    if (runSummaries_.size() > 1)
        runSummaries_.resize(1);
    UpdateKeptRunLegend();
}
