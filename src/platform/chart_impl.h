// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a ChartWidget, shared by the files that implement it
// (chart_widget.cpp and the chart_*.cpp files by concern). Used inside the
// chart only.
#pragma once

#include "platform/chart_legend.h"
#include "platform/chart_measured.h"
#include "platform/chart_readout.h"
#include "platform/chart_widget.h"

#include <qcustomplot.h>

#include <QRubberBand>
#include <QVariantAnimation>

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace chart_internal {

constexpr double kLinearLimit = 1e249;  // the plot library refuses |ends| >= 1e250
constexpr double kLogSpanLimit = 1e300; // upper / lower must stay finite
constexpr double kMinSpan = 1e-270;     // the library refuses spans under 1e-280

// The chart's font at a display scale.
QFont ChartFont(double scale = 1);

} // namespace chart_internal

struct ChartWidget::Impl {
    QCustomPlot* plot = nullptr;
    QCPTextElement* title = nullptr;
    QString titleText;
    std::vector<std::unique_ptr<ChartSeries>> series;
    std::unique_ptr<ChartAxis> left;
    std::unique_ptr<ChartAxis> bottom;

    // The mouse.
    bool animatedZoom = false;
    QVariantAnimation* animation = nullptr;
    Qt::MouseButton dragButton = Qt::NoButton;
    QPoint pressPos;
    bool dragging = false;
    QRubberBand* band = nullptr;
    QCPRange panStartX, panStartY;
    chart_internal::ReadoutOverlay* readout = nullptr;
    // A replot was asked for while the chart was hidden in a shown window.
    bool replotOnShow = false;

    // Earlier runs, newest first. Each curve is the copy of series
    // `series`, read out under that series' name and the run's.
    struct KeptCurve {
        QCPGraph* graph;
        int series;
        QString readoutName;
        ReadoutFormat format;
    };
    struct KeptRun {
        QString name;
        std::vector<KeptCurve> curves;
        double xMin, xMax, yMin, yMax;
    };
    std::deque<KeptRun> kept;
    QString latestRunName;

    // The legend, and what figures do differently.
    std::unique_ptr<ChartLegend> legend;
    bool curveKeyOnScreen = true;
    QString figureLeftTitle;

    // Measured points, each set made on first use.
    std::array<std::unique_ptr<MeasuredMarks>, ChartWidget::kMeasuredSets> measured;

    // Shaded x ranges behind the curves.
    QList<QCPItemRect*> shading;

    // Size on screen, and the scale the plot is set up for now (1 while a
    // figure is drawn). The axes' own look at scale 1, kept from the first
    // change of scale.
    double displayScale = 1;
    double appliedScale = 1;
    struct AxisLook {
        QCPAxis* axis;
        QPen basePen, tickPen, subTickPen;
        int tickIn, tickOut, subTickIn, subTickOut;
    };
    std::vector<AxisLook> normalAxes;
    QSize normalIconSize;
};
