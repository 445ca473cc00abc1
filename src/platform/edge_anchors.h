// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps widgets at a fixed distance from the right and bottom edges of their
// parent while the parent is resized, or as tall as the parent: what the
// form's absolute geometry cannot say by itself.
#pragma once

#include <QObject>
#include <QSize>

#include <vector>

class QWidget;

class EdgeAnchors : public QObject {
  public:
    explicit EdgeAnchors(QObject* owner);

    // `edges` may hold Qt::RightEdge and Qt::BottomEdge. The distances are
    // taken from the widget's current position within `designParent`, the
    // parent size its geometry was drawn for.
    void Anchor(QWidget* widget, Qt::Edges edges, QSize designParent);
    // The widget's top stays 0 and its height follows the parent's.
    void FillHeight(QWidget* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        QWidget* widget;
        Qt::Edges edges;
        int fromRight;  // parent width - left of the widget
        int fromBottom; // parent height - top of the widget
        bool fillHeight;
    };
    void Place(const Entry& entry, QSize parent) const;

    std::vector<Entry> entries_;
};
