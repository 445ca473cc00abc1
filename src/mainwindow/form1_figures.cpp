// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on the front result page as a figure: saved as PNG, SVG or PDF,
// copied to the clipboard as an image, printed (with a preview). On the
// report page there is no chart and the commands are disabled.
//
// Also the runs kept side by side: with 前回の結果を残す checked, each run
// command keeps the curves of the run before it on every result chart, the
// 伝導 page's two included (at most kMaxKeptRuns, the oldest dropped first)
// and widens the axes to cover them; 重ね表示を消去 drops them. Only the charts change: the report,
// the text buffer, saving and export stay those of the latest run.
#include "mainwindow/form1.h"

#include "mainwindow/aid_curves.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/figure_export.h"
#include "mainwindow/kept_runs.h"
#include "mainwindow/window_fit.h"
#include "model/presets.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

using duva::ui::ConnectGuarded;

void TForm1::SetupFigureCommands() {
    Ui::TForm1& u = *ui;
    ConnectGuarded(u.SaveFigure1, &QAction::triggered, this, &TForm1::SaveFigureChosen);
    ConnectGuarded(u.Print1, &QAction::triggered, this, &TForm1::PrintChosen);
    ConnectGuarded(u.PrintPreview1, &QAction::triggered, this, &TForm1::PrintPreviewChosen);
    ConnectGuarded(u.CopyFigure1, &QAction::triggered, this, &TForm1::CopyFigureChosen);
    ConnectGuarded(u.ClearKeptRuns1, &QAction::triggered, this, &TForm1::ClearKeptRunsChosen);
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

void TForm1::SaveFigureChosen() {
    ChartWidget* chart = FrontChart();
    if (!chart)
        return;
    PrepareFigure();
    figureExport_->Save(this, *chart);
}

void TForm1::PrepareFigure() {
    ui->Chart1->SetFigureLeftTitle(CarrierFigureAxisTitle());
}

void TForm1::CopyFigureChosen() {
    PrepareFigure();
    if (ChartWidget* chart = FrontChart())
        FigureExport::Copy(*chart);
}

void TForm1::PrintChosen() {
    PrintFrontChart(false);
}

void TForm1::PrintPreviewChosen() {
    PrintFrontChart(true);
}

void TForm1::PrintFrontChart(bool preview) {
    ChartWidget* chart = FrontChart();
    if (!chart)
        return;
    PrepareFigure();
    FigureExport::Print(this, *chart, preview);
}

// ------------------------------------------------------------------ kept runs

RunSummary TForm1::SummariseRun(const duva::FieldTexts& texts) const {
    QString material = ui->ComboBox1->currentText();
    if (const duva::MaterialPreset* preset =
            duva::FindPresetByIndexText(texts[duva::Field::MaterialIndex]))
        material = QString::fromUtf8(preset->comboText);
    return ::SummariseRun(material, texts, runParameters.statistics,
                          runParameters.doping.degeneracy);
}

void TForm1::KeepPreviousRun(const duva::FieldTexts& texts) {
    const bool keep = ui->KeepRuns1->isChecked();
    // A kept run remembers the Fermi axis of its own curves, not the band
    // edges' stretch of it.
    double fermiMinimum = 0, fermiMaximum = 0;
    if (keep && keptRuns_->HasPreviousRun() && aids_->RunFermiAxis(fermiMinimum, fermiMaximum))
        ui->Chart2->LeftAxis().SetMinMax(fermiMinimum, fermiMaximum);
    keptRuns_->StartRun(keep, SummariseRun(texts));
    ui->ClearKeptRuns1->setEnabled(keptRuns_->Count() > 0);
}

void TForm1::ClearKeptRunsChosen() {
    keptRuns_->Clear();
    fit_->ClearSlopeNote();
    ui->ClearKeptRuns1->setEnabled(keptRuns_->Count() > 0);
    // Measured R_H or rho stay on the 伝導 page only while it shows transport.
    ShowConductionMeasured();
}
