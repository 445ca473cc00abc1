// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_legend.h"

#include "platform/chart_graph.h"
#include "platform/chart_impl.h"
#include "platform/chart_overlay.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace {

// Up to this many measured points each count for the legend's place.
constexpr int kMarksPlacedOneByOne = 2000;

// The whole pixel a point falls in, as one number.
quint64 PixelKey(QPointF at) {
    // Flooring puts -0.5 in pixel -1 rather than 0. The limits keep far-off coordinates within the
    // range of qint32, outside which the conversion from double is undefined.
    const auto clamp = [](double v) {
        return quint32(qint32(std::clamp(std::floor(v), -1.0e9, 1.0e9)));
    };
    // x fills the upper 32 bits and y the lower, so pixels (2, 3) and (3, 2) get different keys.
    return (quint64(clamp(at.x())) << 32) | clamp(at.y());
}

// An entry drawn as a short piece of its line, then its text. A line of
// text wider than the plot area loses its middle ("…"): the names of kept
// runs differ at their ends, which stay in sight.
class LineLegendItem : public QCPAbstractLegendItem {
  public:
    LineLegendItem(QCPLegend* legend, const LegendEntry& entry)
        : QCPAbstractLegendItem(legend), entry_(entry) {}

    // Measures the same shortened text that draw paints, so the space the layout reserves fits
    // what is drawn.
    QSize minimumOuterSizeHint() const override {
        const QSize icon = mParentLegend->iconSize();
        const QFontMetrics metrics(mFont);
        // The rectangle has no width of its own; with TextDontClip the result grows to the full
        // extent of the text, line breaks included.
        const QRect text =
            metrics.boundingRect(0, 0, 0, icon.height(), Qt::TextDontClip, ShownText(metrics));
        return QSize(icon.width() + mParentLegend->iconTextPadding() + text.width(),
                     std::max(text.height(), icon.height())) +
               QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
    }

  protected:
    void draw(QCPPainter* painter) override {
        const QSize icon = mParentLegend->iconSize();
        painter->setFont(mFont);
        painter->setPen(QPen(mTextColor));
        const QString shown = ShownText(QFontMetrics(mFont));
        const QRectF text =
            painter->fontMetrics().boundingRect(0, 0, 0, icon.height(), Qt::TextDontClip, shown);
        // The taller of text and icon sets the height, and the sample is centred on it, also
        // beside a text of several lines.
        const double height = std::max(text.height(), double(icon.height()));
        painter->drawText(QRectF(mRect.x() + icon.width() + mParentLegend->iconTextPadding(),
                                 mRect.y(), text.width(), height),
                          Qt::TextDontClip, shown);
        const double y = mRect.y() + height / 2;
        painter->setPen(entry_.pen);
        if (entry_.marker) {
            // A measured point's sample is a white-filled circle of the size MeasuredMarks gives
            // its markers, centred where the line sample would run.
            const double r = MeasuredMarks::kMarkerSize / 2;
            painter->setBrush(Qt::white);
            painter->drawEllipse(QPointF(mRect.x() + icon.width() / 2.0, y), r, r);
        } else {
            painter->drawLine(QLineF(mRect.x(), y, mRect.x() + icon.width(), y));
        }
    }

  private:
    // The text as it fits the plot area beside the entry's line.
    QString ShownText(const QFontMetrics& metrics) const {
        const QCPAxisRect* area = mParentPlot ? mParentPlot->axisRect() : nullptr;
        // A text with line breaks is shown whole, as eliding works on a single line.
        if (!area || entry_.text.contains(QLatin1Char('\n')))
            return entry_.text;
        const QMargins legend = mParentLegend->margins();
        // What is left of the plot area's width after the line sample, its padding, both sets of
        // margins and the inset on either side. For example, 400 pixels less 30 for the icon, 7
        // for padding, 10 for margins and 8 for the insets leave 345 for the text.
        const int room = area->width() - mParentLegend->iconSize().width() -
                         mParentLegend->iconTextPadding() - mMargins.left() - mMargins.right() -
                         legend.left() - legend.right() - 2 * kLegendInset;
        // With no room at all the full text is returned, since eliding to nothing would leave an
        // entry without a name.
        if (room <= 0 || metrics.horizontalAdvance(entry_.text) <= room)
            return entry_.text;
        return metrics.elidedText(entry_.text, Qt::ElideMiddle, room);
    }

