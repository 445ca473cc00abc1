// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_widget.h"

#include "platform/chart_legend.h"
#include "platform/svg_fonts.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QRubberBand>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kLinearLimit = 1e249;  // the plot library refuses |ends| >= 1e250
constexpr double kLogSpanLimit = 1e300; // upper / lower must stay finite
constexpr double kMinSpan = 1e-270;     // the library refuses spans under 1e-280
constexpr int kMaxLogLabels = 8;
constexpr int kMaxFixedTicks = 100;
constexpr int kZoomAnimationMs = 250;
constexpr double kWheelStepFactor = 0.85; // per wheel notch, towards the pointer

// A value as the hover readout writes it.
QString ReadoutValue(double v, ReadoutFormat format) {
    switch (format) {
    case ReadoutFormat::Density: {
        QString text;
        if (v == 0 || !std::isfinite(v)) {
            text = QString::number(v);
        } else {
            // 3 significant digits: "1.23e+16" -> "1.23×10^16".
            const QString e = QString::number(v, 'e', 2);
            const qsizetype at = e.indexOf(QLatin1Char('e'));
            const int exponent = e.mid(at + 1).toInt();
            text = e.left(at) + QStringLiteral("×10^") + QString::number(exponent);
        }
        return text + QStringLiteral(" cm^-3");
    }
    case ReadoutFormat::ElectronVolts:
        return QString::number(v, 'f', 4) + QStringLiteral(" eV");
    case ReadoutFormat::Plain:
        break;
    }
    return QString::number(v, 'g', 6);
}

