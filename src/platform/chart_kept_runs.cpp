// SPDX-License-Identifier: GPL-3.0-or-later
// Earlier runs kept on a chart beside the latest one.
#include "platform/chart_impl.h"

#include "platform/chart_graph.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace chart_internal;

namespace {

// A curve's colour lightened towards white by `amount` (0..1).
QColor Lighter(const QColor& color, double amount) {
    // Each channel covers the fraction `amount` of its distance to 255: at 0.45 a channel of 0
    // becomes 115, while one at 255 stays there.
    auto mix = [amount](int c) { return int(std::lround(c + (255 - c) * amount)); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

} // namespace

bool ChartWidget::KeepRun(const QString& runName, int maxKept) {
    if (maxKept <= 0)
        return false;
    // The axis ends are noted as they stand now, so that CoverKeptRuns can later widen the axes to
    // what this run was seen in.
    Impl::KeptRun run{
        runName,           {}, d->bottom->Minimum(), d->bottom->Maximum(), d->left->Minimum(),
        d->left->Maximum()};
    for (const auto& s : d->series) {
        if (s->Count() == 0)
            continue;
        // The constructor registers the graph with the plot, which owns it from then on; the run
        // only points to it, and removeGraph deletes it.
        auto* graph = new LogSafeGraph(d->plot->xAxis, d->plot->yAxis);
        graph->setLayer(QStringLiteral("kept"));
        // Both forms of points change hands without copying: the container is shared here until
        // the series gets a new one below, and the shown points are handed over by pointer.
        // Without that new container, points added to the series would also appear in the kept
        // curve.
        graph->setData(s->graph_->data());
        graph->Show(Curve(s->graph_)->Shown());
        Curve(s->graph_)->Show(nullptr);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        graph->setAdaptiveSampling(true);
        graph->setPen(s->graph_->pen()); // restyled below
        // A curve that was switched off stays hidden, and the value range and the legend pass over
        // it.
        graph->setVisible(s->Active());
        // The series goes on with a container of its own.
        s->graph_->setData(NewSeriesData());
        run.curves.push_back({graph, s->index_, s->readoutName_, s->readoutFormat_});
    }
    // Here the loop has made no graph and changed no series, so the chart is as it was before the
    // call.
    if (run.curves.empty())
        return false;
    // The newest run goes in front, which makes a run's index its age.
    d->kept.push_front(std::move(run));
    while (int(d->kept.size()) > maxKept) {
        // The graphs go before their run does, because the run holds the pointers needed to remove
        // them.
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
            // The colour starts from the series' own pen, not the kept graph's, so lightening does
            // not add up as runs age. The newest run is dashed at 0.45, the next dotted at 0.53.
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
    // Names are matched by age, newest first; runs beyond the end of `kept` keep the name they
    // have, and surplus names are ignored.
    for (std::size_t age = 0; age < d->kept.size() && age < std::size_t(kept.size()); ++age)
        d->kept[age].name = kept[qsizetype(age)];
    d->readout->Clear();
    RequestReplot();
}

QString ChartWidget::KeptRunName(int age) const {
    return age >= 0 && age < KeptRunCount() ? d->kept[std::size_t(age)].name : QString();
}

// `low` and `high` are written only when true is returned.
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
                // The first finite value replaces whatever the caller passed in: values 5, NaN, 2
                // give low 2 and high 5.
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
    // Widens an axis and never narrows it: with the axis at 0 to 10, a run seen over 5 to 20 makes
    // it 0 to 20. An axis with a NaN end is left alone.
    auto cover = [](ChartAxis& axis, double lo, double hi) {
        double a = axis.Minimum(), b = axis.Maximum();
        if (std::isnan(a) || std::isnan(b))
            return;
        // The ends are sorted first, since the comparisons below take `a` and `lo` as the lower
        // ones.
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
