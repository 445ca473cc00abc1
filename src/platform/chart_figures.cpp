// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a chart: images, SVG, PDF and printing, drawn at the normal size
// with the figure's legend and left-axis title.
#include "platform/chart_impl.h"

#include "platform/chart_graph.h"
#include "platform/svg_fonts.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

using namespace chart_internal;

// While a figure is drawn: the figure's legend and left-axis title; the
// screen's come back afterwards.
class ChartWidget::FigureScope {
  public:
    explicit FigureScope(const ChartWidget* chart) : chart_(chart) {
        // Figures are drawn at the normal size whatever the screen's scale.
        chart_->ApplyDisplayLook(1);
        QCPAxis* left = chart_->d->plot->yAxis;
        // Saved before the figure's title can replace it; an empty figure title leaves the
        // screen's in place.
        screenTitle_ = left->label();
        if (!chart_->d->figureLeftTitle.isEmpty())
            left->setLabel(chart_->d->figureLeftTitle);
        chart_->UpdateLegend(true);
    }
    // Runs on every way out of the scope, so all drawing of the figure must be done while the
    // object lives.
    ~FigureScope() {
        chart_->d->plot->yAxis->setLabel(screenTitle_);
        chart_->UpdateLegend(false);
        // displayScale still holds the screen's scale, because the constructor changed only the
        // look in effect.
        chart_->ApplyDisplayLook(chart_->d->displayScale);
        const_cast<ChartWidget*>(chart_)->RequestReplot();
    }
    FigureScope(const FigureScope&) = delete;
    FigureScope& operator=(const FigureScope&) = delete;

  private:
    const ChartWidget* chart_;
    QString screenTitle_;
};

QImage ChartWidget::ToImage(double scale) const {
    FigureScope figure(this);
    // The returned image is complete before the scope ends and the screen's look comes back.
    return d->plot->toPixmap(d->plot->width(), d->plot->height(), scale).toImage();
}

QByteArray ChartWidget::ToPng(double scale) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ToImage(scale).save(&buffer, "PNG");
    return bytes;
}

namespace {
// Fits the plot into the page with its proportions kept, and centres it. A 400 x 300 plot on a
// 1000 x 600 page gets s = min(2.5, 2) = 2, so it covers 800 x 600 with 100 left free on either
// side.
void PaintPlot(QCustomPlot* plot, QCPPainter& painter, QRect page) {
    const int w = plot->width();
    const int h = plot->height();
    if (w <= 0 || h <= 0 || page.isEmpty())
        return;
    painter.setModes(QCPPainter::pmVectorized | QCPPainter::pmNoCaching);
    const double s = std::min(double(page.width()) / w, double(page.height()) / h);
    const QSize fitted(int(w * s), int(h * s));
    painter.setViewport(QRect(page.topLeft() + QPoint((page.width() - fitted.width()) / 2,
                                                      (page.height() - fitted.height()) / 2),
                              fitted));
    // The window is in plot pixels, so the plot keeps its own layout and the painter does the
    // scaling.
    painter.setWindow(0, 0, w, h);
    plot->toPainter(&painter, w, h);
}
} // namespace

QByteArray ChartWidget::ToSvg() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = d->plot->size();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(d->titleText);
    QCPPainter painter;
    // The figure's look is taken on only once painting has begun, and is given up after
    // painter.end().
    if (painter.begin(&generator)) {
        FigureScope figure(this);
        // A static switch seen by every LogSafeGraph, so it is turned off again straight after
        // painting.
        LogSafeGraph::clipToAxes = true;
        PaintPlot(d->plot, painter, QRect(QPoint(0, 0), size));
        LogSafeGraph::clipToAxes = false;
        painter.end();
    }
    buffer.close();
    return SvgWithFontFallbacks(bytes);
}

QByteArray ChartWidget::ToPdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(d->titleText);
        writer.setCreator(QStringLiteral("duvadovudiva"));
        // At 72 dots per inch a device unit is one point. With the page as many points wide as the
        // plot has pixels, and no margins, PaintPlot's scale comes out as 1.
        writer.setResolution(72);
        writer.setPageSize(
            QPageSize(QSizeF(d->plot->size()), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PaintOn(&writer);
    }
    return bytes;
}

// False when painting cannot begin on the device, in which case the chart's look is never touched,
// or when it cannot be ended properly.
bool ChartWidget::PaintOn(QPaintDevice* device) const {
    QCPPainter painter;
    if (!painter.begin(device))
        return false;
    FigureScope figure(this);
    PaintPlot(d->plot, painter, painter.viewport());
    return painter.end();
}

void ChartWidget::SetFigureLeftTitle(const QString& title) {
    // No replot is needed: the title is read when the next figure is drawn.
    d->figureLeftTitle = title;
}
