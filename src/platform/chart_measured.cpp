// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_measured.h"

#include "platform/chart_impl.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

bool LogarithmicValues(const QCustomPlot* plot) {
    return plot->yAxis->scaleType() == QCPAxis::stLogarithmic;
}

} // namespace

void MeasuredMarks::Set(std::vector<MeasuredMark> marks, const QColor& color,
                        const QString& legendText, const QString& readoutName) {
    const auto byX = [](const MeasuredMark& a, const MeasuredMark& b) { return a.x < b.x; };
    // Files run up or down in temperature: both orders are met without a
    // sort (strictly falling x reversed is what the stable sort gives).
    const auto notFalling = [](const MeasuredMark& a, const MeasuredMark& b) {
        return !(a.x > b.x);
    };
    if (std::adjacent_find(marks.begin(), marks.end(), notFalling) == marks.end())
        std::reverse(marks.begin(), marks.end());
    else if (!std::is_sorted(marks.begin(), marks.end(), byX))
        std::stable_sort(marks.begin(), marks.end(), byX);
    marks_ = std::move(marks);
    color_ = color;
    legendText_ = legendText;
    readoutName_ = readoutName;
    if (!graph_) {
        // Made on first use, so that the marks are drawn over the curves.
        graph_ = plot_->addGraph();
        graph_->setLineStyle(QCPGraph::lsNone);
        // The legend of the chart lists its own entries.
        graph_->removeFromLegend();
        bars_ = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
        bars_->removeFromLegend();
        bars_->setDataPlottable(graph_);
        bars_->setErrorType(QCPErrorBars::etValueError);
        bars_->setWhiskerWidth(kMarkerSize);
    }
    graph_->setPen(MarkerPen());
    graph_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, MarkerPen(), QBrush(Qt::white), kMarkerSize));
    QVector<double> x, y;
    x.reserve(Count());
    y.reserve(Count());
    for (const MeasuredMark& m : marks_) {
        x.append(m.x);
        y.append(m.y);
    }
    graph_->setData(x, y, true);
    graph_->setVisible(true);
    QPen barPen(color_.darker(120));
    barPen.setWidthF(1);
    bars_->setPen(barPen);
    ApplyBars();
}

void MeasuredMarks::Clear() {
    marks_.clear();
    legendText_.clear();
    readoutName_.clear();
    if (graph_) {
        graph_->data()->clear();
        graph_->setVisible(false);
        bars_->data()->clear();
        bars_->setVisible(false);
    }
}

void MeasuredMarks::ApplyBars() {
    if (!HasErrorBars()) {
        bars_->data()->clear();
        bars_->setVisible(false);
        return;
    }
    const bool log = LogarithmicValues(plot_);
    QVector<double> minus, plus;
    minus.reserve(Count());
    plus.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        minus.append(marks_[size_t(i)].y - BarLow(i, log));
        plus.append(marks_[size_t(i)].sigma);
    }
    bars_->setData(minus, plus);
    bars_->setVisible(true);
}

bool MeasuredMarks::HasErrorBars() const {
    return std::any_of(marks_.begin(), marks_.end(),
                       [](const MeasuredMark& m) { return m.sigma > 0; });
}

double MeasuredMarks::BarLow(int i, bool logarithmic) const {
    const MeasuredMark& m = marks_[size_t(i)];
    const double low = m.y - m.sigma;
    return logarithmic && !(low > m.y / 10) ? m.y / 10 : low;
}

QPen MeasuredMarks::MarkerPen() const {
    QPen pen(color_.darker(110));
    pen.setWidthF(1.5);
    return pen;
}

int MeasuredMarks::Nearest(double x) const {
    if (marks_.empty() || std::isnan(x))
        return -1;
    const auto it = std::lower_bound(marks_.begin(), marks_.end(), x,
                                     [](const MeasuredMark& m, double v) { return m.x < v; });
    if (it == marks_.end())
        return Count() - 1;
    if (it == marks_.begin())
        return 0;
    return std::fabs(it->x - x) < std::fabs((it - 1)->x - x) ? int(it - marks_.begin())
                                                             : int(it - marks_.begin()) - 1;
}

bool MeasuredMarks::Ranges(bool logarithmic, double& xLow, double& xHigh, double& yLow,
                           double& yHigh) const {
    if (marks_.empty())
        return false;
    xLow = marks_.front().x;
    xHigh = marks_.back().x;
    yLow = yHigh = marks_.front().y;
    for (int i = 0; i < Count(); ++i) {
        const MeasuredMark& m = marks_[size_t(i)];
        yLow = std::min(yLow, m.sigma > 0 ? BarLow(i, logarithmic) : m.y);
        yHigh = std::max(yHigh, m.y + m.sigma);
    }
    return true;
}

MeasuredMarks& ChartWidget::Measured(int set) const {
    std::unique_ptr<MeasuredMarks>& marks = d->measured[set > 0 && set < kMeasuredSets ? set : 0];
    if (!marks)
        marks = std::make_unique<MeasuredMarks>(d->plot);
    return *marks;
}

namespace {

// Sets `axis` to take in low..high with room around it: 3 % of the span
// shown afterwards on each side (at least `minimumRoom`), measured in
// decades on a logarithmic axis. `alone`: the range alone; otherwise the
// axis is only widened.
void CoverRange(ChartAxis& axis, double low, double high, double minimumRoom, bool alone) {
    const bool log = axis.Logarithmic();
    auto measure = [log](double v) { return log ? std::log10(v) : v; };
    auto value = [log](double m) { return log ? std::pow(10.0, m) : m; };
    const double a = std::min(axis.Minimum(), axis.Maximum());
    const double b = std::max(axis.Minimum(), axis.Maximum());
    const bool widen = !alone && !std::isnan(a) && !std::isnan(b);
    double lo = measure(low), hi = measure(high);
    // The ends kept when widening; an end of a logarithmic axis at 0 or
    // below stays as it is (it shows as far down as the axis goes).
    const bool keepLow = widen && log && !(a > 0);
    const double ma = widen && !keepLow ? measure(a) : lo;
    const double mb = widen ? measure(b) : hi;
    const double span = std::max(hi, mb) - std::min(lo, ma);
    const double room = std::max(span * 0.03, minimumRoom);
    lo -= room;
    hi += room;
    if (widen) {
        if ((keepLow || lo >= ma) && hi <= mb)
            return;
        axis.SetMinMax(keepLow ? a : value(std::min(lo, ma)), value(std::max(hi, mb)));
        return;
    }
    axis.SetMinMax(value(lo), value(hi));
}

} // namespace

void CoverMeasuredMarks(ChartWidget& chart, bool alone) {
    ChartAxis& left = chart.LeftAxis();
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool any = false;
    for (int set = 0; set < ChartWidget::kMeasuredSets; ++set) {
        double a, b, c, e;
        if (!chart.Measured(set).Ranges(left.Logarithmic(), a, b, c, e))
            continue;
        x0 = any ? std::min(x0, a) : a;
        x1 = any ? std::max(x1, b) : b;
        y0 = any ? std::min(y0, c) : c;
        y1 = any ? std::max(y1, e) : e;
        any = true;
    }
    if (!any)
        return;
    CoverRange(chart.BottomAxis(), x0, x1, 0.1, alone);
    CoverRange(left, y0, y1, left.Logarithmic() ? 0.1 : std::fabs(y1) * 1e-3, alone);
    // 1000/T is positive.
    ChartAxis& bottom = chart.BottomAxis();
    if (bottom.Minimum() < 0 && x0 > 0)
        bottom.SetMinMax(0, bottom.Maximum());
}
