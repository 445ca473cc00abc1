// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/conduction_page.h"

#include "model/curve_columns.h"
#include "model/transport_fit.h"
#include "platform/chart_measured.h"
#include "platform/chart_widget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The decade at or below / at or above a positive value.
double DecadeBelow(double v) {
    return std::pow(10.0, std::floor(std::log10(v)));
}
double DecadeAbove(double v) {
    return std::pow(10.0, std::ceil(std::log10(v)));
}

void Widen(double value, double& low, double& high) {
    if (!(value > 0) || !std::isfinite(value))
        return;
    if (low == 0 || value < low)
        low = value;
    if (value > high)
        high = value;
}

void SetupResistivityChart(ChartWidget* chart) {
    chart->SetTitle(
        QCoreApplication::translate("ConductionPage", "抵抗率とホール係数の温度依存性"));
    chart->BottomAxis().SetTitle(QStringLiteral("1000/T (K)"));
    chart->BottomAxis().SetMinMax(0, 25);
    ChartAxis& left = chart->LeftAxis();
    left.SetLogarithmic(true);
    left.SetLabelFormat(QStringLiteral("0.e+0"));
    left.SetTitle(QStringLiteral("ρ (Ω cm), |R_H| (cm^3/C)"));
    left.SetMinMax(1e-3, 1e3);
    const struct {
        QColor color;
        Qt::PenStyle style;
        const char* legend;
        const char* readout;
    } lines[] = {
        {Qt::black, Qt::SolidLine, QT_TRANSLATE_NOOP("ConductionPage", "ρ 抵抗率"),
         QT_TRANSLATE_NOOP("ConductionPage", "抵抗率 (Ω cm)")},
        {Qt::red, Qt::SolidLine, QT_TRANSLATE_NOOP("ConductionPage", "|R_H|  R_H > 0 (正孔が優勢)"),
         QT_TRANSLATE_NOOP("ConductionPage", "ホール係数 R_H > 0 (cm^3/C)")},
        {Qt::blue, Qt::DashLine, QT_TRANSLATE_NOOP("ConductionPage", "|R_H|  R_H < 0 (電子が優勢)"),
         QT_TRANSLATE_NOOP("ConductionPage", "ホール係数 R_H < 0 (cm^3/C)")},
    };
    for (const auto& l : lines) {
        ChartSeries& s = chart->AddSeries(l.color);
        s.SetStyle(l.style);
        s.SetLegendText(QCoreApplication::translate("ConductionPage", l.legend));
        s.SetReadout(QCoreApplication::translate("ConductionPage", l.readout),
                     ReadoutFormat::Plain);
    }
    chart->RequestReplot();
}

void SetupMobilityChart(ChartWidget* chart) {
    chart->SetTitle(QCoreApplication::translate("ConductionPage", "移動度の温度依存性"));
    ChartAxis& bottom = chart->BottomAxis();
    bottom.SetLogarithmic(true);
    bottom.SetLabelFormat(QStringLiteral("0.e+0"));
    bottom.SetTitle(QStringLiteral("T (K)"));
    bottom.SetMinMax(10, 1000);
    ChartAxis& left = chart->LeftAxis();
    left.SetLogarithmic(true);
    left.SetLabelFormat(QStringLiteral("0.e+0"));
    left.SetTitle(QStringLiteral("μ (cm^2/(V s))"));
    left.SetMinMax(10, 1e5);
    ChartSeries& n = chart->AddSeries(Qt::red);
    n.SetLegendText(QCoreApplication::translate("ConductionPage", "μn 電子の移動度"));
    n.SetReadout(QCoreApplication::translate("ConductionPage", "電子の移動度 (cm^2/(V s))"),
                 ReadoutFormat::Plain);
    ChartSeries& p = chart->AddSeries(Qt::green);
    p.SetLegendText(QCoreApplication::translate("ConductionPage", "μp 正孔の移動度"));
    p.SetReadout(QCoreApplication::translate("ConductionPage", "正孔の移動度 (cm^2/(V s))"),
                 ReadoutFormat::Plain);
    chart->RequestReplot();
}

