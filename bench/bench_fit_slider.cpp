// SPDX-License-Identifier: GPL-3.0-or-later
// A slider move on the fit panel, offscreen: the panel computes its
// 200-point model curve with the exact solver and the carrier chart redraws
// it over 40 measured points at once. One iteration is one move, from the
// slider's new value to the chart's finished replot; it must stay under a
// frame (16 ms). The donor density and the donor level are moved in turn, in
// freeze-out and saturation alike (15 K to 400 K).
//
//   build/bin/bench_fit_slider
#include "auxwindows/fit_panel.h"
#include "platform/chart_overlay.h"
#include "platform/chart_widget.h"

#include <QSlider>
#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_SliderMoveRedraw(benchmark::State& state) {
    duva::RunParameters run;
    run.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    run.doping = {45 * duva::kMilli, 1e15, 45 * duva::kMilli, 1e13};

    ChartWidget chart;
    chart.resize(393, 393);
    chart.LeftAxis().SetLogarithmic(true);
    chart.LeftAxis().SetMinMax(1e8, 1e17);
    chart.BottomAxis().SetMinMax(0, 70);
    ChartSeries& points = chart.AddSeries(Qt::black);
    duva::MeasuredSeries measured;
    for (int i = 0; i < 40; ++i) {
        const double t = 1 / (1 / 400.0 + (1 / 15.0 - 1 / 400.0) * i / 39);
        const double n = std::exp(duva::ModelLogDensity(duva::MeasuredQuantity::Electrons, run, t));
        measured.points.push_back({t, n, 0});
        points.AddXY(1000 / t, n);
    }
    auto* curve = new ChartOverlayCurve(&chart, Qt::blue);
    chart.show();

    FitPanel panel;
    panel.SetStart(run);
    panel.SetMeasured(measured, false);
    QObject::connect(&panel, &FitPanel::curveChanged,
                     [&] { curve->SetPoints(panel.CurveX(), panel.CurveY()); });
    QSlider* density = panel.ValueSlider(duva::FitParameter::DonorDensity);
    QSlider* level = panel.ValueSlider(duva::FitParameter::DonorLevel);
    long moves = 0;
    for (auto _ : state) {
        ++moves;
        QSlider* slider = moves % 2 ? density : level;
        slider->setValue(slider->value() + (moves % 4 < 2 ? 5 : -5));
        chart.Plot()->replot(QCustomPlot::rpImmediateRefresh);
    }
    state.counters["curve_points"] = curve->Count();
}
BENCHMARK(BM_SliderMoveRedraw)->Unit(benchmark::kMillisecond);

} // namespace
