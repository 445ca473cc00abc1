// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_range_drag.h"

#include "platform/chart_widget.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QShortcut>
#include <qcustomplot.h>

#include <algorithm>

ChartRangeDrag::ChartRangeDrag(ChartWidget* chart)
    : QObject(chart), chart_(chart), plot_(chart->Plot()) {
    band_ = new QRubberBand(QRubberBand::Rectangle, chart->Plot());
    // Installed after the chart's own filter, so it sees the events first.
    chart->Plot()->installEventFilter(this);
}

void ChartRangeDrag::BeginPick() {
    picking_ = true;
    chart_->Plot()->setCursor(Qt::SplitHCursor);
    if (!escape_) {
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), chart_);
        escape_->setContext(Qt::ApplicationShortcut);
        connect(escape_, &QShortcut::activated, this, [this] {
            if (picking_) {
                EndPick();
                emit cancelled();
            }
        });
    }
    escape_->setEnabled(true);
}

void ChartRangeDrag::EndPick() {
    picking_ = false;
    if (dragging_ && pickDrag_) {
        dragging_ = false;
        band_->hide();
    }
    if (escape_)
        escape_->setEnabled(false);
    chart_->Plot()->unsetCursor();
}

void ChartRangeDrag::ShowBand(int x0, int x1) {
    const QRect area = chart_->Plot()->axisRect()->rect();
    const int left = std::clamp(std::min(x0, x1), area.left(), area.right());
    const int right = std::clamp(std::max(x0, x1), area.left(), area.right());
    band_->setGeometry(QRect(QPoint(left, area.top()), QPoint(right, area.bottom())));
    band_->show();
}

void ChartRangeDrag::DragPixels(QPoint from, QPoint to, bool pick) {
    const QCPAxis* x = chart_->Plot()->xAxis;
    const double x0 = x->pixelToCoord(from.x()), x1 = x->pixelToCoord(to.x());
    if (pick) {
        EndPick();
        emit picked(std::min(x0, x1), std::max(x0, x1));
    } else {
        emit slopeRangeDragged(std::min(x0, x1), std::max(x0, x1));
    }
}

bool ChartRangeDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || dragging_)
            return dragging_;
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        if (!picking_ && !shift)
            return false;
        dragging_ = true;
        pickDrag_ = picking_;
        pressPos_ = e->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (std::abs(pos.x() - pressPos_.x()) >= ChartWidget::kClickSlop)
            ShowBand(pressPos_.x(), pos.x());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!dragging_)
            return false;
        if (e->button() != Qt::LeftButton)
            return true;
        dragging_ = false;
        band_->hide();
        const QPoint pos = e->position().toPoint();
        if (std::abs(pos.x() - pressPos_.x()) >= ChartWidget::kClickSlop)
            DragPixels(pressPos_, pos, pickDrag_);
        return true;
    }
    default:
        return false;
    }
}