    // Room kept between the legend and the plot area's edges.
    static constexpr int kLegendInset = 4;

    LegendEntry entry_;
};

// Liang-Barsky: does the segment a-b meet the rectangle?
bool SegmentMeets(QPointF a, QPointF b, const QRectF& r) {
    // t runs from 0 at `a` to 1 at `b`; t0 to t1 is the stretch not yet cut away by an edge. For a
    // segment from (0, 5) to (10, 5) and a rectangle spanning x 4 to 6 and y 0 to 10, the left
    // edge raises t0 to 0.4 and the right one lowers t1 to 0.6, so they meet.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this edge: it is either wholly outside it (q negative) or
        // not limited by it, and dividing by p must be avoided.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equal values pass, so a segment that only touches an edge or a corner counts as meeting
        // the rectangle.
        if (t0 > t1)
            return false;
    }
    return true;
}

bool Finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

int SegmentsThrough(const std::vector<QPolygonF>& curves, const QRectF& rect) {
    int count = 0;
    for (const QPolygonF& curve : curves) {
        // A curve of one point has no segment to test, so it counts by itself; PlaceLegend passes
        // measured points in this form.
        if (curve.size() == 1 && Finite(curve[0]) && rect.contains(curve[0]))
            ++count;
        for (qsizetype i = 0; i + 1 < curve.size(); ++i)
            if (Finite(curve[i]) && Finite(curve[i + 1]) &&
                SegmentMeets(curve[i], curve[i + 1], rect))
                ++count;
    }
    return count;
}

ChartLegend::ChartLegend(QCustomPlot* plot) : plot_(plot), legend_(plot->legend) {
    legend_->setVisible(false);
    // Curves under the legend still show through.
    legend_->setBrush(QColor(255, 255, 255, 215));
    legend_->setBorderPen(QPen(QColor(128, 128, 128)));
}

void ChartLegend::SetEntries(const std::vector<LegendEntry>& entries) {
    // Unchanged entries keep their items, so frequent redraws do not rebuild the legend.
    // Visibility is compared as well, so a legend shown or hidden from elsewhere is put right even
    // when its entries are the same.
    if (entries == entries_ && legend_->visible() == !entries.empty())
        return;
    entries_ = entries;
    // clearItems deletes the old items, and addItem below hands each new one to the legend, so no
    // pointer to an item is kept here.
    legend_->clearItems();
    for (const LegendEntry& entry : entries_) {
        auto* item = new LineLegendItem(legend_, entry);
        item->setFont(legend_->font());
        item->setTextColor(legend_->textColor());
        legend_->addItem(item);
    }
    legend_->setVisible(!entries_.empty());
}

bool ChartLegend::Visible() const {
    return legend_->visible() && legend_->itemCount() > 0;
}

QRect ChartLegend::InsetArea() const {
    return plot_->axisRect()->insetLayout()->rect();
}

QRect ChartLegend::Rect() const {
    return legend_->outerRect();
}

void ChartLegend::Place(const std::vector<QPolygonF>& curves) {
    if (!Visible())
        return;
    QCPLayoutInset* inset = plot_->axisRect()->insetLayout();
    const QRect area = InsetArea();
    // The size is asked of the legend afresh, because its outer rectangle still reflects the last
    // layout and the entries may have changed since.
    const QSize size = legend_->minimumOuterSizeHint();
    // The placing below divides by the area's width and height, so an empty area ends it here.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    if (userPlaced_) {
        ApplyFree(area, size, userRatio_);
    } else {
        PlaceAutomatically(curves, area, size);
    }
    // Applies the new placement at once; otherwise Rect, and with it Press, would go by the old
    // position until the next layout.
    inset->update(QCPLayoutElement::upLayout);
}

