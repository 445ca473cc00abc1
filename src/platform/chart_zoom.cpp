// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming and panning a chart: the ranges shown, animated or at once.
#include "platform/chart_impl.h"

#include <cmath>

using namespace chart_internal;

void ChartWidget::SetAnimatedZoom(bool on) {
    d->animatedZoom = on;
}

bool ChartWidget::AnimatedZoom() const {
    return d->animatedZoom;
}

void ChartWidget::StopZoomAnimation() {
    if (d->animation->state() != QAbstractAnimation::Stopped) {
        d->animation->disconnect(this);
        d->animation->stop();
    }
}

// After any change of the shown ranges: a fixed tick spacing is checked
// against the new span, and the readout no longer matches.
void ChartWidget::AfterViewChange() {
    d->left->ApplyTicker();
    d->bottom->ApplyTicker();
    d->readout->Clear();
    RequestReplot();
}

void ChartWidget::ShowRanges(double x0, double x1, double y0, double y1, bool animate) {
    StopZoomAnimation();
    QCPAxis* xAxis = d->plot->xAxis;
    QCPAxis* yAxis = d->plot->yAxis;
    const bool xLog = xAxis->scaleType() == QCPAxis::stLogarithmic;
    const bool yLog = yAxis->scaleType() == QCPAxis::stLogarithmic;
    auto valid = [](double lo, double hi, bool log) {
        return log ? QCPRange::validRange(lo, hi) && lo > 0 && hi / lo < kLogSpanLimit &&
                         hi - lo > kMinSpan && hi < kLinearLimit
                   : QCPRange::validRange(lo, hi) && hi - lo > kMinSpan &&
                         std::abs(lo) < kLinearLimit && std::abs(hi) < kLinearLimit;
    };
    // A range the axis cannot show is not taken (deep zooms stop there).
    if (!valid(x0, x1, xLog) || !valid(y0, y1, yLog))
        return;
    if (!animate) {
        xAxis->setRange(x0, x1);
        yAxis->setRange(y0, y1);
        AfterViewChange();
        return;
    }
    const QCPRange fromX = xAxis->range();
    const QCPRange fromY = yAxis->range();
    auto mix = [](double a, double b, double t, bool log) {
        return log ? std::exp(std::log(a) + (std::log(b) - std::log(a)) * t) : a + (b - a) * t;
    };
    connect(d->animation, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& v) {
        const double t = v.toDouble();
        xAxis->setRange(mix(fromX.lower, x0, t, xLog), mix(fromX.upper, x1, t, xLog));
        yAxis->setRange(mix(fromY.lower, y0, t, yLog), mix(fromY.upper, y1, t, yLog));
        RequestReplot();
    });
    connect(d->animation, &QVariantAnimation::finished, this, [=, this] {
        d->animation->disconnect(this);
        xAxis->setRange(x0, x1);
        yAxis->setRange(y0, y1);
        AfterViewChange();
    });
    d->readout->Clear();
    d->animation->start();
}

void ChartWidget::ZoomToPixels(QPoint from, QPoint to) {
    const QRect area = d->plot->axisRect()->rect();
    const QRect r = QRect(from, to).normalized().intersected(area);
    if (r.width() < kClickSlop || r.height() < kClickSlop)
        return;
    QCPAxis* xAxis = d->plot->xAxis;
    QCPAxis* yAxis = d->plot->yAxis;
    ShowRanges(xAxis->pixelToCoord(r.left()), xAxis->pixelToCoord(r.right()),
               yAxis->pixelToCoord(r.bottom()), yAxis->pixelToCoord(r.top()), d->animatedZoom);
}

void ChartWidget::PanByPixels(QPoint delta) {
    QCPAxis* xAxis = d->plot->xAxis;
    QCPAxis* yAxis = d->plot->yAxis;
    // Through the pixel mapping, so a logarithmic axis moves by a factor.
    auto moved = [](QCPAxis* axis, double px) {
        const QCPRange r = axis->range();
        return QCPRange(axis->pixelToCoord(axis->coordToPixel(r.lower) - px),
                        axis->pixelToCoord(axis->coordToPixel(r.upper) - px));
    };
    const QCPRange x = moved(xAxis, delta.x());
    const QCPRange y = moved(yAxis, delta.y());
    ShowRanges(x.lower, x.upper, y.lower, y.upper, false);
}

void ChartWidget::ZoomAbout(QPoint center, double factor) {
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    QCPAxis* xAxis = d->plot->xAxis;
    QCPAxis* yAxis = d->plot->yAxis;
    auto scaled = [factor](QCPAxis* axis, double px) {
        const QCPRange r = axis->range();
        const double c = axis->pixelToCoord(px);
        if (axis->scaleType() == QCPAxis::stLogarithmic)
            return QCPRange(c * std::pow(r.lower / c, factor), c * std::pow(r.upper / c, factor));
        return QCPRange(c + (r.lower - c) * factor, c + (r.upper - c) * factor);
    };
    const QCPRange x = scaled(xAxis, center.x());
    const QCPRange y = scaled(yAxis, center.y());
    ShowRanges(x.lower, x.upper, y.lower, y.upper, false);
}

void ChartWidget::ResetZoom() {
    StopZoomAnimation();
    d->left->ApplyRange();
    d->bottom->ApplyRange();
    AfterViewChange();
}
