// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace chart_internal {

// Draws a curve from the graph's own points or from a source held in shown_, at the chart's
// display scale. For a draw, the pen and, with a source, the data container are swapped for
// temporary ones and put back afterwards, so the library's own drawing code does the work. On the
// way it calls getOptimizedLineData, where values a logarithmic axis cannot show become breaks and
// the line may be clipped to the axes. The searches by key rely on ascending keys.
QSharedPointer<QCPGraphDataContainer> NewSeriesData() {
    return QSharedPointer<SeriesData>::create();
}

void LogSafeGraph::TakeShownPoints() {
    if (!shown_)
        return;
    const int n = shown_->Count();
    QVector<QCPGraphData> points(n);
    for (int i = 0; i < n; ++i)
        points[i] = QCPGraphData(shown_->X(i), shown_->Y(i));
    shown_.reset();
    // The flag tells the library that the points are already sorted, so the source must give its x
    // values in ascending order.
    mDataContainer->add(points, true);
}

// Returns -1 without points, and the last index when x is beyond every key. A tie goes to the
// left: for keys 1 and 3 and x = 2, LowerBound gives index 1, both distances are 1, and the result
// is 0.
int LogSafeGraph::Nearest(double x) const {
    const int n = PointCount();
    if (n == 0)
        return -1;
    const int i = LowerBound(x, 0, n);
    if (i == n)
        return n - 1;
    if (i > 0 && std::abs(KeyAt(i - 1) - x) <= std::abs(KeyAt(i) - x))
        return i - 1;
    return i;
}

void LogSafeGraph::draw(QCPPainter* painter) {
    // The line is drawn wider at the chart's display scale; the pen the
    // curve has stays as it is.
    const QPen pen = mPen;
    mPen = ScaledPen();
    DrawLine(painter);
    mPen = pen;
}

void LogSafeGraph::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    // The library's icon would use the unscaled pen, so it serves only at scale 1.
    if (PenScale() == 1) {
        QCPGraph::drawLegendIcon(painter, rect);
        return;
    }
    // The curves have lines only (no fill, no scatter symbols).
    applyDefaultAntialiasingHint(painter);
    painter->setPen(ScaledPen());
    const double y = rect.top() + rect.height() / 2.0;
    painter->drawLine(QLineF(rect.left(), y, rect.right() + 5, y));
}

void LogSafeGraph::DrawLine(QCPPainter* painter) {
    if (!shown_) {
        QCPGraph::draw(painter);
        return;
    }
    // Holding the pointer keeps the graph's own container alive while the temporary one stands in
    // its place.
    const QSharedPointer<QCPGraphDataContainer> own = mDataContainer;
    mDataContainer = VisibleShownPoints();
    QCPGraph::draw(painter);
    mDataContainer = own;
}

double LogSafeGraph::PenScale() const {
    const QVariant scale = mParentPlot->property(kPenScaleProperty);
    // The property is absent until ApplyDisplayLook has first changed the look, which means normal
    // size.
    return scale.isValid() ? scale.toDouble() : 1.0;
}
QPen LogSafeGraph::ScaledPen() const {
    const double scale = PenScale();
    QPen pen = mPen;
    // The same width rule as for the axis pens in ApplyDisplayLook, so curves and axes grow
    // together.
    if (scale != 1)
        pen.setWidthF(std::max(1.0, pen.widthF()) * scale);
    return pen;
}

void LogSafeGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                        const QCPGraphDataContainer::const_iterator& begin,
                                        const QCPGraphDataContainer::const_iterator& end) const {
    QCPGraph::getOptimizedLineData(lineData, begin, end);
    // Zero and negative values have no logarithm; the library breaks a line at NaN. The negated
    // test also takes in values that are NaN already.
    if (valueAxis()->scaleType() == QCPAxis::stLogarithmic)
        for (QCPGraphData& point : *lineData)
            if (!(point.value > 0))
                point.value = std::numeric_limits<double>::quiet_NaN();
    if (clipToAxes)
        ClipToAxes(*lineData);
}

// Binary search for the first index whose key is not below x, or `last` if there is none. For keys
// 1, 2, 2, 3 and x = 2 it gives 1, where UpperBound gives 3.
int LogSafeGraph::LowerBound(double x, int first, int last) const {
    while (first < last) {
        const int mid = first + (last - first) / 2;
        if (KeyAt(mid) < x)
            first = mid + 1;
        else
            last = mid;
    }
    return first;
}

// Index just past the keys equal to x, so a point exactly on the upper end of the range still
// counts as inside.
int LogSafeGraph::UpperBound(double x, int first, int last) const {
    while (first < last) {
        const int mid = first + (last - first) / 2;
        if (!(x < KeyAt(mid)))
            first = mid + 1;
        else
            last = mid;
    }
    return first;
}

