// SPDX-License-Identifier: GPL-3.0-or-later
// Transport quantities in the window: the 移動度 input page and its checks
// at the run command, the 伝導 result page fed with the sweep's points, and
// the curve export (曲線をCSVで書き出す...) in the batch tool's columns.
//
// With 輸送特性を計算する unchecked a run draws nothing on the 伝導 page and
// everything else (report, text result, saves, exports) is as it would be
// without the page.
#include "mainwindow/form1.h"

#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/save_target.h"
#include "mainwindow/transport_inputs.h"
#include "model/curve_columns.h"
#include "model/numtext.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "tools/sweep/sweep_table.h"
#include "ui_form1.h"

void TForm1::SetupTransport() {
    transportInputs_ = new TransportInputs(ui->TabSheet8);
    transportInputs_->FollowMaterialChoice(ui->ComboBox1);
    conduction_ = new ConductionPage(ui->TabSheet9);
    connect(conduction_->Choice(), &QComboBox::currentIndexChanged, this,
            [this] { UpdateFigureCommands(); });
    duva::ui::ConnectGuarded(ui->ExportCurves1, &QAction::triggered, this,
                             &TForm1::ExportCurves1Click);
}

TransportInputs& TForm1::Transport() const {
    return *transportInputs_;
}

ConductionPage& TForm1::Conduction() const {
    return *conduction_;
}

std::vector<ChartWidget*> TForm1::ConductionCharts() const {
    return {conduction_->ResistivityChart(), conduction_->MobilityChart()};
}

bool TForm1::CheckTransportInputs() {
    transportInputs_->ClearMarks();
    runTransportOn_ = false;
    if (!transportInputs_->Enabled())
        return true;
    duva::TransportField field{};
    QString message;
    // A text that is not a number throws ParseError, as in the other fields.
    if (!transportInputs_->Read(runTransport_, field, message)) {
        ui->PageControl2->setCurrentWidget(ui->TabSheet8);
        ApplyReferencePanelRule();
        transportInputs_->MarkField(field);
        duva::ui::ShowMessage(this, message);
        return false;
    }
    runTransportOn_ = true;
    return true;
}

void TForm1::PrepareTransport() {
    conduction_->StartRun(runParameters, runTransportOn_ ? &runTransport_ : nullptr);
}

void TForm1::AddTransportPoints(std::span<const duva::PointResult> points) {
    conduction_->AddPoints(points);
}

QByteArray TForm1::CurveCsv() const {
    duva::CurveColumnSet set;
    set.aids = ui->BandEdges1->isChecked() || ui->Intrinsic1->isChecked();
    set.transport = runTransportOn_;
    std::string text = duva::TableHeader(',');
    text.pop_back();
    duva::AppendCurveTitles(text, ',', set);
    text += '\n';
    if (feed_) {
        const duva::PointLog& points = feed_->Points();
        for (std::size_t i = 0; i < points.Size(); ++i) {
            const duva::PointResult& p = points[i];
            std::string row = duva::TableRow(p, ',', duva::AppendReportNumber);
            row.pop_back();
            duva::AppendCurveCells(row, ',', set, p, workerParameters_, runTransport_,
                                   duva::AppendReportNumber);
            text += row;
            text += '\n';
        }
    }
    return QByteArray::fromStdString(text);
}

void TForm1::ExportCurves1Click() {
    if (!feed_ || feed_->Points().Empty()) {
        duva::ui::ShowMessage(this, tr("書き出す曲線がありません。先に実行してください"));
        return;
    }
    const QString chosen = duva::ui::GetSaveFileName(this, tr("CSVファイル(*.csv)|*.csv"),
                                                     curveFilterIndex_, curveFileName_);
    if (chosen.isEmpty())
        return;
    const QString target = WithExtension(chosen, QStringLiteral(".csv"));
    if (!ConfirmSaveTarget(this, target))
        return;
    SaveFileBytes(target, CurveCsv());
}

std::vector<ChartWidget*> TForm1::KeptRunCharts() const {
    return {ui->Chart1, ui->Chart2, ui->Chart3, conduction_->ResistivityChart(),
            conduction_->MobilityChart()};
}
