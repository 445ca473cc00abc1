// SPDX-License-Identifier: GPL-3.0-or-later
// A chart drawn larger on screen (a projector).
#include "platform/chart_impl.h"

#include "platform/chart_graph.h"

#include <algorithm>
#include <cmath>

using namespace chart_internal;

// Enlarges a chart's fonts, pens, tick lengths and legend icons by one factor. SetDisplayScale
// records the wanted scale, while ApplyDisplayLook records the one in effect, so another look can
// be applied for a while and undone without losing the wanted one. Pens and lengths are computed
// from sizes saved before the first change, so repeated changes do not build up.
void ChartWidget::SetDisplayScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0 || scale == d->displayScale)
        return;
    d->displayScale = scale;
    ApplyDisplayLook(scale);
}

double ChartWidget::DisplayScale() const {
    return d->displayScale;
}

void ChartWidget::ApplyDisplayLook(double scale) const {
    if (scale == d->appliedScale)
        return;
    QCustomPlot* plot = d->plot;
    // Filled once, while the axes still have their normal look: scale 2 followed by 3 makes a 5
    // pixel tick 15 pixels long, not 30.
    if (d->normalAxes.empty()) {
        for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->xAxis2, plot->yAxis2})
            d->normalAxes.push_back({axis, axis->basePen(), axis->tickPen(), axis->subTickPen(),
                                     axis->tickLengthIn(), axis->tickLengthOut(),
                                     axis->subTickLengthIn(), axis->subTickLengthOut()});
        d->normalIconSize = plot->legend->iconSize();
    }
    d->appliedScale = scale;
    // Widths under 1 count as 1, since a pen of width 0 would stay 0 when multiplied; at scale 2
    // it becomes 2. At scale 1 the pen comes back exactly as saved.
    auto pen = [scale](QPen p) {
        if (scale != 1)
            p.setWidthF(std::max(1.0, p.widthF()) * scale);
        return p;
    };
    auto length = [scale](int pixels) { return int(std::lround(pixels * scale)); };

    const QFont font = ChartFont(scale);
    plot->setFont(font);
    plot->legend->setFont(font);
    plot->legend->setIconSize(
        QSize(length(d->normalIconSize.width()), length(d->normalIconSize.height())));
    if (d->title)
        d->title->setFont(font);
    for (const Impl::AxisLook& look : d->normalAxes) {
        look.axis->setTickLabelFont(font);
        look.axis->setLabelFont(font);
        look.axis->setBasePen(pen(look.basePen));
        look.axis->setTickPen(pen(look.tickPen));
        look.axis->setSubTickPen(pen(look.subTickPen));
        look.axis->setTickLength(length(look.tickIn), length(look.tickOut));
        look.axis->setSubTickLength(length(look.subTickIn), length(look.subTickOut));
    }
    d->readout->setFont(font);
    // Read by the curves when they draw their lines.
    plot->setProperty(kPenScaleProperty, scale);
    d->plot->replot(QCustomPlot::rpQueuedReplot);
}