void SetupHallLinearChart(ChartWidget* chart) {
    chart->SetTitle(
        QCoreApplication::translate("ConductionPage", "ホール係数の温度依存性 (線形軸)"));
    ChartAxis& bottom = chart->BottomAxis();
    bottom.SetTitle(QStringLiteral("T (K)"));
    bottom.SetMinMax(0, 1000);
    ChartAxis& left = chart->LeftAxis();
    left.SetTitle(QStringLiteral("R_H (cm^3/C)"));
    // Steps of a linear axis: 2.5·10^6 beside 3·10^6, never two labels "3·10^6".
    left.SetLabelFormat(QStringLiteral("0.######"));
    left.SetMinMax(-1, 1);
    ChartSeries& hall = chart->AddSeries(QColor(128, 0, 128));
    hall.SetLegendText(QCoreApplication::translate("ConductionPage", "R_H ホール係数"));
    hall.SetReadout(QCoreApplication::translate("ConductionPage", "ホール係数 R_H (cm^3/C)"),
                    ReadoutFormat::Plain);
    ChartSeries& zero = chart->AddSeries(Qt::gray);
    zero.SetStyle(Qt::DashLine);
    chart->RequestReplot();
}

} // namespace

ConductionPage::ConductionPage(QWidget* page) : QObject(page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    choice_ = new QComboBox(page);
    choice_->setObjectName(QStringLiteral("ConductionChoice"));
    choice_->addItem(tr("抵抗率 ρ と |R_H| − 1000/T"));
    choice_->addItem(tr("移動度 μn, μp − T"));
    choice_->addItem(tr("ホール係数 R_H − T (線形軸)"));
    layout->addWidget(choice_, 0, Qt::AlignLeft);
    reversalLabel_ = new QLabel(page);
    reversalLabel_->setObjectName(QStringLiteral("ConductionReversal"));
    layout->addWidget(reversalLabel_, 0, Qt::AlignLeft);
    auto* stack = new QStackedWidget(page);
    resistivity_ = new ChartWidget(stack);
    resistivity_->setObjectName(QStringLiteral("Chart4"));
    mobility_ = new ChartWidget(stack);
    mobility_->setObjectName(QStringLiteral("Chart5"));
    hallLinear_ = new ChartWidget(stack);
    hallLinear_->setObjectName(QStringLiteral("Chart6"));
    stack->addWidget(resistivity_);
    stack->addWidget(mobility_);
    stack->addWidget(hallLinear_);
    layout->addWidget(stack, 1);
    SetupResistivityChart(resistivity_);
    SetupMobilityChart(mobility_);
    SetupHallLinearChart(hallLinear_);
    connect(choice_, &QComboBox::currentIndexChanged, stack, &QStackedWidget::setCurrentIndex);
}

ChartWidget* ConductionPage::ShownChart() const {
    switch (choice_->currentIndex()) {
    case 1:
        return mobility_;
    case 2:
        return hallLinear_;
    default:
        return resistivity_;
    }
}

void ConductionPage::ShowChart(int index) {
    choice_->setCurrentIndex(index);
}

void ConductionPage::StartRun(const duva::RunParameters& run,
                              const duva::TransportParameters* transport) {
    for (ChartWidget* chart : {resistivity_, mobility_, hallLinear_}) {
        for (int i = 0; i < chart->SeriesCount(); ++i)
            chart->Series(i).Clear();
    }
    drawing_ = transport != nullptr;
    lastTemperature_ = lastHall_ = hallLow_ = hallHigh_ = 0;
    reversal_.reset();
    run_ = run;
    if (transport)
        transport_ = *transport;
    resistivityLow_ = resistivityHigh_ = mobilityLow_ = mobilityHigh_ = 0;
    const double tLow = run.sweep.startTemperature, tHigh = run.sweep.endTemperature;
    resistivity_->BottomAxis().SetMinMax(1000.0 / tHigh, 1000.0 / tLow);
    mobility_->BottomAxis().SetMinMax(tLow, tHigh);
    hallLinear_->BottomAxis().SetMinMax(std::min(tLow, tHigh), std::max(tLow, tHigh));
    if (drawing_)
        hallLinear_->Series(1).AddPoints({std::min(tLow, tHigh), std::max(tLow, tHigh)}, {0, 0});
    ShowReversal();
    for (ChartWidget* chart : {resistivity_, mobility_, hallLinear_})
        chart->RequestReplot();
}