// A curve's colour lightened towards white by `amount` (0..1).
QColor Lighter(const QColor& color, double amount) {
    auto mix = [amount](int c) { return int(std::lround(c + (255 - c) * amount)); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

constexpr int kChartFontPixels = 12;

QFont ChartFont(double scale = 1) {
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
    font.setPixelSize(std::max(1, int(std::lround(kChartFontPixels * scale))));
    return font;
}

// The plot's property holding the display scale of the curves' lines.
constexpr char kPenScaleProperty[] = "duvaPenScale";

// Log ticks at whole powers of ten, k decades apart (see chart_widget.h).
class DecadeTicker : public QCPAxisTicker {
  protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
        linear_ = true;
        if (!(range.lower > 0 && range.upper > 0))
            return QCPAxisTicker::createTickVector(tickStep, range);
        const double lo = std::log10(range.lower);
        const double hi = std::log10(range.upper);
        if (hi - lo < 1.6)
            return QCPAxisTicker::createTickVector(tickStep, range);
        linear_ = false;
        static constexpr int kSteps[] = {1, 2, 3, 5, 10, 20, 25, 50, 100};
        step_ = 100;
        for (int k : kSteps) {
            if (std::floor(hi / k) - std::ceil(lo / k) + 1 <= kMaxLogLabels) {
                step_ = k;
                break;
            }
        }
        QVector<double> ticks;
        const int first = int(std::floor(lo / step_)) * step_;
        const int last = int(std::ceil(hi / step_)) * step_;
        for (int e = first; e <= last; e += step_)
            if (e >= DBL_MIN_10_EXP && e <= DBL_MAX_10_EXP)
                ticks.append(std::pow(10.0, e));
        return ticks;
    }

    QVector<double> createSubTickVector(int subTickCount, const QVector<double>& ticks) override {
        if (linear_)
            return QCPAxisTicker::createSubTickVector(subTickCount, ticks);
        QVector<double> sub;
        for (double tick : ticks) {
            const int e = int(std::lround(std::log10(tick)));
            if (step_ == 1) {
                for (int m = 2; m <= 9; ++m)
                    sub.append(m * tick);
            } else {
                const int s = step_ <= 10 ? 1 : step_ / 5;
                for (int j = s; j < step_; j += s)
                    if (e + j <= DBL_MAX_10_EXP)
                        sub.append(std::pow(10.0, e + j));
            }
        }
        return sub;
    }

  private:
    bool linear_ = true;
    int step_ = 1;
};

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

QSharedPointer<QCPGraphDataContainer> NewSeriesData() {
    return QSharedPointer<SeriesData>::create();
}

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
    void TakeShownPoints() {
        if (!shown_)
            return;
        const int n = shown_->Count();
        QVector<QCPGraphData> points(n);
        for (int i = 0; i < n; ++i)
            points[i] = QCPGraphData(shown_->X(i), shown_->Y(i));
        shown_.reset();
        mDataContainer->add(points, true);
    }

    int PointCount() const { return shown_ ? shown_->Count() : mDataContainer->size(); }
    double KeyAt(int i) const {
        return shown_ ? shown_->X(i) : (mDataContainer->constBegin() + i)->key;
    }
    double ValueAt(int i) const {
        return shown_ ? shown_->Y(i) : (mDataContainer->constBegin() + i)->value;
    }
    // Index of the point whose x is nearest to `x`, the lower one of two
    // equally near; -1 when there is no point.
    int Nearest(double x) const {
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

  protected:
    void draw(QCPPainter* painter) override {
        // The line is drawn wider at the chart's display scale; the pen the
        // curve has stays as it is.
        const QPen pen = mPen;
        mPen = ScaledPen();
        DrawLine(painter);
        mPen = pen;
    }

    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override {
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

    void DrawLine(QCPPainter* painter) {
        if (!shown_) {
            QCPGraph::draw(painter);
            return;
        }
        const QSharedPointer<QCPGraphDataContainer> own = mDataContainer;
        mDataContainer = VisibleShownPoints();
        QCPGraph::draw(painter);
        mDataContainer = own;
    }

    double PenScale() const {
        const QVariant scale = mParentPlot->property(kPenScaleProperty);
        return scale.isValid() ? scale.toDouble() : 1.0;
    }
    QPen ScaledPen() const {
        const double scale = PenScale();
        QPen pen = mPen;
        if (scale != 1)
            pen.setWidthF(std::max(1.0, pen.widthF()) * scale);
        return pen;
    }

    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        if (valueAxis()->scaleType() == QCPAxis::stLogarithmic)
            for (QCPGraphData& point : *lineData)
                if (!(point.value > 0))
                    point.value = std::numeric_limits<double>::quiet_NaN();
        if (clipToAxes)
            ClipToAxes(*lineData);
    }

  public:
    // Cut the line at the axis ranges instead of leaving that to the
    // painter's clip: an SVG file does not keep the clip.
    static inline bool clipToAxes = false;

  private:
    // First index in [first, last) whose x is not below `x`; `last` if none.
    int LowerBound(double x, int first, int last) const {
        while (first < last) {
            const int mid = first + (last - first) / 2;
            if (KeyAt(mid) < x)
                first = mid + 1;
            else
                last = mid;
        }
        return first;
    }

    // First index in [first, last) whose x is above `x`; `last` if none.
    int UpperBound(double x, int first, int last) const {
        while (first < last) {
            const int mid = first + (last - first) / 2;
            if (!(x < KeyAt(mid)))
                first = mid + 1;
            else
                last = mid;
        }
        return first;
    }

    QSharedPointer<QCPGraphDataContainer> VisibleShownPoints() const {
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
        const int step = to >= from ? 1 : -1;
        const int columns = int(std::clamp(std::abs(to - from) + 1, 1.0, 100000.0));
        if (end - first <= 4 * columns) {
            points.reserve(end - first + 2);
            for (int i = first; i < end; ++i)
                add(i);
        } else {
            points.reserve(5 * columns + 2);
            int a = first;
            for (int c = 1; c <= columns && a < end; ++c) {
                const int b = c == columns
                                  ? end
                                  : LowerBound(keyAxis()->pixelToCoord(from + step * c), a, end);
                if (b <= a)
                    continue;
                // First, lowest, highest, last, and the first y that is not
                // a number (the line breaks there), in their order.
                int at[5] = {a, -1, -1, -1, b - 1};
                double low = 0, high = 0;
                for (int i = a; i < b; ++i) {
                    const double y = ValueAt(i);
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
                for (int i : at) {
                    if (i >= 0 && i != last)
                        add(i);
                    if (i >= 0)
                        last = i;
                }
                a = b;
            }
        }
        if (end < n)
            add(end);
        visible->add(points, true);
        return visible;
    }

    void ClipToAxes(QVector<QCPGraphData>& line) const {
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
            bool keep =
                std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by);
            // Liang-Barsky against the visible rectangle.
            const double dx = bx - ax, dy = by - ay;
            const double pk[4] = {-dx, dx, -dy, dy};
            const double qk[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
            for (int k = 0; k < 4 && keep; ++k) {
                if (pk[k] == 0) {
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

    std::shared_ptr<const CurvePoints> shown_;
};

} // namespace

namespace {

// One curve as the readout sees it.
struct ReadoutCurve {
    const QCPGraph* graph;
    QString name;
    ReadoutFormat format;
};

// Drawn over the plot: the readout box and a marker on each curve's point.
// It takes no mouse input and is not part of any figure.
class ReadoutOverlay : public QWidget {
  public:
    explicit ReadoutOverlay(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    void Show(QPoint pointer, const QString& text, std::vector<std::pair<QPointF, QColor>> marks) {
        pointer_ = pointer;
        text_ = text;
        marks_ = std::move(marks);
        setVisible(true);
        update();
    }
    void Clear() {
        if (isVisible()) {
            text_.clear();
            marks_.clear();
            hide();
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto& [point, color] : marks_) {
            p.setPen(QPen(color.darker(130), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(point, 4.5, 4.5);
        }
        if (text_.isEmpty())
            return;
        p.setFont(font());
        const QRect bounds = p.fontMetrics().boundingRect(rect(), Qt::AlignLeft, text_);
        QRect box = bounds.adjusted(-5, -3, 5, 3);
        box.moveTopLeft(pointer_ + QPoint(14, 14));
        if (box.right() > width())
            box.moveRight(pointer_.x() - 10);
        if (box.bottom() > height())
            box.moveBottom(pointer_.y() - 10);
        box.moveLeft(std::max(box.left(), 0));
        box.moveTop(std::max(box.top(), 0));
        p.setPen(QColor(128, 128, 128));
        p.setBrush(QColor(255, 255, 236, 235));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(5, 3, -5, -3), Qt::AlignLeft, text_);
    }

  private:
    QPoint pointer_;
    QString text_;
    std::vector<std::pair<QPointF, QColor>> marks_;
};

} // namespace

struct ChartWidget::Impl {
    QCustomPlot* plot = nullptr;
    QCPTextElement* title = nullptr;
    QString titleText;
    std::vector<std::unique_ptr<ChartSeries>> series;
    std::unique_ptr<ChartAxis> left;
    std::unique_ptr<ChartAxis> bottom;

    // The mouse.
    bool animatedZoom = false;
    QVariantAnimation* animation = nullptr;
    Qt::MouseButton dragButton = Qt::NoButton;
    QPoint pressPos;
    bool dragging = false;
    QRubberBand* band = nullptr;
    QCPRange panStartX, panStartY;
    ReadoutOverlay* readout = nullptr;
    // A replot was asked for while the chart was hidden in a shown window.
    bool replotOnShow = false;

    // Earlier runs, newest first. Each curve is the copy of series
    // `series`, read out under that series' name and the run's.
    struct KeptCurve {
        QCPGraph* graph;
        int series;
        QString readoutName;
        ReadoutFormat format;
    };
    struct KeptRun {
        QString name;
        std::vector<KeptCurve> curves;
        double xMin, xMax, yMin, yMax;
    };
    std::deque<KeptRun> kept;
    QString latestRunName;

    // The legend, and what figures do differently.
    std::unique_ptr<ChartLegend> legend;
    bool curveKeyOnScreen = true;
    QString figureLeftTitle;

    // Shaded x ranges behind the curves.
    QList<QCPItemRect*> shading;

    // Size on screen, and the scale the plot is set up for now (1 while a
    // figure is drawn). The axes' own look at scale 1, kept from the first
    // change of scale.
    double displayScale = 1;
    double appliedScale = 1;
    struct AxisLook {
        QCPAxis* axis;
        QPen basePen, tickPen, subTickPen;
        int tickIn, tickOut, subTickIn, subTickOut;
    };
    std::vector<AxisLook> normalAxes;
    QSize normalIconSize;
};

// ---------------------------------------------------------------- ChartSeries

namespace {
LogSafeGraph* Curve(QCPGraph* graph) {
    return static_cast<LogSafeGraph*>(graph);
}
const LogSafeGraph* Curve(const QCPGraph* graph) {
    return static_cast<const LogSafeGraph*>(graph);
}
} // namespace

void ChartSeries::AddXY(double x, double y) {
    Curve(graph_)->TakeShownPoints();
    auto* data = static_cast<SeriesData*>(graph_->data().data());
    if (!data->isEmpty() && x <= data->constBegin()->key)
        data->MakeRoomInFront(1);
    graph_->addData(x, y);
}

void ChartSeries::AddPoints(const QVector<double>& x, const QVector<double>& y) {
    const qsizetype n = std::min(x.size(), y.size());
    if (n == 0)
        return;
    Curve(graph_)->TakeShownPoints();
    bool ascending = true;
    bool descending = true;
    for (qsizetype i = 1; i < n && (ascending || descending); ++i) {
        ascending = ascending && x[i - 1] <= x[i];
        descending = descending && x[i - 1] >= x[i];
    }
    if (ascending || !descending) {
        graph_->addData(x.first(n), y.first(n), ascending);
        return;
    }
    // A sweep from low to high temperature gives falling x: add it reversed,
    // so the whole batch goes in front of the points at once.
    QVector<QCPGraphData> reversed(n);
    for (qsizetype i = 0; i < n; ++i)
        reversed[i] = QCPGraphData(x[n - 1 - i], y[n - 1 - i]);
    auto* data = static_cast<SeriesData*>(graph_->data().data());
    if (data->isEmpty() || reversed[n - 1].key <= data->constBegin()->key)
        data->Prepend(reversed.constData(), int(n));
    else
        data->add(reversed, true);
}

void ChartSeries::ShowPoints(std::shared_ptr<const CurvePoints> points) {
    graph_->setData(NewSeriesData());
    Curve(graph_)->Show(std::move(points));
    chart_->RequestReplot();
}

void ChartSeries::Clear() {
    Curve(graph_)->Show(nullptr);
    graph_->data()->clear();
    chart_->RequestReplot();
}

int ChartSeries::Count() const {
    return Curve(graph_)->PointCount();
}

bool ChartSeries::Active() const {
    return graph_->visible();
}

void ChartSeries::SetActive(bool active) {
    graph_->setVisible(active);
    // Kept copies show and hide with their series.
    for (const ChartWidget::Impl::KeptRun& run : chart_->d->kept)
        for (const ChartWidget::Impl::KeptCurve& c : run.curves)
            if (c.series == index_)
                c.graph->setVisible(active);
    chart_->RequestReplot();
}

double ChartSeries::X(int i) const {
    return Curve(graph_)->KeyAt(i);
}

double ChartSeries::Y(int i) const {
    return Curve(graph_)->ValueAt(i);
}

QColor ChartSeries::Color() const {
    return graph_->pen().color();
}

void ChartSeries::SetReadout(const QString& name, ReadoutFormat format) {
    readoutName_ = name;
    readoutFormat_ = format;
}

QString ChartSeries::ReadoutName() const {
    return readoutName_;
}

void ChartSeries::SetStyle(Qt::PenStyle style) {
    QPen pen = graph_->pen();
    pen.setStyle(style);
    graph_->setPen(pen);
    chart_->RequestReplot();
}

void ChartSeries::SetLegendText(const QString& text) {
    legendText_ = text;
    chart_->RequestReplot();
}

QString ChartSeries::LegendText() const {
    return legendText_;
}

// ------------------------------------------------------------------ ChartAxis

ChartAxis::ChartAxis(ChartWidget* chart, QCPAxis* axis) : chart_(chart), axis_(axis) {
    minimum_ = axis->range().lower;
    maximum_ = axis->range().upper;
}

void ChartAxis::SetMinMax(double minimum, double maximum) {
    chart_->StopZoomAnimation();
    minimum_ = minimum;
    maximum_ = maximum;
    ApplyRange();
    ApplyTicker();
    chart_->RequestReplot();
}

void ChartAxis::ApplyRange() {
    double lo = minimum_;
    double hi = maximum_;
    if (std::isnan(lo) || std::isnan(hi))
        return;
    if (lo > hi)
        std::swap(lo, hi);
    if (logarithmic_) {
        if (hi <= 0) {
            lo = 1;
            hi = 10;
        }
        hi = std::clamp(hi, kMinSpan, kLinearLimit);
        lo = std::max({lo, hi / kLogSpanLimit, DBL_MIN});
        if (lo >= hi) {
            lo = hi / 10;
            hi = hi * 10;
        }
    } else {
        lo = std::clamp(lo, -kLinearLimit, kLinearLimit);
        hi = std::clamp(hi, -kLinearLimit, kLinearLimit);
        if (hi - lo < kMinSpan) {
            const double mid = lo / 2 + hi / 2;
            const double margin = mid == 0 ? 1 : std::max(std::abs(mid) / 10, kMinSpan);
            lo = mid - margin;
            hi = mid + margin;
        }
    }
    axis_->setRange(lo, hi);
}

double ChartAxis::Minimum() const {
    return minimum_;
}

double ChartAxis::Maximum() const {
    return maximum_;
}

double ChartAxis::ShownMinimum() const {
    return axis_->range().lower;
}

double ChartAxis::ShownMaximum() const {
    return axis_->range().upper;
}

void ChartAxis::SetLogarithmic(bool on) {
    logarithmic_ = on;
    axis_->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    ApplyRange();
    ApplyTicker();
    chart_->RequestReplot();
}

bool ChartAxis::Logarithmic() const {
    return logarithmic_;
}

void ChartAxis::ApplyTicker() {
    if (logarithmic_) {
        if (!axis_->ticker().dynamicCast<DecadeTicker>())
            axis_->setTicker(QSharedPointer<DecadeTicker>::create());
        return;
    }
    if (increment_ > 0 && std::isfinite(increment_)) {
        auto fixed = axis_->ticker().dynamicCast<QCPAxisTickerFixed>();
        if (!fixed) {
            fixed = QSharedPointer<QCPAxisTickerFixed>::create();
            axis_->setTicker(fixed);
        }
        fixed->setTickStep(increment_);
        const bool tooMany = axis_->range().size() / increment_ > kMaxFixedTicks;
        fixed->setScaleStrategy(tooMany ? QCPAxisTickerFixed::ssMultiples
                                        : QCPAxisTickerFixed::ssNone);
        return;
    }
    if (axis_->ticker().dynamicCast<QCPAxisTickerFixed>() ||
        axis_->ticker().dynamicCast<DecadeTicker>() || !axis_->ticker())
        axis_->setTicker(QSharedPointer<QCPAxisTicker>::create());
}

void ChartAxis::SetLabelFormat(const QString& format) {
    format_ = format;
    if (format == QLatin1String("0.e+0")) {
        axis_->setNumberFormat(QStringLiteral("eb"));
        axis_->setNumberPrecision(0);
    } else if (format == QLatin1String("#0.0") || format == QLatin1String("0.0")) {
        axis_->setNumberFormat(QStringLiteral("f"));
        axis_->setNumberPrecision(1);
    } else {
        axis_->setNumberFormat(QStringLiteral("gb"));
        axis_->setNumberPrecision(6);
    }
    chart_->RequestReplot();
}

QString ChartAxis::LabelFormat() const {
    return format_;
}

void ChartAxis::SetIncrement(double increment) {
    increment_ = increment;
    ApplyTicker();
    chart_->RequestReplot();
}

double ChartAxis::Increment() const {
    return increment_;
}

void ChartAxis::SetTitle(const QString& title) {
    axis_->setLabel(title);
    chart_->RequestReplot();
}

QString ChartAxis::Title() const {
    return axis_->label();
}

// ---------------------------------------------------------------- ChartWidget

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), d(new Impl) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->plot = new QCustomPlot(this);
    layout->addWidget(d->plot);

    QCustomPlot* plot = d->plot;
    plot->setBackground(Qt::white);
    plot->axisRect()->setBackground(Qt::white);
    plot->setAutoAddPlottableToLegend(false);
    plot->setInteractions(QCP::Interactions());
    const QFont font = ChartFont();
    plot->setFont(font);
    plot->legend->setFont(font);
    d->legend = std::make_unique<ChartLegend>(plot);
    // The legend's entries follow the curves shown, and its place the
    // curves drawn, at every replot.
    connect(plot, &QCustomPlot::beforeReplot, this, [this] { UpdateLegend(false); });
    connect(plot, &QCustomPlot::afterLayout, this, [this] { PlaceLegend(); });
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setTickLabelFont(font);
        axis->setLabelFont(font);
        axis->setTickLabelColor(Qt::black);
        axis->setLabelColor(Qt::black);
    }
    // The top and right axes only close the frame around the plot area.
    for (QCPAxis* axis : {plot->xAxis2, plot->yAxis2}) {
        axis->setVisible(true);
        axis->setTicks(false);
        axis->setTickLabels(false);
    }
    d->left.reset(new ChartAxis(this, plot->yAxis));
    d->bottom.reset(new ChartAxis(this, plot->xAxis));
    d->left->SetLabelFormat(QString());
    d->bottom->SetLabelFormat(QString());

    // Earlier runs are drawn under the latest one.
    plot->addLayer(QStringLiteral("kept"), plot->layer(QStringLiteral("main")),
                   QCustomPlot::limBelow);

    // The mouse is handled here (see the header); the plot's own handling
    // stays off.
    plot->setMouseTracking(true);
    plot->installEventFilter(this);
    d->band = new QRubberBand(QRubberBand::Rectangle, plot);
    d->readout = new ReadoutOverlay(plot);
    d->readout->setFont(font);
    d->animation = new QVariantAnimation(this);
    d->animation->setDuration(kZoomAnimationMs);
    d->animation->setEasingCurve(QEasingCurve::OutCubic);
    d->animation->setStartValue(0.0);
    d->animation->setEndValue(1.0);
}

ChartWidget::~ChartWidget() {
    // The plot outlives this object's own members (it is a child widget).
    disconnect(d->plot, nullptr, this, nullptr);
    delete d;
}

ChartSeries& ChartWidget::AddSeries(const QColor& color) {
    QCPGraph* graph = new LogSafeGraph(d->plot->xAxis, d->plot->yAxis);
    graph->setData(NewSeriesData());
    graph->setPen(QPen(color));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAdaptiveSampling(true);
    d->series.emplace_back(new ChartSeries(this, graph, int(d->series.size())));
    return *d->series.back();
}

int ChartWidget::SeriesCount() const {
    return int(d->series.size());
}

ChartSeries& ChartWidget::Series(int index) {
    return *d->series.at(size_t(index));
}

void ChartWidget::SetTitle(const QString& text) {
    d->titleText = text;
    QCPLayoutGrid* layout = d->plot->plotLayout();
    if (text.isEmpty()) {
        if (d->title) {
            layout->remove(d->title);
            layout->simplify();
            d->title = nullptr;
        }
    } else if (d->title) {
        d->title->setText(text);
    } else {
        layout->insertRow(0);
        d->title = new QCPTextElement(d->plot, text, ChartFont(d->displayScale));
        d->title->setTextColor(Qt::black);
        layout->addElement(0, 0, d->title);
    }
    RequestReplot();
}

QString ChartWidget::Title() const {
    return d->titleText;
}

ChartAxis& ChartWidget::LeftAxis() {
    return *d->left;
}

ChartAxis& ChartWidget::BottomAxis() {
    return *d->bottom;
}

void ChartWidget::RequestReplot() {
    // A chart on a page that is not in front waits until it is shown: with
    // a million points a replot nobody sees would hold up the window.
    if (!isVisible() && window()->isVisible()) {
        d->replotOnShow = true;
        return;
    }
    d->plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (d->replotOnShow) {
        d->replotOnShow = false;
        d->plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

QCustomPlot* ChartWidget::Plot() const {
    return d->plot;
}

// ------------------------------------------------------------------ the mouse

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
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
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
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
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
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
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
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        const double notches = e->angleDelta().y() / 120.0;
        if (notches != 0 && d->dragButton == Qt::NoButton)
            ZoomAbout(e->position().toPoint(), std::pow(kWheelStepFactor, notches));
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// --------------------------------------------------------------- the readout

QString ChartWidget::ReadoutText(QPoint pos) const {
    // In the legend's order: the latest curves, then the kept runs.
    std::vector<ReadoutCurve> curves;
    for (const auto& s : d->series)
        if (!s->readoutName_.isEmpty())
            curves.push_back({s->graph_, s->readoutName_, s->readoutFormat_});
    for (const Impl::KeptRun& run : d->kept)
        for (const Impl::KeptCurve& c : run.curves)
            if (!c.readoutName.isEmpty())
                curves.push_back({c.graph,
                                  c.readoutName + QStringLiteral("（") + run.name.trimmed() +
                                      QStringLiteral("）"),
                                  c.format});
    if (!d->plot->axisRect()->rect().contains(pos))
        return {};
    const double x = d->plot->xAxis->pixelToCoord(pos.x());
    QStringList lines;
    double headerKey = std::numeric_limits<double>::quiet_NaN();
    for (const ReadoutCurve& c : curves) {
        if (!c.graph->visible())
            continue;
        const LogSafeGraph* curve = Curve(c.graph);
        const int i = curve->Nearest(x);
        if (i < 0)
            continue;
        const QCPGraphData p(curve->KeyAt(i), curve->ValueAt(i));
        QString line = c.name + QStringLiteral("  ") + ReadoutValue(p.value, c.format);
        if (std::isnan(headerKey)) {
            headerKey = p.key;
            lines << QStringLiteral("温度  %1 K（1000/T = %2）")
                         .arg(QString::number(1000.0 / p.key, 'g', 6),
                              QString::number(p.key, 'g', 6));
        } else if (p.key != headerKey) {
            line += QStringLiteral("（%1 K）").arg(QString::number(1000.0 / p.key, 'g', 6));
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

void ChartWidget::UpdateReadout(QPoint pos) {
    const QString text = ReadoutText(pos);
    if (text.isEmpty()) {
        d->readout->Clear();
        return;
    }
    // A marker on each curve's point, where it lies inside the plot area.
    std::vector<std::pair<QPointF, QColor>> marks;
    const QRect area = d->plot->axisRect()->rect();
    const double x = d->plot->xAxis->pixelToCoord(pos.x());
    auto mark = [&](const QCPGraph* graph) {
        if (!graph->visible())
            return;
        const LogSafeGraph* curve = Curve(graph);
        const int i = curve->Nearest(x);
        if (i < 0)
            return;
        const QCPGraphData p(curve->KeyAt(i), curve->ValueAt(i));
        const QPointF at(d->plot->xAxis->coordToPixel(p.key),
                         d->plot->yAxis->coordToPixel(p.value));
        if (std::isfinite(at.x()) && std::isfinite(at.y()) && area.contains(at.toPoint()))
            marks.emplace_back(at, graph->pen().color());
    };
    for (const auto& s : d->series)
        if (!s->readoutName_.isEmpty())
            mark(s->graph_);
    for (const Impl::KeptRun& run : d->kept)
        for (const Impl::KeptCurve& c : run.curves)
            if (!c.readoutName.isEmpty())
                mark(c.graph);
    d->readout->setGeometry(d->plot->rect());
    d->readout->Show(pos, text, std::move(marks));
}

// ------------------------------------------------------------------- figures

// While a figure is drawn: the figure's legend and left-axis title; the
// screen's come back afterwards.
class ChartWidget::FigureScope {
  public:
    explicit FigureScope(const ChartWidget* chart) : chart_(chart) {
        // Figures are drawn at the normal size whatever the screen's scale.
        chart_->ApplyDisplayLook(1);
        QCPAxis* left = chart_->d->plot->yAxis;
        screenTitle_ = left->label();
        if (!chart_->d->figureLeftTitle.isEmpty())
            left->setLabel(chart_->d->figureLeftTitle);
        chart_->UpdateLegend(true);
    }
    ~FigureScope() {
        chart_->d->plot->yAxis->setLabel(screenTitle_);
        chart_->UpdateLegend(false);
        chart_->ApplyDisplayLook(chart_->d->displayScale);
        const_cast<ChartWidget*>(chart_)->RequestReplot();
    }
    FigureScope(const FigureScope&) = delete;
    FigureScope& operator=(const FigureScope&) = delete;

  private:
    const ChartWidget* chart_;
    QString screenTitle_;
};

QImage ChartWidget::ToImage(double scale) const {
    FigureScope figure(this);
    return d->plot->toPixmap(d->plot->width(), d->plot->height(), scale).toImage();
}

QByteArray ChartWidget::ToPng(double scale) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ToImage(scale).save(&buffer, "PNG");
    return bytes;
}

namespace {
void PaintPlot(QCustomPlot* plot, QCPPainter& painter, QRect page) {
    const int w = plot->width();
    const int h = plot->height();
    if (w <= 0 || h <= 0 || page.isEmpty())
        return;
    painter.setModes(QCPPainter::pmVectorized | QCPPainter::pmNoCaching);
    const double s = std::min(double(page.width()) / w, double(page.height()) / h);
    const QSize fitted(int(w * s), int(h * s));
    painter.setViewport(QRect(page.topLeft() + QPoint((page.width() - fitted.width()) / 2,
                                                      (page.height() - fitted.height()) / 2),
                              fitted));
    painter.setWindow(0, 0, w, h);
    plot->toPainter(&painter, w, h);
}
} // namespace

QByteArray ChartWidget::ToSvg() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = d->plot->size();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(d->titleText);
    QCPPainter painter;
    if (painter.begin(&generator)) {
        FigureScope figure(this);
        LogSafeGraph::clipToAxes = true;
        PaintPlot(d->plot, painter, QRect(QPoint(0, 0), size));
        LogSafeGraph::clipToAxes = false;
        painter.end();
    }
    buffer.close();
    return SvgWithFontFallbacks(bytes);
}

QByteArray ChartWidget::ToPdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(d->titleText);
        writer.setCreator(QStringLiteral("duvadovudiva"));
        writer.setResolution(72);
        writer.setPageSize(
            QPageSize(QSizeF(d->plot->size()), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PaintOn(&writer);
    }
    return bytes;
}

bool ChartWidget::PaintOn(QPaintDevice* device) const {
    QCPPainter painter;
    if (!painter.begin(device))
        return false;
    FigureScope figure(this);
    PaintPlot(d->plot, painter, painter.viewport());
    return painter.end();
}

void ChartWidget::SetFigureLeftTitle(const QString& title) {
    d->figureLeftTitle = title;
}

// ------------------------------------------------------------------- legend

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

std::vector<LegendEntry> ChartWidget::LegendEntries(bool figure) const {
    std::vector<LegendEntry> entries;
    std::vector<const ChartSeries*> shown;
    for (const auto& s : d->series)
        if (s->Active() && s->Count() > 0)
            shown.push_back(s.get());
    if (shown.size() > 1 && (figure || d->curveKeyOnScreen))
        for (const ChartSeries* s : shown)
            if (!s->legendText_.isEmpty())
                entries.push_back({s->graph_->pen(), s->legendText_});
    if (!d->kept.empty()) {
        if (!d->latestRunName.isEmpty()) {
            const ChartSeries* first = shown.empty() ? d->series.front().get() : shown.front();
            entries.push_back({first->graph_->pen(), d->latestRunName.trimmed()});
        }
        for (const Impl::KeptRun& run : d->kept) {
            for (const Impl::KeptCurve& c : run.curves) {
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
        const int step = std::max(1, n / 2000);
        QPolygonF line;
        for (int i = 0; i < n; i += step) {
            const double y = curve->ValueAt(i);
            if (std::isnan(y) || (yLog && !(y > 0))) {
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
    d->legend->Place(lines);
}

// --------------------------------------------------------------- kept runs

bool ChartWidget::KeepRun(const QString& runName, int maxKept) {
    if (maxKept <= 0)
        return false;
    Impl::KeptRun run{
        runName,           {}, d->bottom->Minimum(), d->bottom->Maximum(), d->left->Minimum(),
        d->left->Maximum()};
    for (const auto& s : d->series) {
        if (s->Count() == 0)
            continue;
        auto* graph = new LogSafeGraph(d->plot->xAxis, d->plot->yAxis);
        graph->setLayer(QStringLiteral("kept"));
        graph->setData(s->graph_->data());
        graph->Show(Curve(s->graph_)->Shown());
        Curve(s->graph_)->Show(nullptr);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        graph->setAdaptiveSampling(true);
        graph->setPen(s->graph_->pen()); // restyled below
        graph->setVisible(s->Active());
        // The series goes on with a container of its own.
        s->graph_->setData(NewSeriesData());
        run.curves.push_back({graph, s->index_, s->readoutName_, s->readoutFormat_});
    }
    if (run.curves.empty())
        return false;
    d->kept.push_front(std::move(run));
    while (int(d->kept.size()) > maxKept) {
        for (const Impl::KeptCurve& c : d->kept.back().curves)
            d->plot->removeGraph(c.graph);
        d->kept.pop_back();
    }
    // Lighter and more broken with age, so each run stays apart from the
    // others on paper too.
    static const Qt::PenStyle kStyles[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine, Qt::SolidLine};
    for (std::size_t age = 0; age < d->kept.size(); ++age) {
        for (const Impl::KeptCurve& c : d->kept[age].curves) {
            const QColor base = d->series[std::size_t(c.series)]->graph_->pen().color();
            QPen pen(Lighter(base, 0.45 + 0.08 * double(age)));
            pen.setStyle(kStyles[age % std::size(kStyles)]);
            c.graph->setPen(pen);
        }
    }
    d->readout->Clear();
    RequestReplot();
    return true;
}

int ChartWidget::KeptRunCount() const {
    return int(d->kept.size());
}

void ChartWidget::ClearKeptRuns() {
    for (const Impl::KeptRun& run : d->kept)
        for (const Impl::KeptCurve& c : run.curves)
            d->plot->removeGraph(c.graph);
    d->kept.clear();
    d->readout->Clear();
    RequestReplot();
}

void ChartWidget::SetRunNames(const QString& latest, const QStringList& kept) {
    d->latestRunName = latest;
    for (std::size_t age = 0; age < d->kept.size() && age < std::size_t(kept.size()); ++age)
        d->kept[age].name = kept[qsizetype(age)];
    d->readout->Clear();
    RequestReplot();
}

QString ChartWidget::KeptRunName(int age) const {
    return age >= 0 && age < KeptRunCount() ? d->kept[std::size_t(age)].name : QString();
}

bool ChartWidget::KeptValueRange(double& low, double& high) const {
    bool any = false;
    for (const Impl::KeptRun& run : d->kept) {
        for (const Impl::KeptCurve& c : run.curves) {
            if (!c.graph->visible())
                continue;
            const LogSafeGraph* curve = Curve(c.graph);
            for (int i = 0, n = curve->PointCount(); i < n; ++i) {
                const double y = curve->ValueAt(i);
                if (!std::isfinite(y))
                    continue;
                low = any ? std::min(low, y) : y;
                high = any ? std::max(high, y) : y;
                any = true;
            }
        }
    }
    return any;
}

void ChartWidget::CoverKeptRuns() {
    if (d->kept.empty())
        return;
    auto cover = [](ChartAxis& axis, double lo, double hi) {
        double a = axis.Minimum(), b = axis.Maximum();
        if (std::isnan(a) || std::isnan(b))
            return;
        if (a > b)
            std::swap(a, b);
        if (lo > hi)
            std::swap(lo, hi);
        if (lo < a || hi > b)
            axis.SetMinMax(std::min(a, lo), std::max(b, hi));
    };
    for (const Impl::KeptRun& run : d->kept) {
        cover(*d->bottom, run.xMin, run.xMax);
        cover(*d->left, run.yMin, run.yMax);
    }
}

// ------------------------------------------------------------------ shading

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

// ----------------------------------------------------------- display scale

void ChartWidget::SetDisplayScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0 || scale == d->displayScale)
        return;
    d->displayScale = scale;
    ApplyDisplayLook(scale);
}

double ChartWidget::DisplayScale() const {
    return d->displayScale;
}

void ChartWidget::ApplyDisplayLook(double scale) const {
    if (scale == d->appliedScale)
        return;
    QCustomPlot* plot = d->plot;
    if (d->normalAxes.empty()) {
        for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->xAxis2, plot->yAxis2})
            d->normalAxes.push_back({axis, axis->basePen(), axis->tickPen(), axis->subTickPen(),
                                     axis->tickLengthIn(), axis->tickLengthOut(),
                                     axis->subTickLengthIn(), axis->subTickLengthOut()});
        d->normalIconSize = plot->legend->iconSize();
    }
    d->appliedScale = scale;
    auto pen = [scale](QPen p) {
        if (scale != 1)
            p.setWidthF(std::max(1.0, p.widthF()) * scale);
        return p;
    };
    auto length = [scale](int pixels) { return int(std::lround(pixels * scale)); };

    const QFont font = ChartFont(scale);
    plot->setFont(font);
    plot->legend->setFont(font);
    plot->legend->setIconSize(
        QSize(length(d->normalIconSize.width()), length(d->normalIconSize.height())));
    if (d->title)
        d->title->setFont(font);
    for (const Impl::AxisLook& look : d->normalAxes) {
        look.axis->setTickLabelFont(font);
        look.axis->setLabelFont(font);
        look.axis->setBasePen(pen(look.basePen));
        look.axis->setTickPen(pen(look.tickPen));
        look.axis->setSubTickPen(pen(look.subTickPen));
        look.axis->setTickLength(length(look.tickIn), length(look.tickOut));
        look.axis->setSubTickLength(length(look.subTickIn), length(look.subTickOut));
    }
    d->readout->setFont(font);
    // Read by the curves when they draw their lines.
    plot->setProperty(kPenScaleProperty, scale);
    d->plot->replot(QCustomPlot::rpQueuedReplot);
}
