// SPDX-License-Identifier: GPL-3.0-or-later
// The three result charts: set-up of titles, axes and series, the two check
// boxes that show or hide the electron and hole curves, and the title of the
// carrier chart by doping type.
//
// Series by chart and index: Chart1 0 = Series1 n(T) red, Chart1 1 = Series4
// p(T) green, Chart2 0 = Series2 Fermi level red, Chart3 0 = Series3 Eg(T)
// red. Every point is x = 1000/T (T in K), y = the value at T.
#include "mainwindow/form1.h"

#include "mainwindow/chart_scale_menu.h"
#include "mainwindow/chart_titles.h"
#include "platform/chart_widget.h"
#include "ui_form1.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct ChartDesign {
    const char* title;
    const char* leftTitle;
    bool logarithmic;
    const char* labelFormat;
    double increment; // 0: automatic
    double leftMinimum;
    double leftMaximum;
};

void SetupChart(ChartWidget* chart, const ChartDesign& design) {
    chart->SetTitle(QCoreApplication::translate("Charts", design.title));
    ChartAxis& bottom = chart->BottomAxis();
    bottom.SetTitle(QStringLiteral("1000/T (K)"));
    bottom.SetMinMax(0, 25);
    ChartAxis& left = chart->LeftAxis();
    left.SetLogarithmic(design.logarithmic);
    left.SetLabelFormat(QString::fromUtf8(design.labelFormat));
    left.SetIncrement(design.increment);
    left.SetTitle(QCoreApplication::translate("Charts", design.leftTitle));
    left.SetMinMax(design.leftMinimum, design.leftMaximum);
    // Fonts, colours and the hidden legend come with ChartWidget.
    chart->RequestReplot();
}

} // namespace

void TForm1::SetupCharts() {
    SetupChart(ui->Chart1, {QT_TRANSLATE_NOOP("Charts", "半導体の温度依存性"),
                            "n(T) & p(T) (cm^-3)", true, "0.e+0", 0, 1, 200});
    SetupChart(ui->Chart2,
               {QT_TRANSLATE_NOOP("Charts", "フェルミ準位の温度依存性"),
                QT_TRANSLATE_NOOP("Charts", "フェルミ準位（eV）"), false, "#0.0", 0.1, 0, 815});
    SetupChart(ui->Chart3,
               {QT_TRANSLATE_NOOP("Charts", "バンドギャップの温度依存性"),
                QT_TRANSLATE_NOOP("Charts", "バンドギャップ（eV)"), false, "0.0", 0.1, 0, 2});

    ui->Chart1->AddSeries(Qt::red);   // Series1, electron density
    ui->Chart1->AddSeries(Qt::green); // Series4, hole density
    ui->Chart2->AddSeries(Qt::red);   // Series2, Fermi level
    ui->Chart3->AddSeries(Qt::red);   // Series3, band gap

    // The legend names the curves where the chart shows more than one; the
    // carrier chart has its own key beside it, and lists them in figures.
    ui->Chart1->Series(0).SetLegendText(tr("n(T) 電子濃度"));
    ui->Chart1->Series(1).SetLegendText(tr("p(T) 正孔濃度"));
    ui->Chart2->Series(0).SetLegendText(tr("EF フェルミ準位"));
    ui->Chart3->Series(0).SetLegendText(tr("Eg(T) バンドギャップ"));
    ui->Chart1->SetCurveKeyOnScreen(false);

    // The hover readout's names and units.
    ui->Chart1->Series(0).SetReadout(tr("電子濃度"), ReadoutFormat::Density);
    ui->Chart1->Series(1).SetReadout(tr("正孔濃度"), ReadoutFormat::Density);
    ui->Chart2->Series(0).SetReadout(tr("フェルミ準位"), ReadoutFormat::ElectronVolts);
    ui->Chart3->Series(0).SetReadout(tr("バンドギャップ"), ReadoutFormat::ElectronVolts);
    // Only the carrier chart animates its mouse zoom.
    ui->Chart1->SetAnimatedZoom(true);
}

void TForm1::ElectronCurveToggled() {
    ui->Chart1->Series(0).SetActive(ui->CheckBox3->isChecked());
    ApplyCarrierChartTitles();
}

void TForm1::HoleCurveToggled() {
    ui->Chart1->Series(1).SetActive(ui->CheckBox4->isChecked());
    ApplyCarrierChartTitles();
}

void TForm1::ApplyCarrierChartTitles() {
    const DopingType type =
        DopingTypeOf(runParameters.doping.donorDensity, runParameters.doping.acceptorDensity);
    const CarrierChartTexts texts =
        CarrierChartTextsFor(ui->CheckBox3->isChecked(), ui->CheckBox4->isChecked(), type);
    ui->Chart1->LeftAxis().SetTitle(texts.leftAxisTitle);
    ui->Chart1->SetTitle(texts.title);
    ui->Chart1->RequestReplot();
}

void TForm1::SetCarrierChartTitleByDoping(const duva::DopingParameters& doping) {
    const DopingType type = DopingTypeOf(doping.donorDensity, doping.acceptorDensity);
    ui->Chart1->SetTitle(CarrierChartTextsFor(true, true, type).title);
    ui->Chart1->RequestReplot();
}

void TForm1::SetCarrierChartTitleByDoping() {
    SetCarrierChartTitleByDoping(runParameters.doping);
}

QString TForm1::CarrierFigureAxisTitle() const {
    // Series of Chart1 by index: n, p, then ni, Nd+, Na- once switched on.
    static const char* const kSymbols[] = {"n(T)", "p(T)", "ni(T)", "Nd+(T)", "Na-(T)"};
    ChartWidget* chart = ui->Chart1;
    QStringList drawn;
    bool aids = false;
    for (int i = 0; i < chart->SeriesCount() && i < int(std::size(kSymbols)); ++i) {
        ChartSeries& s = chart->Series(i);
        if (s.Active() && s.Count() > 0) {
            drawn << QString::fromUtf8(kSymbols[i]);
            aids = aids || i >= 2;
        }
    }
    if (!aids)
        return {};
    const QString last = drawn.takeLast();
    return (drawn.isEmpty() ? last
                            : drawn.join(QStringLiteral(", ")) + QStringLiteral(" & ") + last) +
           QStringLiteral(" (cm^-3)");
}

void TForm1::ZoomInChosen() {
    chartScale_->Larger();
}

void TForm1::ZoomOutChosen() {
    chartScale_->Smaller();
}

void TForm1::ZoomResetChosen() {
    chartScale_->Reset();
}

double TForm1::ChartScale() const {
    return chartScale_->Scale();
}
