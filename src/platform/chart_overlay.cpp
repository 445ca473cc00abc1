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
    note_ = text;
    setText(KeepFormulasWhole(text));
    setVisible(!text.isEmpty());
}

QString ChartNote::Note() const {
    return note_;
}

QString ChartNote::KeepFormulasWhole(const QString& text) {
    static const QString kOperators = QStringLiteral("=≈−+×·/<>");
    QString kept = text;
    int depth = 0;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && depth > 0)
            --depth;
        else if (c == QLatin1Char('\n'))
            depth = 0;
        if (c != QLatin1Char(' '))
            continue;
        const QChar before = i > 0 ? kept.at(i - 1) : QChar();
        const QChar after = i + 1 < kept.size() ? kept.at(i + 1) : QChar();
        // Two spaces in a row, and a space after a comma or a colon, part a
        // readout's pieces: they may break.
        if (before == QLatin1Char(' ') || after == QLatin1Char(' ') || before == QLatin1Char(',') ||
            before == QLatin1Char(':'))
            continue;
        if (depth > 0 || kOperators.contains(before) || kOperators.contains(after) ||
            before.isDigit())
            kept[i] = QChar(0x00A0);
    }
    return kept;
}

void ChartNote::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    SetNote({});
}
