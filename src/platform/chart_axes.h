// SPDX-License-Identifier: GPL-3.0-or-later
// An axis of a chart: its range, tick spacing, label format and title.
//
// Ranges. An axis never ranges itself: SetMinMax gives both ends, and
// Minimum()/Maximum() read back exactly what was given. The range actually
// shown (ShownMinimum()/ShownMaximum()) is made valid from it:
//   - a NaN end leaves the shown range as it was;
//   - ends given the wrong way round are swapped;
//   - linear: ends are clamped to +-1e249 (the plot library refuses wider);
//     ends closer than 1e-270 around a middle m become m -+ |m|/10
//     (m -+ 1 for m = 0, at least m -+ 1e-270);
//   - logarithmic: the upper end u is clamped to 1e-270..1e249 (u <= 0 shows
//     1..10); the lower end becomes at least max(u / 1e300, DBL_MIN), so an
//     end <= 0 (a density that underflowed to 0) or one more than 300 decades
//     under u shows from u / 1e300; equal ends v become v/10 .. v*10.
//   The 300-decade limit keeps u / lower finite, which the log mapping needs;
//   the library refuses spans under 1e-280, hence the floor of u.
//
// Logarithmic ticks: one label per 10^k with k from 1, 2, 3, 5, 10, 20, 25,
// 50, 100 decades, the smallest that leaves at most 8 labels; sub-ticks at
// 2..9 x 10^e for k = 1, otherwise at every decade (k <= 10) or every k/5
// decades. Under 1.6 decades the ticks are linear: five at most, fewer where
// the axis is too short for their labels, and a power-of-ten label has the
// decimals its step needs (2.5·10², 3.0·10²).
#pragma once

#include <QString>

class ChartWidget;
class QCPAxis;

class ChartAxis {
  public:
    // Sets both ends at once; the range it had before has no influence.
    void SetMinMax(double minimum, double maximum);
    // The ends as last given to SetMinMax.
    double Minimum() const;
    double Maximum() const;
    // The range the axis shows (see the rules at the top of this file).
    double ShownMinimum() const;
    double ShownMaximum() const;
    void SetLogarithmic(bool on);
    bool Logarithmic() const;
    // Number formats of the tick labels: "0.e+0" a one-digit mantissa with
    // its power of ten (1 x 10^17 shows as 10^17), "#0.0" and "0.0" fixed with
    // one decimal; any other text shows numbers with up to 6 significant
    // digits.
    void SetLabelFormat(const QString& format);
    QString LabelFormat() const;
    // Tick spacing of a linear axis; 0 (or less): automatic. A spacing that
    // would give more than 100 ticks is widened to a multiple of itself.
    // Logarithmic axes always space their ticks by the rule above.
    void SetIncrement(double increment);
    double Increment() const;
    void SetTitle(const QString& title);
    QString Title() const;

  private:
    friend class ChartWidget;
    ChartAxis(ChartWidget* chart, QCPAxis* axis);
    void ApplyRange();
    void ApplyTicker();
    ChartWidget* chart_;
    QCPAxis* axis_;
    QString format_;
    double increment_ = 0;
    double minimum_ = 0;
    double maximum_ = 0;
    bool logarithmic_ = false;
};
