#include "chartwidget.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double kLinearLimit = 1e249;  // the plot library refuses |ends| >= 1e250
constexpr double kLogSpanLimit = 1e300; // upper / lower must stay finite
constexpr double kMinSpan = 1e-270;     // the library refuses spans under 1e-280
constexpr int kMaxLogLabels = 8;
constexpr int kMaxFixedTicks = 100;

QFont ChartFont() {
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
    font.setPixelSize(12);
    return font;
}

// Log ticks at whole powers of ten, k decades apart (see chartwidget.h).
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

// A graph that leaves points with y <= 0 out of its line on a logarithmic
// value axis (they have no place there): the line breaks at them.
class LogSafeGraph : public QCPGraph {
  public:
    using QCPGraph::QCPGraph;

  protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        if (valueAxis()->scaleType() != QCPAxis::stLogarithmic)
            return;
        for (QCPGraphData& point : *lineData)
            if (!(point.value > 0))
                point.value = std::numeric_limits<double>::quiet_NaN();
    }
};

} // namespace

struct ChartWidget::Impl {
    QCustomPlot* plot = nullptr;
    QCPTextElement* title = nullptr;
    QString titleText;
    std::vector<std::unique_ptr<ChartSeries>> series;
    std::unique_ptr<ChartAxis> left;
    std::unique_ptr<ChartAxis> bottom;
    QList<QCPItemRect*> shading;
};

// ---------------------------------------------------------------- ChartSeries

void ChartSeries::AddXY(double x, double y) {
    graph_->addData(x, y);
}

void ChartSeries::AddPoints(const QVector<double>& x, const QVector<double>& y) {
    const qsizetype n = std::min(x.size(), y.size());
    if (n == 0)
        return;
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
    // so the graph can put the whole batch in front of its data at once.
    QVector<double> rx(n), ry(n);
    for (qsizetype i = 0; i < n; ++i) {
        rx[i] = x[n - 1 - i];
        ry[i] = y[n - 1 - i];
    }
    graph_->addData(rx, ry, true);
}

void ChartSeries::Clear() {
    graph_->data()->clear();
    chart_->RequestReplot();
}

int ChartSeries::Count() const {
    return graph_->data()->size();
}

bool ChartSeries::Active() const {
    return graph_->visible();
}

void ChartSeries::SetStyle(Qt::PenStyle style, const QString& name) {
    QPen pen = graph_->pen();
    pen.setStyle(style);
    graph_->setPen(pen);
    graph_->setName(name);
    chart_->RequestReplot();
}

void ChartSeries::SetInLegend(bool listed) {
    if (listed)
        graph_->addToLegend();
    else
        graph_->removeFromLegend();
    chart_->RequestReplot();
}

void ChartSeries::SetActive(bool active) {
    graph_->setVisible(active);
    chart_->RequestReplot();
}

double ChartSeries::X(int i) const {
    return graph_->data()->at(i)->key;
}

double ChartSeries::Y(int i) const {
    return graph_->data()->at(i)->value;
}

QColor ChartSeries::Color() const {
    return graph_->pen().color();
}

// ------------------------------------------------------------------ ChartAxis

ChartAxis::ChartAxis(ChartWidget* chart, QCPAxis* axis) : chart_(chart), axis_(axis) {
    minimum_ = axis->range().lower;
    maximum_ = axis->range().upper;
}

void ChartAxis::SetMinMax(double minimum, double maximum) {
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
    plot->legend->setVisible(false);
    plot->setInteractions(QCP::Interactions());
    const QFont font = ChartFont();
    plot->setFont(font);
    plot->legend->setFont(font);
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

    connect(plot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton && d->plot->rect().contains(event->pos()))
            emit clicked();
    });
}

ChartWidget::~ChartWidget() {
    delete d;
}

ChartSeries& ChartWidget::AddSeries(const QColor& color) {
    QCPGraph* graph = new LogSafeGraph(d->plot->xAxis, d->plot->yAxis);
    graph->setPen(QPen(color));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAdaptiveSampling(true);
    d->series.emplace_back(new ChartSeries(this, graph));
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
        d->title = new QCPTextElement(d->plot, text, ChartFont());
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
    d->plot->replot(QCustomPlot::rpQueuedReplot);
}

QCustomPlot* ChartWidget::plot() const {
    return d->plot;
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Clicks on the plot arrive through its own signal (see the constructor).
    QWidget::mouseReleaseEvent(event);
}

void ChartWidget::SetLegendVisible(bool visible, Qt::Alignment corner) {
    d->plot->axisRect()->insetLayout()->setInsetAlignment(0, corner);
    d->plot->legend->setBrush(QColor(255, 255, 255, 220));
    d->plot->legend->setVisible(visible);
    RequestReplot();
}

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
