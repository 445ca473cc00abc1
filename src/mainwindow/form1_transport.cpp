// SPDX-License-Identifier: GPL-3.0-or-later
// Transport quantities in the window: the 移動度 input page and its checks
// at the run command, the 伝導 result page fed with the sweep's points, and
// the curve export (曲線をCSVで書き出す...) in the batch tool's columns,
// and measured R_H or rho on the 伝導 page with the fit panel's transport
// model.
//
// With 輸送特性を計算する unchecked a run draws nothing on the 伝導 page and
// everything else (report, text result, saves, exports) is as it would be
// without the page.
#include "mainwindow/form1.h"

#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/save_target.h"
#include "mainwindow/transport_inputs.h"
#include "mainwindow/window_fit.h"
#include "model/curve_columns.h"
#include "model/curve_table.h"
#include "model/numtext.h"
#include "model/transport_fit.h"
#include "platform/chart_measured.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// The resistivity read beside R_H, as marks on the rho curve's axes.
std::vector<MeasuredMark> ResistivityMarks(const duva::MeasuredSeries& series) {
    std::vector<MeasuredMark> points;
    points.reserve(series.points.size());
    for (const duva::MeasuredPoint& p : series.points)
        if (p.density > 0)
            points.push_back({1000.0 / p.temperature, p.density, p.sigma});
    return points;
}

// The measured points of the 伝導 page: |R_H| or rho on the log chart, and
// for a Hall series the signed R_H on the linear one.
struct ConductionMarks {
    std::vector<MeasuredMark> points;
    std::vector<MeasuredMark> signedPoints;
};

ConductionMarks MarksOfSeries(const duva::MeasuredSeries& series) {
    const bool hall = series.quantity == duva::QuantityKind::Hall;
    const bool positive = series.carrier == duva::MeasuredQuantity::Holes;
    ConductionMarks marks;
    marks.points.reserve(series.points.size());
    for (const duva::MeasuredPoint& p : series.points) {
        // |R_H| as measured (or from the Hall density, r_H / (q n_H)); its
        // relative uncertainty is the density's. R_H = 0 has no place on
        // the log axis.
        const double y = !hall                    ? p.density
                         : p.hallCoefficient != 0 ? std::fabs(p.hallCoefficient)
                         : p.density > 0 ? series.hallFactor / (duva::kElementaryCharge * p.density)
                                         : 0;
        const double sigma = p.sigma > 0 && p.density > 0 ? y * p.sigma / p.density : 0;
        if (y > 0)
            marks.points.push_back({1000.0 / p.temperature, y, sigma});
        if (hall)
            marks.signedPoints.push_back({p.temperature,
                                          p.hallCoefficient != 0 || y == 0 ? p.hallCoefficient
                                          : positive                       ? y
                                                                           : -y,
                                          sigma});
    }
    return marks;
}

// Clears `marks` of `chart`, replotting it when they held any point.
void ClearMarks(ChartWidget& chart, MeasuredMarks& marks) {
    if (marks.Count() > 0) {
        marks.Clear();
        chart.RequestReplot();
    }
}

// Whether `chart` draws a curve or is about to (`drawing`: a run draws one).
bool HasCurves(ChartWidget& chart, bool drawing) {
    bool curves = chart.KeptRunCount() > 0 || drawing;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        curves = curves || chart.Series(i).Count() > 0;
    return curves;
}

} // namespace

void TForm1::SetupTransport() {
    transportInputs_ = new TransportInputs(ui->TabSheet8);
    transportInputs_->FollowMaterialChoice(ui->ComboBox1);
    conduction_ = new ConductionPage(ui->TabSheet9);
    connect(conduction_->Choice(), &QComboBox::currentIndexChanged, this,
            [this] { UpdateFigureCommands(); });
    duva::ui::ConnectGuarded(ui->ExportCurves1, &QAction::triggered, this,
                             &TForm1::ExportCurvesChosen);
    // The measured R_H or rho and the fit panel's model follow the page.
    connect(transportInputs_->CheckBox(), &QCheckBox::toggled, this, [this] {
        ShowConductionMeasured();
        if (fit_)
            fit_->GiveTransport();
    });
    for (int i = 0; i < duva::kTransportFieldCount; ++i)
        connect(transportInputs_->Edit(duva::TransportField(i)), &QLineEdit::textChanged, this,
                [this] {
                    if (fit_)
                        fit_->GiveTransport();
                });
}

