// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_overlay.h"

#include "platform/chart_widget.h"

#include <QBoxLayout>
#include <qcustomplot.h>

#include <cmath>

ChartOverlayCurve::ChartOverlayCurve(ChartWidget* chart, const QColor& color)
    : QObject(chart), chart_(chart) {
    graph_ = chart->Plot()->addGraph();
    graph_->setPen(QPen(color, 2));
    graph_->setScatterStyle(QCPScatterStyle::ssNone);
    // Hidden while empty: the legend, readout and kept runs count visible
    // graphs.
    graph_->setVisible(false);
}

void ChartOverlayCurve::SetPoints(const QVector<double>& x, const QVector<double>& y) {
    QVector<double> keys, values;
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
        if (y[i] > 0 && std::isfinite(y[i]) && std::isfinite(x[i])) {
            keys.push_back(x[i]);
            values.push_back(y[i]);
        }
    graph_->setData(keys, values);
    graph_->setVisible(!keys.isEmpty());
    chart_->RequestReplot();
}

void ChartOverlayCurve::Clear() {
    graph_->data()->clear();
    graph_->setVisible(false);
    chart_->RequestReplot();
}

int ChartOverlayCurve::Count() const {
    return graph_->dataCount();
}

double ChartOverlayCurve::X(int i) const {
    return graph_->data()->at(i)->key;
}

double ChartOverlayCurve::Y(int i) const {
    return graph_->data()->at(i)->value;
}

bool ChartOverlayCurve::Shown() const {
    return graph_->visible() && !graph_->data()->isEmpty();
}

QPen ChartOverlayCurve::Pen() const {
    return graph_->pen();
}

bool ChartOverlayCurve::Bounds(double& xMin, double& xMax, double& yMin, double& yMax) const {
    if (graph_->data()->isEmpty())
        return false;
    bool found = false;
    const QCPRange keys = graph_->getKeyRange(found);
    const QCPRange values = graph_->getValueRange(found);
    xMin = keys.lower;
    xMax = keys.upper;
    yMin = values.lower;
    yMax = values.upper;
    return found;
}

ChartNote::ChartNote(ChartWidget* chart) : QLabel(chart) {
    setObjectName(QStringLiteral("ChartNote"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("ChartNote { background: #ffffe8; padding: 2px; }"));
    setToolTip(tr("クリックで閉じます"));
    // As tall as its lines, no taller: the plot keeps the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    hide();
    if (auto* layout = qobject_cast<QBoxLayout*>(chart->layout())) {
        layout->addWidget(this, 0);
        layout->setStretchFactor(chart->Plot(), 1);
    }
}

void ChartNote::SetNote(const QString& text) {
    setText(text);
    setVisible(!text.isEmpty());
}

void ChartNote::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    SetNote({});
}
