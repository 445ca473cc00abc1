// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel on Chart1: its model curve drawn over the points, the fit's
// temperature range dragged on the chart, and the slope readout of a
// Shift+drag across a range of 1000/T. A fit of measured R_H or rho with
// the transport model draws its curve and takes its range on the 伝導
// page's resistivity chart instead.
#include "mainwindow/form1.h"

#include "auxwindows/fit_panel.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/measured_data.h"
#include "model/activation_regime.h"
#include "platform/chart_overlay.h"
#include "platform/chart_range_drag.h"
#include "platform/chart_widget.h"
#include "ui_form1.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Points of the model across a dragged range.
constexpr int kSlopeSamples = 50;

// The points of (x = 1000/T, y) with x in lo..hi, as temperatures and
// densities for ReadActivation.
struct RangePoints {
    std::vector<double> temperatures, densities;
    void Add(double x, double y, double lo, double hi) {
        if (x >= lo && x <= hi && x > 0) {
            temperatures.push_back(1000 / x);
            densities.push_back(y);
        }
    }
};

// The readout of one set of points, or "" when they give no slope.
std::string Readout(const std::string& source, duva::MeasuredQuantity quantity,
                    const RangePoints& points, const duva::RunParameters* model) {
    try {
        const duva::ActivationReading reading =
            duva::ReadActivation(points.temperatures, points.densities);
        std::optional<duva::CarrierRegime> regime;
        if (model)
            regime = duva::ClassifyRegime(quantity, *model, reading.meanTemperature);
        return duva::SlopeReadoutText(source, quantity, reading, regime);
    } catch (const std::invalid_argument&) {
    } catch (const std::domain_error&) {
    }
    return {};
}

} // namespace

QString TForm1::SlopeReadout(double x0, double x1) const {
    const double lo = std::min(x0, x1), hi = std::max(x0, x1);
    std::vector<std::string> parts;

    // The measured points: the regime is not known, the readings stand side
    // by side.
    if (!measured_->IsEmpty()) {
        RangePoints points;
        for (const duva::MeasuredPoint& p : duva::SameSignPoints(measured_->Series()))
            points.Add(1000 / p.temperature, p.density, lo, hi);
        const std::string text =
            Readout(tr("測定点").toStdString(), measured_->Series().carrier, points, nullptr);
        if (!text.empty())
            parts.push_back(text);
    }

    // The model: the fit panel's curve while the panel is open, else the
    // majority carrier's curve of the latest run. The program knows its
    // regime.
    RangePoints points;
    duva::RunParameters model;
    duva::MeasuredQuantity quantity = duva::MeasuredQuantity::Electrons;
    std::string source;
    if (fitPanel_ && fitPanel_->isVisible() && !fitPanel_->CurveX().isEmpty() &&
        !fitPanel_->TransportModel()) {
        quantity = fitPanel_->CurveQuantity();
        model = fitPanel_->Parameters();
        for (int i = 0; i < fitPanel_->CurveX().size(); ++i)
            points.Add(fitPanel_->CurveX()[i], fitPanel_->CurveY()[i], lo, hi);
        source = tr("フィットのモデル曲線").toStdString();
    } else if (worker) {
        // The latest run's model, sampled exactly across the range within
        // its sweep: the sweep's own points may be too far apart.
        model = workerParameters_;
        quantity = model.doping.acceptorDensity > model.doping.donorDensity
                       ? duva::MeasuredQuantity::Holes
                       : duva::MeasuredQuantity::Electrons;
        const double first = std::min(model.sweep.startTemperature, model.sweep.endTemperature);
        const double last = std::max(model.sweep.startTemperature, model.sweep.endTemperature);
        const double from = std::max(lo, 1000 / last), to = std::min(hi, 1000 / first);
        for (int i = 0; i < kSlopeSamples && from < to; ++i) {
            const double x = from + (to - from) * i / (kSlopeSamples - 1);
            try {
                points.Add(x, std::exp(duva::ModelLogDensity(quantity, model, 1000 / x)), lo, hi);
            } catch (const std::domain_error&) {
            }
        }
        source = tr("計算結果").toStdString();
    }
    if (!source.empty()) {
        source += quantity == duva::MeasuredQuantity::Electrons ? " (n)" : " (p)";
        const std::string text = Readout(source, quantity, points, &model);
        if (!text.empty())
            parts.push_back(text);
    }

    QString readout;
    for (const std::string& part : parts) {
        if (!readout.isEmpty())
            readout += QLatin1Char('\n');
        readout += QString::fromStdString(part);
    }
    return readout;
}

