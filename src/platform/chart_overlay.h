// SPDX-License-Identifier: GPL-3.0-or-later
// Things drawn with a chart that are not among its series.
//
// ChartOverlayCurve: a curve over the series (a model matched to points by
// hand). It has no index, is not kept with runs, not read out, not listed
// in the legend on screen; it is drawn on screen and in figures while it
// has points, and a figure's legend lists it by its legend text (none: not
// listed), after the measured points.
// Points with y <= 0 or not finite are left out, so a logarithmic axis can
// show the rest.
//
// ChartNote: a strip of text under the chart's plot, for a readout that
// must not cover the curves. Empty text hides it; a click on it hides it.
// Its lines wrap between the parts of a readout, not inside a formula or
// between a number and its unit.
#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPen>
#include <QString>
#include <QVector>

class ChartWidget;
class QCPGraph;

class ChartOverlayCurve : public QObject {
    Q_OBJECT
  public:
    // Owned by `chart`.
    ChartOverlayCurve(ChartWidget* chart, const QColor& color);

    void SetPoints(const QVector<double>& x, const QVector<double>& y);
    void Clear();
    int Count() const;
    double X(int i) const;
    double Y(int i) const;
    // The smallest and largest x and y; false when there are no points.
    bool Bounds(double& xMin, double& xMax, double& yMin, double& yMax) const;
    // The text of its entry in a figure's legend.
    void SetLegendText(const QString& text) { legendText_ = text; }
    QString LegendText() const { return legendText_; }
    // Drawn now (it has points); the pen it is drawn with.
    bool Shown() const;
    QPen Pen() const;

  private:
    ChartWidget* chart_;
    QCPGraph* graph_;
    QString legendText_;
};

class ChartNote : public QLabel {
    Q_OBJECT
  public:
    // Placed under the plot of `chart`, which owns it.
    explicit ChartNote(ChartWidget* chart);
    void SetNote(const QString& text);
    // The text as given to SetNote ("" while hidden).
    QString Note() const;
    // `text` with the spaces that must not break made non-breaking: those
    // inside brackets, beside an operator (= ≈ − + × · /) and after a digit.
    static QString KeepFormulasWhole(const QString& text);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString note_;
};
