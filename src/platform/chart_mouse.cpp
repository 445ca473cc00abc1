// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on a chart: a left drag zooms (backwards: shows the whole
// range again), a right drag pans, the wheel zooms about the pointer, a
// left click signals, a drag on the legend moves it, and the pointer at
// rest shows the readout.
#include "platform/chart_impl.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

using namespace chart_internal;

namespace {
constexpr double kWheelStepFactor = 0.85; // per wheel notch, towards the pointer
} // namespace

bool ChartWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != d->plot)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        d->readout->setGeometry(d->plot->rect());
        break;
    case QEvent::Leave:
        d->readout->Clear();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return MousePress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return MouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return MouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        return MouseWheel(static_cast<QWheelEvent*>(event));
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool ChartWidget::MousePress(QMouseEvent* e) {
    if (d->dragButton == Qt::NoButton && e->button() == Qt::LeftButton &&
        d->legend->Press(e->position().toPoint())) {
        // On the legend: a drag moves it.
        d->dragButton = e->button();
        d->pressPos = e->position().toPoint();
        d->dragging = false;
        d->readout->Clear();
        return true;
    }
    if (d->dragButton == Qt::NoButton &&
        (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)) {
        d->dragButton = e->button();
        d->pressPos = e->position().toPoint();
        d->dragging = false;
        d->panStartX = d->plot->xAxis->range();
        d->panStartY = d->plot->yAxis->range();
        d->readout->Clear();
    }
    return true;
}

bool ChartWidget::MouseMove(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (d->dragButton == Qt::NoButton) {
        const bool onLegend = d->legend->Visible() && d->legend->Rect().contains(pos);
        if (onLegend)
            d->plot->setCursor(Qt::OpenHandCursor);
        else
            d->plot->unsetCursor();
        if (onLegend)
            d->readout->Clear();
        else
            UpdateReadout(pos);
        return true;
    }
    if (!d->dragging && (pos - d->pressPos).manhattanLength() >= kClickSlop)
        d->dragging = true;
    if (!d->dragging)
        return true;
    if (d->legend->Dragging()) {
        d->plot->setCursor(Qt::ClosedHandCursor);
        d->legend->DragTo(pos);
        RequestReplot();
    } else if (d->dragButton == Qt::LeftButton) {
        d->band->setGeometry(QRect(d->pressPos, pos).normalized());
        d->band->show();
    } else {
        // Each step pans from where the drag began.
        d->plot->xAxis->setRange(d->panStartX);
        d->plot->yAxis->setRange(d->panStartY);
        PanByPixels(pos - d->pressPos);
    }
    return true;
}

bool ChartWidget::MouseRelease(QMouseEvent* e) {
    if (e->button() != d->dragButton)
        return true;
    const QPoint pos = e->position().toPoint();
    const Qt::MouseButton button = d->dragButton;
    const bool dragged = d->dragging;
    const bool legendDrag = d->legend->Dragging();
    d->dragButton = Qt::NoButton;
    d->dragging = false;
    d->band->hide();
    d->legend->Release();
    if (legendDrag) {
        d->plot->setCursor(Qt::OpenHandCursor);
        if (!dragged && d->plot->rect().contains(pos))
            emit clicked();
        return true;
    }
    if (button == Qt::LeftButton) {
        if (!dragged) {
            if (d->plot->rect().contains(pos))
                emit clicked();
        } else if (pos.x() > d->pressPos.x() && pos.y() > d->pressPos.y()) {
            ZoomToPixels(d->pressPos, pos);
        } else if (pos.x() < d->pressPos.x()) {
            ResetZoom();
        }
    }
    return true;
}

bool ChartWidget::MouseWheel(QWheelEvent* e) {
    const double notches = e->angleDelta().y() / 120.0;
    if (notches != 0 && d->dragButton == Qt::NoButton)
        ZoomAbout(e->position().toPoint(), std::pow(kWheelStepFactor, notches));
    return true;
}
