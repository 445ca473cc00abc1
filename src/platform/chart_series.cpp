// SPDX-License-Identifier: GPL-3.0-or-later
// A curve of a chart: its points, look and names.
#include "platform/chart_impl.h"

#include "platform/chart_graph.h"

#include <algorithm>

using namespace chart_internal;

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
