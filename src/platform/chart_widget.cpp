// SPDX-License-Identifier: GPL-3.0-or-later
// The chart itself: its plot, series, axes, title and repaints. The rest of
// what it does is in the chart_*.cpp files named after each concern.
#include "platform/chart_impl.h"

#include "platform/chart_graph.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace chart_internal;

namespace {
constexpr int kZoomAnimationMs = 250;
} // namespace

constexpr int kChartFontPixels = 12;

QFont chart_internal::ChartFont(double scale) {
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
    font.setPixelSize(std::max(1, int(std::lround(kChartFontPixels * scale))));
    return font;
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), d(new Impl) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->plot = new QCustomPlot(this);
    layout->addWidget(d->plot);

    QCustomPlot* plot = d->plot;
    plot->setBackground(Qt::white);
    plot->axisRect()->setBackground(Qt::white);
    plot->setAutoAddPlottableToLegend(false);
    plot->setInteractions(QCP::Interactions());
    const QFont font = ChartFont();
    plot->setFont(font);
    plot->legend->setFont(font);
    d->legend = std::make_unique<ChartLegend>(plot);
    // The legend's entries follow the curves shown, and its place the
    // curves drawn, at every replot.
    connect(plot, &QCustomPlot::beforeReplot, this, [this] { UpdateLegend(false); });
    connect(plot, &QCustomPlot::afterLayout, this, [this] { PlaceLegend(); });
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setTickLabelFont(font);
        axis->setLabelFont(font);
        axis->setTickLabelColor(Qt::black);
        axis->setLabelColor(Qt::black);
    }
    // The top and right axes only close the frame around the plot area.
    for (QCPAxis* axis : {plot->xAxis2, plot->yAxis2}) {
        axis->setVisible(true);
        axis->setTicks(false);
        axis->setTickLabels(false);
    }
    d->left.reset(new ChartAxis(this, plot->yAxis));
    d->bottom.reset(new ChartAxis(this, plot->xAxis));
    d->left->SetLabelFormat(QString());
    d->bottom->SetLabelFormat(QString());

    // Earlier runs are drawn under the latest one.
    plot->addLayer(QStringLiteral("kept"), plot->layer(QStringLiteral("main")),
                   QCustomPlot::limBelow);

    // The mouse is handled here (see the header); the plot's own handling
    // stays off.
    plot->setMouseTracking(true);
    plot->installEventFilter(this);
    d->band = new QRubberBand(QRubberBand::Rectangle, plot);
    d->readout = new ReadoutOverlay(plot);
    d->readout->setFont(font);
    d->animation = new QVariantAnimation(this);
    d->animation->setDuration(kZoomAnimationMs);
    d->animation->setEasingCurve(QEasingCurve::OutCubic);
    d->animation->setStartValue(0.0);
    d->animation->setEndValue(1.0);
}

ChartWidget::~ChartWidget() {
    // The plot outlives this object's own members (it is a child widget).
    disconnect(d->plot, nullptr, this, nullptr);
    delete d;
}

ChartSeries& ChartWidget::AddSeries(const QColor& color) {
    QCPGraph* graph = new LogSafeGraph(d->plot->xAxis, d->plot->yAxis);
    graph->setData(NewSeriesData());
    graph->setPen(QPen(color));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAdaptiveSampling(true);
    d->series.emplace_back(new ChartSeries(this, graph, int(d->series.size())));
    return *d->series.back();
}

int ChartWidget::SeriesCount() const {
    return int(d->series.size());
}

ChartSeries& ChartWidget::Series(int index) {
    return *d->series.at(size_t(index));
}

void ChartWidget::SetTitle(const QString& text) {
    d->titleText = text;
    QCPLayoutGrid* layout = d->plot->plotLayout();
    if (text.isEmpty()) {
        if (d->title) {
            layout->remove(d->title);
            layout->simplify();
            d->title = nullptr;
        }
    } else if (d->title) {
        d->title->setText(text);
    } else {
        layout->insertRow(0);
        d->title = new QCPTextElement(d->plot, text, ChartFont(d->displayScale));
        d->title->setTextColor(Qt::black);
        layout->addElement(0, 0, d->title);
    }
    RequestReplot();
}

QString ChartWidget::Title() const {
    return d->titleText;
}

ChartAxis& ChartWidget::LeftAxis() {
    return *d->left;
}

ChartAxis& ChartWidget::BottomAxis() {
    return *d->bottom;
}

void ChartWidget::RequestReplot() {
    // A chart on a page that is not in front waits until it is shown: with
    // a million points a replot nobody sees would hold up the window.
    if (!isVisible() && window()->isVisible()) {
        d->replotOnShow = true;
        return;
    }
    d->plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (d->replotOnShow) {
        d->replotOnShow = false;
        d->plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

QCustomPlot* ChartWidget::Plot() const {
    return d->plot;
}