// Thins a dense source to at most five points per pixel column, so what the library has to draw
// depends on the plot's width and not on the number of points. The extremes of each column are
// kept, so narrow peaks survive.
QSharedPointer<QCPGraphDataContainer> LogSafeGraph::VisibleShownPoints() const {
    auto visible = QSharedPointer<QCPGraphDataContainer>::create();
    const int n = shown_->Count();
    if (n == 0 || !keyAxis())
        return visible;
    const QCPRange range = keyAxis()->range();
    // The points inside the range, and one beyond each end, so the line
    // runs on to the edge.
    const int first = LowerBound(range.lower, 0, n);
    const int end = UpperBound(range.upper, first, n);
    QVector<QCPGraphData> points;
    auto add = [&](int i) { points.append(QCPGraphData(KeyAt(i), ValueAt(i))); };
    if (first > 0)
        add(first - 1);
    // Pixel columns at whole pixels, as the library's own sampling
    // gathers points.
    const double from = first < end ? std::floor(keyAxis()->coordToPixel(KeyAt(first))) : 0;
    const double to = first < end ? keyAxis()->coordToPixel(KeyAt(end - 1)) : 0;
    // On a reversed axis pixels fall as keys rise, so the columns are walked downwards while the
    // indices still go up.
    const int step = to >= from ? 1 : -1;
    const int columns = int(std::clamp(std::abs(to - from) + 1, 1.0, 100000.0));
    // With few points per column thinning gains little: over 500 columns, up to 2000 points are
    // copied as they are.
    if (end - first <= 4 * columns) {
        points.reserve(end - first + 2);
        for (int i = first; i < end; ++i)
            add(i);
    } else {
        points.reserve(5 * columns + 2);
        int a = first;
        for (int c = 1; c <= columns && a < end; ++c) {
            // The last column takes all that remains, so rounding in the pixel conversion cannot
            // lose the final points.
            const int b =
                c == columns ? end : LowerBound(keyAxis()->pixelToCoord(from + step * c), a, end);
            if (b <= a)
                continue;
            // First, lowest, highest, last, and the first y that is not
            // a number (the line breaks there), in their order.
            int at[5] = {a, -1, -1, -1, b - 1};
            double low = 0, high = 0;
            for (int i = a; i < b; ++i) {
                const double y = ValueAt(i);
                // A NaN must not become the first low or high, because no later value would
                // compare as lower or higher.
                if (std::isnan(y)) {
                    if (at[3] < 0)
                        at[3] = i;
                    continue;
                }
                if (at[1] < 0 || y < low) {
                    at[1] = i;
                    low = y;
                }
                if (at[2] < 0 || y > high) {
                    at[2] = i;
                    high = y;
                }
            }
            std::sort(std::begin(at), std::end(at));
            int last = -1;
            // Sorting puts unused slots (-1) first and equal indices side by side. With a = 10, b
            // = 14, the lowest at 12, the highest at 10 and no NaN, the slots sort to -1, 10, 10,
            // 12, 13, and 10, 12 and 13 are added.
            for (int i : at) {
                if (i >= 0 && i != last)
                    add(i);
                if (i >= 0)
                    last = i;
            }
            a = b;
        }
    }
    // Together with the point before `first`, this draws a segment that crosses the view even when
    // no point lies inside it.
    if (end < n)
        add(end);
    visible->add(points, true);
    return visible;
}

// Works in log10 on logarithmic axes, because a segment is straight on screen only in those
// coordinates. With values from 1 to 10000 and an upper end of 100, the cut is at t = (2 - 0) / (4
// - 0) = 0.5, halfway along the segment on screen.
void LogSafeGraph::ClipToAxes(QVector<QCPGraphData>& line) const {
    const bool keyLog = keyAxis()->scaleType() == QCPAxis::stLogarithmic;
    const bool valueLog = valueAxis()->scaleType() == QCPAxis::stLogarithmic;
    auto tk = [keyLog](double v) { return keyLog ? std::log10(v) : v; };
    auto tv = [valueLog](double v) { return valueLog ? std::log10(v) : v; };
    auto uk = [keyLog](double v) { return keyLog ? std::pow(10.0, v) : v; };
    auto uv = [valueLog](double v) { return valueLog ? std::pow(10.0, v) : v; };
    const double x0 = tk(keyAxis()->range().lower), x1 = tk(keyAxis()->range().upper);
    const double y0 = tv(valueAxis()->range().lower), y1 = tv(valueAxis()->range().upper);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVector<QCPGraphData> out;
    out.reserve(line.size() + 8);
    bool open = false; // the last point in `out` continues the line
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QCPGraphData& p = line[i];
        const QCPGraphData& q = line[i + 1];
        double ax = tk(p.key), ay = tv(p.value), bx = tk(q.key), by = tv(q.value);
        double t0 = 0, t1 = 1;
        // Also false for a zero or negative value on a logarithmic axis, whose log10 is not
        // finite.
        bool keep =
            std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by);
        // Liang-Barsky against the visible rectangle.
        const double dx = bx - ax, dy = by - ay;
        const double pk[4] = {-dx, dx, -dy, dy};
        const double qk[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
        for (int k = 0; k < 4 && keep; ++k) {
            if (pk[k] == 0) {
                // A segment parallel to this edge never crosses it, so it is kept only if it lies
                // on the inner side; dividing by pk would fail here.
                keep = qk[k] >= 0;
            } else {
                const double r = qk[k] / pk[k];
                if (pk[k] < 0)
                    t0 = std::max(t0, r);
                else
                    t1 = std::min(t1, r);
                keep = t0 <= t1;
            }
        }
        if (!keep) {
            if (open)
                out.append(QCPGraphData(p.key, nan));
            open = false;
            continue;
        }
        if (!open || t0 > 0) {
            if (open)
                out.append(QCPGraphData(p.key, nan));
            out.append(QCPGraphData(uk(ax + t0 * dx), uv(ay + t0 * dy)));
        }
        out.append(QCPGraphData(uk(ax + t1 * dx), uv(ay + t1 * dy)));
        open = t1 >= 1;
    }
    line = std::move(out);
}

} // namespace chart_internal
