// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn line of a chart's curve, on QCustomPlot: the container of its
// points and the graph that draws them. Used inside the chart only.
#pragma once

#include "platform/chart_series.h"

#include <qcustomplot.h>

#include <algorithm>
#include <memory>

namespace chart_internal {

// The plot's property holding the display scale of the curves' lines.
constexpr char kPenScaleProperty[] = "duvaPenScale";

// The points of a series. Points added in front of the others (a sweep
// from low to high temperature) go into room kept free there; the library
// grows that room by at most 32768 points at a time, moving every point each
// time, which at a million points holds up the window for tens of
// milliseconds. Here the room grows by half the size at least, so adding in
// front costs amortised O(1) per point.
class SeriesData : public QCPGraphDataContainer {
  public:
    void MakeRoomInFront(int n) {
        if (mPreallocSize < n)
            preallocateGrow(std::max(n, size() / 2));
    }
    // Puts n ascending points, none above the first point held, in front.
    // (The library's own add would replace an empty container, room and all.)
    void Prepend(const QCPGraphData* points, int n) {
        MakeRoomInFront(n);
        mPreallocSize -= n;
        std::copy(points, points + n, begin());
    }
};

QSharedPointer<QCPGraphDataContainer> NewSeriesData();

// A graph that leaves points with y <= 0 out of its line on a logarithmic
// value axis (they have no place there): the line breaks at them.
//
// It can also show points it does not hold (CurvePoints): its own container
// then stays empty, and each time it is drawn only the points in the visible
// x range are read into a container for that one drawing: all of them when
// they are few, otherwise the first, lowest, highest and last point of each
// pixel column, which draws the same line.
class LogSafeGraph : public QCPGraph {
  public:
    using QCPGraph::QCPGraph;

    void Show(std::shared_ptr<const CurvePoints> points) { shown_ = std::move(points); }
    const std::shared_ptr<const CurvePoints>& Shown() const { return shown_; }
    // Copies the shown points into the graph's own container, which must be
    // empty, and lets them go.
    void TakeShownPoints();

    int PointCount() const { return shown_ ? shown_->Count() : mDataContainer->size(); }
    double KeyAt(int i) const {
        return shown_ ? shown_->X(i) : (mDataContainer->constBegin() + i)->key;
    }
    double ValueAt(int i) const {
        return shown_ ? shown_->Y(i) : (mDataContainer->constBegin() + i)->value;
    }
    // Index of the point whose x is nearest to `x`, the lower one of two
    // equally near; -1 when there is no point.
    int Nearest(double x) const;

    // Cut the line at the axis ranges instead of leaving that to the
    // painter's clip: an SVG file does not keep the clip.
    static inline bool clipToAxes = false;

  protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;
    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

  private:
    void DrawLine(QCPPainter* painter);
    double PenScale() const;
    QPen ScaledPen() const;
    // First index in [first, last) whose x is not below `x`; `last` if none.
    int LowerBound(double x, int first, int last) const;
    // First index in [first, last) whose x is above `x`; `last` if none.
    int UpperBound(double x, int first, int last) const;
    QSharedPointer<QCPGraphDataContainer> VisibleShownPoints() const;
    void ClipToAxes(QVector<QCPGraphData>& line) const;

    std::shared_ptr<const CurvePoints> shown_;
};

// The chart's graphs are all LogSafeGraphs.
inline LogSafeGraph* Curve(QCPGraph* graph) {
    return static_cast<LogSafeGraph*>(graph);
}
inline const LogSafeGraph* Curve(const QCPGraph* graph) {
    return static_cast<const LogSafeGraph*>(graph);
}

} // namespace chart_internal