bool TForm1::ShowConductionMeasured() {
    ChartWidget* chart = conduction_->ResistivityChart();
    MeasuredMarks& marks = chart->Measured();
    const duva::MeasuredSeries& series = measured_->Series();
    const bool hall = series.quantity == duva::QuantityKind::Hall;
    const bool shown =
        !measured_->IsEmpty() && (hall || series.quantity == duva::QuantityKind::Resistivity) &&
        (transportInputs_->Enabled() || conduction_->Drawing() || chart->KeptRunCount() > 0);
    // rho of the same file beside R_H, with the rho curve's colour.
    MeasuredMarks& rhoMarks = chart->Measured(1);
    if (shown && hall && measured_->HasResistivity())
        rhoMarks.Set(ResistivityMarks(measured_->Resistivity()), chart->Series(0).Color(),
                     tr("ρ 測定値（%1）").arg(measured_->FileName()), tr("抵抗率 測定値 (Ω cm)"));
    else
        rhoMarks.Clear();
    ChartWidget* linear = conduction_->HallLinearChart();
    MeasuredMarks& linearMarks = linear->Measured();
    if (!shown || !hall)
        ClearMarks(*linear, linearMarks);
    if (!shown) {
        ClearMarks(*chart, marks);
        return false;
    }
    // R_H goes with the |R_H| curve of its sign (series 1 positive, 2
    // negative), rho with the rho curve (series 0).
    const bool positive = series.carrier == duva::MeasuredQuantity::Holes;
    ConductionMarks measured = MarksOfSeries(series);
    if (hall) {
        linearMarks.Set(std::move(measured.signedPoints), linear->Series(0).Color(),
                        tr("R_H 測定値（%1）").arg(measured_->FileName()),
                        tr("ホール係数 測定値 R_H (cm^3/C)"));
        CoverMeasuredMarks(*linear, linear->Series(0).Count() == 0);
        linear->RequestReplot();
    }
    QString legend, readout;
    if (!hall) {
        legend = tr("ρ 測定値（%1）");
        readout = tr("抵抗率 測定値 (Ω cm)");
    } else if (duva::HasBothHallSigns(series.points)) {
        legend = tr("|R_H| 測定値 (両方の符号)（%1）");
        readout = tr("ホール係数 測定値 |R_H| (cm^3/C)");
    } else if (positive) {
        legend = tr("|R_H| 測定値 R_H > 0（%1）");
        readout = tr("ホール係数 測定値 R_H > 0 (cm^3/C)");
    } else {
        legend = tr("|R_H| 測定値 R_H < 0（%1）");
        readout = tr("ホール係数 測定値 R_H < 0 (cm^3/C)");
    }
    marks.Set(std::move(measured.points), chart->Series(hall ? (positive ? 1 : 2) : 0).Color(),
              legend.arg(measured_->FileName()), readout);
    // Before any curve (and any run drawing one) the axes fit the points
    // alone; otherwise they widen.
    CoverMeasuredMarks(*chart, !HasCurves(*chart, conduction_->Drawing()));
    chart->RequestReplot();
    return true;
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
    transportInputs_->SetRunValues(std::nullopt);
    if (!transportInputs_->Enabled())
        return true;
    duva::TransportParameters values;
    duva::TransportField field{};
    QString message;
    // A text that is not a number throws ParseError, as in the other fields.
    if (!transportInputs_->Read(values, field, message)) {
        ui->PageControl2->setCurrentWidget(ui->TabSheet8);
        ApplyReferencePanelRule();
        transportInputs_->MarkField(field);
        duva::ui::ShowMessage(this, message);
        return false;
    }
    if (!ReadMobility(values.mobility, message)) {
        ui->PageControl2->setCurrentWidget(ui->ModelSheet);
        ApplyReferencePanelRule();
        duva::ui::ShowMessage(this, message);
        return false;
    }
    transportInputs_->SetRunValues(values);
    return true;
}

void TForm1::PrepareTransport() {
    conduction_->StartRun(runParameters, transportInputs_->RunValues());
    ShowConductionMeasured();
}

void TForm1::AddTransportPoints(std::span<const duva::PointResult> points) {
    conduction_->AddPoints(points);
}

QByteArray TForm1::CurveCsv() const {
    duva::CurveColumnSet set;
    set.aids = ui->BandEdges1->isChecked() || ui->Intrinsic1->isChecked();
    const duva::TransportParameters* transport = conduction_->RunTransport();
    set.transport = transport != nullptr;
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
            duva::AppendCurveCells(row, ',', set, p, workerParameters_,
                                   transport ? *transport : duva::TransportParameters{},
                                   duva::AppendReportNumber);
            text += row;
            text += '\n';
        }
    }
    return QByteArray::fromStdString(text);
}

void TForm1::ExportCurvesChosen() {
    if (!feed_ || feed_->Points().Empty()) {
        duva::ui::ShowMessage(this, tr("書き出す曲線がありません。先に実行してください"));
        return;
    }
    const QString chosen = duva::ui::GetSaveFileName(this, tr("CSVファイル(*.csv)|*.csv"),
                                                     dialogs_.curveFilterIndex, dialogs_.curveName);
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
