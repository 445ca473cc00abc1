// SPDX-License-Identifier: GPL-3.0-or-later
// Shaded x ranges behind a chart's curves.
#include "platform/chart_impl.h"

#include <algorithm>

using namespace chart_internal;

void ChartWidget::SetShadedRanges(const QVector<QPair<double, double>>& ranges,
                                  const QColor& color) {
    for (QCPItemRect* rect : d->shading)
        d->plot->removeItem(rect);
    d->shading.clear();
    for (const auto& [from, to] : ranges) {
        auto* rect = new QCPItemRect(d->plot);
        rect->setLayer(QStringLiteral("grid"));
        rect->setClipToAxisRect(true);
        for (QCPItemPosition* corner : {rect->topLeft, rect->bottomRight}) {
            corner->setTypeX(QCPItemPosition::ptPlotCoords);
            corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
        }
        rect->topLeft->setCoords(std::min(from, to), 0);
        rect->bottomRight->setCoords(std::max(from, to), 1);
        rect->setPen(Qt::NoPen);
        rect->setBrush(color);
        d->shading.append(rect);
    }
    RequestReplot();
}

int ChartWidget::ShadedRangeCount() const {
    return static_cast<int>(d->shading.size());
}
