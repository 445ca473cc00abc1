// SPDX-License-Identifier: GPL-3.0-or-later
// A curve of a chart and the points it shows.
//
// Points. x is kept ascending by the series; adding a point at either end
// (the normal case: a sweep adds x = 1000/T from the right to the left) is
// amortised O(1), a batch is O(batch). Adding points does not repaint: call
// RequestReplot (ChartWidget) once per batch.
//
// On a logarithmic axis a point with y <= 0 has no place: it is left out of
// the drawn line, which breaks there (a density that underflowed to 0 at the
// lowest temperatures just ends the curve). The point stays in the series
// (Count, X, Y).
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

#include <memory>

class ChartWidget;
class QCPGraph;

// How the hover readout writes a curve's value.
enum class ReadoutFormat {
    Plain,         // up to 6 significant digits, no unit
    Density,       // 3 significant digits with a power of ten, "1.23×10^16 cm^-3"
    ElectronVolts, // four decimals, "0.5845 eV"
};

// Points a series shows without holding a copy of them: Count() points in
// ascending x (equal neighbours allowed), y unordered. The series keeps the
// object alive. Its points may grow in number between two replots, at
// either end, but the points it has never change.
class CurvePoints {
  public:
    virtual ~CurvePoints() = default;
    virtual int Count() const = 0;
    // 0 <= i < Count().
    virtual double X(int i) const = 0;
    virtual double Y(int i) const = 0;
};

// One curve of a chart. Points are (x, y); x is kept in ascending order by the
// curve, y unordered.
class ChartSeries {
  public:
    void AddXY(double x, double y);
    // Adds min(x.size(), y.size()) points.
    void AddPoints(const QVector<double>& x, const QVector<double>& y);
    // Shows `points` in place of the points held, which are dropped. Only
    // the points that can be seen are read when the chart is drawn. Adding
    // points to the series later copies the shown ones into it first;
    // Clear() lets them go.
    void ShowPoints(std::shared_ptr<const CurvePoints> points);
    void Clear();
    int Count() const;
    // An inactive series keeps its points but is not drawn.
    bool Active() const;
    void SetActive(bool active);
    // The i-th point in ascending x, 0 <= i < Count().
    double X(int i) const;
    double Y(int i) const;
    QColor Color() const;
    // The curve's name and value format in the hover readout; a curve
    // without a name is not read out.
    void SetReadout(const QString& name, ReadoutFormat format);
    QString ReadoutName() const;
    // The curve's name in the legend (see ChartWidget for when it is listed).
    void SetLegendText(const QString& text);
    QString LegendText() const;
    void SetStyle(Qt::PenStyle style);

  private:
    friend class ChartWidget;
    ChartSeries(ChartWidget* chart, QCPGraph* graph, int index)
        : chart_(chart), graph_(graph), index_(index) {}
    ChartWidget* chart_;
    QCPGraph* graph_;
    int index_ = 0;
    QString legendText_;
    QString readoutName_;
    ReadoutFormat readoutFormat_ = ReadoutFormat::Plain;
};
