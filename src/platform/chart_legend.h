// SPDX-License-Identifier: GPL-3.0-or-later
// The legend of a chart: one entry per line (a sample of the line and its
// text), standing inside the plot area. On its own it takes the corner of
// the plot area that hides the least of the curves; once the user has
// dragged it, it stays where it was put (as a fraction of the plot area, so
// it follows when the chart is resized), kept inside the plot area.
#pragma once

#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <vector>

class QCustomPlot;
class QCPLegend;

struct LegendEntry {
    QPen pen;
    QString text;
    bool marker = false; // a point's marker rather than a piece of line
    bool operator==(const LegendEntry& other) const {
        return pen == other.pen && text == other.text && marker == other.marker;
    }
};

class ChartLegend {
  public:
    // Uses the plot's own legend, in the inset layout of its axis rect.
    explicit ChartLegend(QCustomPlot* plot);

    // Replaces the entries (nothing happens when they are the same); the
    // legend shows while it has any.
    void SetEntries(const std::vector<LegendEntry>& entries);
    const std::vector<LegendEntry>& Entries() const { return entries_; }
    bool Visible() const;

    // Positions the legend for the plot area as laid out now; `curves` are
    // the drawn lines in plot pixels. Call after every layout.
    void Place(const std::vector<QPolygonF>& curves);
    // The corner taken when the user has not placed the legend; none when
    // it stands at a spot along a side.
    Qt::Alignment Corner() const { return corner_; }
    bool UserPlaced() const { return userPlaced_; }
    // The legend's rectangle in plot pixels, as last placed.
    QRect Rect() const;

    // Dragging with the mouse: Press is true when `pos` is on the legend,
    // which then follows DragTo until Release.
    bool Press(QPoint pos);
    void DragTo(QPoint pos);
    void Release();
    bool Dragging() const { return dragging_; }

  private:
    QRect InsetArea() const;
    void PlaceAutomatically(const std::vector<QPolygonF>& curves, QRect area, QSize size);
    void ApplyFree(QRect area, QSize size, QPointF ratio);
    QCustomPlot* plot_;
    QCPLegend* legend_;
    std::vector<LegendEntry> entries_;
    Qt::Alignment corner_ = Qt::AlignTop | Qt::AlignRight;
    bool userPlaced_ = false;
    QPointF userRatio_; // top-left, as a fraction of the inset area
    QPointF autoRatio_; // the same, of a spot along a side
    bool dragging_ = false;
    QPoint grabOffset_;
};

// The number of segments of `curves` that run through `rect` (a curve that
// has a point inside counts too).
int SegmentsThrough(const std::vector<QPolygonF>& curves, const QRectF& rect);