// The place that hides the fewest pieces of line: a corner first, else a
// spot along a side (band edges run along the top and the foot of the Fermi
// chart and leave room between them). The place taken already wins a tie,
// so the legend does not wander while a sweep draws.
void ChartLegend::PlaceAutomatically(const std::vector<QPolygonF>& curves, QRect area, QSize size) {
    static const Qt::Alignment kCorners[] = {
        Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
        Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
    const auto cornerRect = [&](Qt::Alignment corner) {
        QRect r(QPoint(0, 0), size);
        if (corner & Qt::AlignRight)
            r.moveRight(area.right());
        else
            r.moveLeft(area.left());
        if (corner & Qt::AlignBottom)
            r.moveBottom(area.bottom());
        else
            r.moveTop(area.top());
        return r;
    };
    const auto ratioRect = [&](QPointF ratio) {
        return QRect(QPoint(area.left() + int(std::lround(ratio.x() * area.width())),
                            area.top() + int(std::lround(ratio.y() * area.height()))),
                     size);
    };
    // Lines within two pixels of the legend count as hidden too, which keeps it from sitting right
    // against a curve.
    const auto hidden = [&](const QRect& r) {
        return SegmentsThrough(curves, QRectF(r).adjusted(-2, -2, 2, 2));
    };
    const auto ratioOf = [&](const QRect& r) {
        return QPointF(double(r.left() - area.left()) / area.width(),
                       double(r.top() - area.top()) / area.height());
    };

    // An empty `corner_` means that the legend stands along a side, at autoRatio_. If that place
    // no longer fits, as after the chart shrinks or the legend grows, the search starts again from
    // the top right.
    QRect current = corner_ ? cornerRect(corner_) : ratioRect(autoRatio_);
    if (!area.contains(current))
        current = cornerRect(corner_ = Qt::AlignTop | Qt::AlignRight);
    int best = hidden(current);
    for (Qt::Alignment corner : kCorners) {
        if (best == 0)
            break;
        const int h = hidden(cornerRect(corner));
        // Only a strictly lower count moves the legend: if the present place hides 3 pieces and
        // the corners 3, 1, 1 and 2, the first corner with 1 is taken.
        if (h < best) {
            best = h;
            corner_ = corner;
        }
    }
    // Along the right and left sides, then the top and the foot, in steps
    // of at least 8 pixels and at most 24 spots a side (this runs at every
    // layout, a sweep's redraws included).
    const int freeX = area.width() - size.width(), freeY = area.height() - size.height();
    // The free lengths are how far the legend can move. In an area 600 high, a legend 120 high has
    // 480 free, so the step is 20 and the spots run from 20 to 460. The ends, 0 and 480, are left
    // out as they are the corners already tried. A legend larger than the area gives a negative
    // length and no spots.
    const int stepY = std::max(8, freeY / 24), stepX = std::max(8, freeX / 24);
    std::vector<QRect> spots;
    for (int y = stepY; y < freeY; y += stepY)
        for (int x : {freeX, 0})
            spots.emplace_back(QPoint(area.left() + x, area.top() + y), size);
    for (int x = stepX; x < freeX; x += stepX)
        for (int y : {0, freeY})
            spots.emplace_back(QPoint(area.left() + x, area.top() + y), size);
    for (const QRect& spot : spots) {
        if (best == 0)
            break;
        const int h = hidden(spot);
        if (h < best) {
            best = h;
            // Clearing the corner is what puts autoRatio_ in force, here and on the next call.
            // Being a fraction, it follows the area when the chart is resized.
            corner_ = Qt::Alignment();
            autoRatio_ = ratioOf(spot);
        }
    }

    QCPLayoutInset* inset = plot_->axisRect()->insetLayout();
    if (corner_) {
        // Index 0 is the legend, the element the plot itself puts in this inset layout.
        inset->setInsetPlacement(0, QCPLayoutInset::ipBorderAligned);
        inset->setInsetAlignment(0, corner_);
    } else {
        ApplyFree(area, size, autoRatio_);
    }
}

void ChartLegend::ApplyFree(QRect area, QSize size, QPointF ratio) {
    QCPLayoutInset* inset = plot_->axisRect()->insetLayout();
    double x = area.left() + ratio.x() * area.width();
    double y = area.top() + ratio.y() * area.height();
    // QRect::right() is left + width - 1, hence the + 1. With the area at left 50 and 400 wide, a
    // legend 100 wide can start at 350 at most: a ratio of 0.9 asks for 410 and gets 350, passed
    // on as 300 / 400 = 0.75. The outer max comes last, so a legend too large for the area keeps
    // its top left corner in sight.
    x = std::max(double(area.left()), std::min(x, double(area.right() + 1 - size.width())));
    y = std::max(double(area.top()), std::min(y, double(area.bottom() + 1 - size.height())));
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    // A free placement takes its rectangle in fractions of the inset layout, not in pixels.
    inset->setInsetRect(
        0, QRectF((x - area.left()) / area.width(), (y - area.top()) / area.height(),
                  double(size.width()) / area.width(), double(size.height()) / area.height()));
}

bool ChartLegend::Press(QPoint pos) {
    if (!Visible() || !Rect().contains(pos))
        return false;
    dragging_ = true;
    // Where in the legend it was grabbed; DragTo subtracts this so that the legend does not jump
    // to put its corner under the mouse.
    grabOffset_ = pos - Rect().topLeft();
    return true;
}

void ChartLegend::DragTo(QPoint pos) {
    if (!dragging_)
        return;
    const QRect area = InsetArea();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const QPoint topLeft = pos - grabOffset_;
    // The ratio is stored as dragged, even when it lies outside the area; ApplyFree limits the
    // position each time it is used.
    userRatio_ = QPointF(double(topLeft.x() - area.left()) / area.width(),
                         double(topLeft.y() - area.top()) / area.height());
    // From now on Place uses userRatio_ and no longer looks for a spot; nothing in the class sets
    // this back.
    userPlaced_ = true;
    ApplyFree(area, legend_->minimumOuterSizeHint(), userRatio_);
    plot_->axisRect()->insetLayout()->update(QCPLayoutElement::upLayout);
}

void ChartLegend::Release() {
    dragging_ = false;
}

// ------------------------------------------------ a chart's legend entries

using namespace chart_internal;

void ChartWidget::SetCurveKeyOnScreen(bool on) {
    d->curveKeyOnScreen = on;
    RequestReplot();
}

ChartLegend& ChartWidget::Legend() const {
    return *d->legend;
}

QStringList ChartWidget::LegendTexts(bool figure) const {
    QStringList texts;
    for (const LegendEntry& e : LegendEntries(figure))
        texts << e.text;
    return texts;
}

void ChartWidget::UpdateLegend(bool figure) const {
    d->legend->SetEntries(LegendEntries(figure));
}

// Builds the entries in the order they are listed: series, measured sets, overlay curves, then the
// latest run and the kept ones, newest first. What has no legend text is left out, and overlay
// curves are listed in figures only.
std::vector<LegendEntry> ChartWidget::LegendEntries(bool figure) const {
    std::vector<LegendEntry> entries;
    std::vector<const ChartSeries*> shown;
    for (const auto& s : d->series)
        if (s->Active() && s->Count() > 0)
            shown.push_back(s.get());
    std::vector<const MeasuredMarks*> marks;
    for (const auto& set : d->measured)
        if (set && set->Count() > 0)
            marks.push_back(set.get());
    std::vector<const ChartOverlayCurve*> overlays;
    if (figure)
        for (const ChartOverlayCurve* overlay :
             findChildren<ChartOverlayCurve*>(Qt::FindDirectChildrenOnly))
            if (overlay->Shown() && !overlay->LegendText().isEmpty())
                overlays.push_back(overlay);
    // A curve that stands alone needs no key, so series are named only when something else is
    // shown too: one series and one measured set make 2, which is enough. Sets without a legend
    // text count here as well. The on-screen switch governs the series' entries alone.
    if (shown.size() + marks.size() + overlays.size() > 1 && (figure || d->curveKeyOnScreen))
        for (const ChartSeries* s : shown)
            if (!s->legendText_.isEmpty())
                entries.push_back({s->graph_->pen(), s->legendText_});
    for (const MeasuredMarks* set : marks)
        if (!set->LegendText().isEmpty())
            entries.push_back({set->MarkerPen(), set->LegendText(), true});
    for (const ChartOverlayCurve* overlay : overlays)
        entries.push_back({overlay->Pen(), overlay->LegendText()});
    if (!d->kept.empty()) {
        if (!d->latestRunName.isEmpty()) {
            // The latest run is drawn with the pen of the first series shown, or of the chart's
            // first series when none has points to show.
            const ChartSeries* first = shown.empty() ? d->series.front().get() : shown.front();
            entries.push_back({first->graph_->pen(), d->latestRunName.trimmed()});
        }
        for (const Impl::KeptRun& run : d->kept) {
            for (const Impl::KeptCurve& c : run.curves) {
                // One entry stands for a whole run, with the pen of its first visible curve that
                // has points; a run with none gets no entry.
                if (c.graph->visible() && Curve(c.graph)->PointCount() > 0) {
                    entries.push_back({c.graph->pen(), run.name.trimmed()});
                    break;
                }
            }
        }
    }
    return entries;
}

void ChartWidget::PlaceLegend() const {
    if (!d->legend->Visible())
        return;
    // Every drawn curve as pixel lines, at most about 2000 points each.
    std::vector<QPolygonF> lines;
    QCPAxis* xAxis = d->plot->xAxis;
    QCPAxis* yAxis = d->plot->yAxis;
    const bool yLog = yAxis->scaleType() == QCPAxis::stLogarithmic;
    auto add = [&](const QCPGraph* graph) {
        if (!graph->visible())
            return;
        const LogSafeGraph* curve = Curve(graph);
        const int n = curve->PointCount();
        // Long curves are thinned evenly: 10000 points give a step of 5 and 2000 points, while
        // fewer than 4000 are all taken. This limits the work of the many rectangles tried against
        // every segment.
        const int step = std::max(1, n / 2000);
        QPolygonF line;
        for (int i = 0; i < n; i += step) {
            const double y = curve->ValueAt(i);
            if (std::isnan(y) || (yLog && !(y > 0))) {
                // The line is cut where a value cannot be drawn, so that no segment is counted
                // across the gap. The exchange stores the finished piece and leaves an empty one
                // to go on with.
                if (!line.isEmpty())
                    lines.push_back(std::exchange(line, QPolygonF()));
                continue;
            }
            line << QPointF(xAxis->coordToPixel(curve->KeyAt(i)), yAxis->coordToPixel(y));
        }
        if (!line.isEmpty())
            lines.push_back(std::move(line));
    };
    for (const auto& s : d->series)
        add(s->graph_);
    for (const Impl::KeptRun& run : d->kept)
        for (const Impl::KeptCurve& c : run.curves)
            add(c.graph);
    // Each measured point counts as a curve of its own; of a large set, one
    // point per pixel is enough.
    std::unordered_set<quint64> pixels;
    for (const auto& set : d->measured) {
        // Sets not made yet are null, which this test and the loop's condition both allow for.
        const bool many = set && set->Count() > kMarksPlacedOneByOne;
        for (int i = 0; set && i < set->Count(); ++i) {
            const MeasuredMark& m = set->At(i);
            if (yLog && !(m.y > 0))
                continue;
            const QPointF at(xAxis->coordToPixel(m.x), yAxis->coordToPixel(m.y));
            // insert reports false for a pixel already taken, and the mark is dropped. The keys
            // are shared by all the large sets, so marks of two such sets in one pixel count once.
            if (many && !pixels.insert(PixelKey(at)).second)
                continue;
            lines.push_back(QPolygonF({at}));
        }
    }
    d->legend->Place(lines);
}
