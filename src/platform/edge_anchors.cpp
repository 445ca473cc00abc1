// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edge_anchors.h"

#include <QEvent>
#include <QWidget>

EdgeAnchors::EdgeAnchors(QObject* owner) : QObject(owner) {}

void EdgeAnchors::Anchor(QWidget* widget, Qt::Edges edges, QSize designParent) {
    const Entry entry{widget, edges, designParent.width() - widget->x(),
                      designParent.height() - widget->y(), false};
    entries_.push_back(entry);
    widget->parentWidget()->installEventFilter(this);
}

void EdgeAnchors::FillHeight(QWidget* widget) {
    entries_.push_back({widget, {}, 0, 0, true});
    widget->parentWidget()->installEventFilter(this);
}

void EdgeAnchors::Place(const Entry& e, QSize parent) const {
    if (e.fillHeight) {
        e.widget->setGeometry(e.widget->x(), 0, e.widget->width(), parent.height());
        return;
    }
    int x = e.widget->x();
    int y = e.widget->y();
    if (e.edges & Qt::RightEdge)
        x = parent.width() - e.fromRight;
    if (e.edges & Qt::BottomEdge)
        y = parent.height() - e.fromBottom;
    e.widget->move(x, y);
}

bool EdgeAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (const Entry& e : entries_) {
            if (e.widget->parentWidget() == watched)
                Place(e, static_cast<QWidget*>(watched)->size());
        }
    }
    return false;
}
