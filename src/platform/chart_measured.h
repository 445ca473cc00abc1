// SPDX-License-Identifier: GPL-3.0-or-later
// Measured points on a chart: markers without a line, in the colour of the
// curve they go with, with error bars where an uncertainty is given; named
// in the legend and the hover readout. At most one set at a time; a new set
// replaces the old one.
//
// On a logarithmic axis a bar reaching down to 0 or below has no place: its
// lower end is drawn at a tenth of the point's value, which still shows an
// uncertainty as large as the value itself.
#pragma once

#include <QColor>
#include <QPen>
#include <QString>

#include <vector>

class QCustomPlot;
class QCPGraph;
class QCPErrorBars;

struct MeasuredMark {
    double x = 0;
    double y = 0;
    double sigma = 0; // 0: no uncertainty given
};

class MeasuredMarks {
  public:
    explicit MeasuredMarks(QCustomPlot* plot) : plot_(plot) {}

    // Shows `marks` (in any order) in place of those shown before.
    void Set(std::vector<MeasuredMark> marks, const QColor& color, const QString& legendText,
             const QString& readoutName);
    void Clear();

    // The marks in ascending x.
    int Count() const { return int(marks_.size()); }
    const MeasuredMark& At(int i) const { return marks_[size_t(i)]; }
    bool HasErrorBars() const;
    QString LegendText() const { return legendText_; }
    QString ReadoutName() const { return readoutName_; }
    QColor Color() const { return color_; }
    // The pen the legend draws its sample with.
    QPen MarkerPen() const;

    // The mark nearest to `x`; -1 when there is none.
    int Nearest(double x) const;
    // The x range of the marks and the y range of the marks with their bars
    // as drawn (positive ends only on a logarithmic axis). False when there
    // is no mark.
    bool Ranges(bool logarithmic, double& xLow, double& xHigh, double& yLow, double& yHigh) const;
    // The lower end of the bar of mark i as drawn.
    double BarLow(int i, bool logarithmic) const;

    QCPGraph* Graph() const { return graph_; }
    QCPErrorBars* ErrorBars() const { return bars_; }

    // Size of a marker in pixels at the normal scale.
    static constexpr double kMarkerSize = 7;

  private:
    void ApplyBars();
    QCustomPlot* plot_;
    QCPGraph* graph_ = nullptr;
    QCPErrorBars* bars_ = nullptr;
    std::vector<MeasuredMark> marks_;
    QColor color_;
    QString legendText_;
    QString readoutName_;
};

class ChartWidget;

// Sets the chart's axes (SetMinMax) to take in the marks with their bars
// and a little room around them (3 % of the span shown): `alone` fits them
// alone (a chart with no curve yet), otherwise the axes are only widened.
// Nothing without marks.
void CoverMeasuredMarks(ChartWidget& chart, bool alone);