void TForm1::SetupSlopeReadout() {
    fitCurve_ = new ChartOverlayCurve(ui->Chart1, QColor(0, 0, 200));
    chart1Drag_ = new ChartRangeDrag(ui->Chart1);
    chart1Note_ = new ChartNote(ui->Chart1);
    connect(chart1Drag_, &ChartRangeDrag::slopeRangeDragged, chart1Note_,
            [this](double x0, double x1) { chart1Note_->SetNote(SlopeNote(x0, x1)); });
    // The note reads the measured points and the model curve: when either
    // changes, it no longer describes what is drawn.
    connect(measured_, &MeasuredData::changed, this, &TForm1::ClearSlopeNote);
    ChartWidget* conduction = conduction_->ResistivityChart();
    conductionFitCurve_ = new ChartOverlayCurve(conduction, QColor(0, 0, 200));
    // Named in figures: an exported figure says what the thick curve is.
    for (ChartOverlayCurve* curve : {fitCurve_, conductionFitCurve_})
        curve->SetLegendText(tr("フィットのモデル曲線"));
    conductionDrag_ = new ChartRangeDrag(conduction);
    for (ChartRangeDrag* drag : {chart1Drag_, conductionDrag_}) {
        connect(drag, &ChartRangeDrag::picked, this, [this](double x0, double x1) {
            SetStatusText({});
            if (!fitPanel_)
                return;
            // x = 1000/T: the left end is the highest temperature; an end at
            // or left of x = 0 leaves the range open upwards.
            fitPanel_->SetFitRange(x1 > 0 ? 1000 / x1 : 0, x0 > 0 ? 1000 / x0 : INFINITY);
            fitPanel_->raise();
        });
        connect(drag, &ChartRangeDrag::cancelled, this,
                [this] { SetStatusText(tr("範囲の選択を取り消しました")); });
    }
}

QString TForm1::Chart1Note() const {
    return chart1Note_->isVisible() ? chart1Note_->Note() : QString();
}

void TForm1::ClearSlopeNote() {
    chart1Note_->SetNote({});
}

QString TForm1::SlopeNote(double x0, double x1) const {
    QString text = SlopeReadout(x0, x1);
    if (text.isEmpty()) {
        const double lo = std::min(x0, x1), hi = std::max(x0, x1);
        text = tr("1000/T = %1〜%2 の範囲に、傾きを読める温度の違う点が 2 つ以上ありません")
                   .arg(QString::number(lo, 'f', 2), QString::number(hi, 'f', 2));
    }
    return text;
}

void TForm1::ShowFitCurve() {
    const bool shown = fitPanel_ && fitPanel_->isVisible();
    const bool transport = shown && fitPanel_->TransportModel();
    ChartOverlayCurve* curve = transport ? conductionFitCurve_ : fitCurve_;
    (transport ? fitCurve_ : conductionFitCurve_)->Clear();
    if (shown)
        curve->SetPoints(fitPanel_->CurveX(), fitPanel_->CurveY());
    else
        curve->Clear();
    ShowFitResistivityCurve(transport && fitPanel_->JointFit());
}

void TForm1::ShowFitResistivityCurve(bool shown) {
    if (!shown) {
        if (conductionRhoCurve_)
            conductionRhoCurve_->Clear();
        return;
    }
    if (!conductionRhoCurve_) {
        conductionRhoCurve_ = new ChartOverlayCurve(conduction_->ResistivityChart(), Qt::black);
        conductionRhoCurve_->SetLegendText(tr("フィットのモデル曲線 (ρ)"));
    }
    QVector<double> x, y;
    fitPanel_->ResistivityCurve(x, y);
    conductionRhoCurve_->SetPoints(x, y);
}

void TForm1::CoverFitCurve() {
    const bool transport = fitPanel_ && fitPanel_->TransportModel();
    ChartWidget* chart = transport ? conduction_->ResistivityChart() : ui->Chart1;
    double x0, x1, y0, y1;
    if (!(transport ? conductionFitCurve_ : fitCurve_)->Bounds(x0, x1, y0, y1))
        return;
    ChartAxis& bottom = chart->BottomAxis();
    ChartAxis& left = chart->LeftAxis();
    if (!transport && !worker && measured_->IsEmpty()) {
        // Nothing else is drawn: the axes show the curve.
        bottom.SetMinMax(x0, x1);
        left.SetMinMax(y0 / 2, y1 * 2);
    } else {
        if (x0 < bottom.Minimum() || x1 > bottom.Maximum())
            bottom.SetMinMax(std::min(x0, bottom.Minimum()), std::max(x1, bottom.Maximum()));
        if (y0 < left.Minimum() || y1 > left.Maximum())
            left.SetMinMax(std::min(y0, left.Minimum()), std::max(y1, left.Maximum()));
    }
    chart->RequestReplot();
}

void TForm1::PickFitRange() {
    if (fitPanel_ && fitPanel_->TransportModel()) {
        ui->PageControl1->setCurrentWidget(ui->TabSheet9);
        conduction_->ShowChart(0);
        conductionDrag_->BeginPick();
    } else {
        ui->PageControl1->setCurrentWidget(ui->TabSheet1);
        chart1Drag_->BeginPick();
    }
    SetStatusText(tr("グラフの上でフィットの温度範囲をドラッグしてください (Esc で取り消し)"));
    activateWindow();
}