void ConductionPage::ShowReversal() {
    if (!drawing_)
        reversalLabel_->clear();
    else if (reversal_)
        reversalLabel_->setText(
            tr("モデルのホール係数の符号反転 (R_H = 0): %1 K").arg(*reversal_, 0, 'f', 1));
    else
        reversalLabel_->setText(tr("モデルのホール係数は符号を変えていません"));
}

void ConductionPage::AddPoints(std::span<const duva::PointResult> points) {
    if (!drawing_ || points.empty())
        return;
    QVector<double> x, t, rho, positive, xPositive, negative, xNegative, muN, muP, hall;
    for (const duva::PointResult& p : points) {
        const duva::TransportPoint r = duva::EvaluatePointTransport(p, run_, transport_);
        const double rh = r.hallCoefficient;
        if (std::isfinite(rh)) {
            // The first change of sign: the exact model's root between the
            // two points, or the straight line between them.
            if (!reversal_ && lastHall_ != 0 && rh != 0 && (rh > 0) != (lastHall_ > 0)) {
                const double low = std::min(lastTemperature_, p.temperature);
                const double high = std::max(lastTemperature_, p.temperature);
                reversal_ = duva::ModelHallReversal(run_, transport_, low, high);
                if (!reversal_)
                    reversal_ = lastTemperature_ +
                                (p.temperature - lastTemperature_) * lastHall_ / (lastHall_ - rh);
            }
            lastTemperature_ = p.temperature;
            lastHall_ = rh;
            hallLow_ = std::min(hallLow_, rh);
            hallHigh_ = std::max(hallHigh_, rh);
        }
        hall.push_back(rh);
        x.push_back(1000.0 / p.temperature);
        t.push_back(p.temperature);
        rho.push_back(r.resistivity);
        muN.push_back(r.electronMobility);
        muP.push_back(r.holeMobility);
        if (r.hallCoefficient > 0) {
            xPositive.push_back(x.back());
            positive.push_back(r.hallCoefficient);
        } else if (r.hallCoefficient < 0) {
            xNegative.push_back(x.back());
            negative.push_back(-r.hallCoefficient);
        }
        for (double v : {r.resistivity, std::fabs(r.hallCoefficient)})
            Widen(v, resistivityLow_, resistivityHigh_);
        for (double v : {r.electronMobility, r.holeMobility})
            Widen(v, mobilityLow_, mobilityHigh_);
    }
    resistivity_->Series(0).AddPoints(x, rho);
    resistivity_->Series(1).AddPoints(xPositive, positive);
    resistivity_->Series(2).AddPoints(xNegative, negative);
    mobility_->Series(0).AddPoints(t, muN);
    mobility_->Series(1).AddPoints(t, muP);
    hallLinear_->Series(0).AddPoints(t, hall);
    ShowReversal();
    FitAxes();
}

void ConductionPage::FitAxes() {
    if (resistivityHigh_ > 0)
        resistivity_->LeftAxis().SetMinMax(DecadeBelow(resistivityLow_),
                                           DecadeAbove(resistivityHigh_));
    if (mobilityHigh_ > 0)
        mobility_->LeftAxis().SetMinMax(DecadeBelow(mobilityLow_), DecadeAbove(mobilityHigh_));
    if (hallHigh_ > hallLow_) {
        const double pad = 0.05 * (hallHigh_ - hallLow_);
        hallLinear_->LeftAxis().SetMinMax(hallLow_ - pad, hallHigh_ + pad);
    }
    // Measured points stay in view.
    CoverMeasuredMarks(*resistivity_, false);
    CoverMeasuredMarks(*hallLinear_, false);
    for (ChartWidget* chart : {resistivity_, mobility_, hallLinear_})
        chart->RequestReplot();
}
