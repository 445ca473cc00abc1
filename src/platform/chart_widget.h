// SPDX-License-Identifier: GPL-3.0-or-later
// A line chart with series addressed by index, axes with fixed ranges and
// titles: what the window needs of a chart component, on QCustomPlot.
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
// decades. Under 1.6 decades the ticks are linear.
//
// Points. x is kept ascending by the series; adding a point at either end
// (the normal case: a sweep adds x = 1000/T from the right to the left) is
// amortised O(1), a batch is O(batch). Adding points does not repaint: call
// RequestReplot once per batch. Property setters (visibility, ranges, titles,
// formats, Clear) request a repaint themselves. All requests coalesce into
// one queued replot per event-loop turn. A chart that is hidden inside a
// shown window (a page not in front) replots when it is shown again.
//
// Everything here is used from the window thread only.
//
// On a logarithmic axis a point with y <= 0 has no place: it is left out of
// the drawn line, which breaks there (a density that underflowed to 0 at the
// lowest temperatures just ends the curve). The point stays in the series
// (Count, X, Y).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class QCustomPlot;
class QPaintDevice;
class QCPGraph;
class QCPAxis;

class ChartWidget;
class ChartLegend;
struct LegendEntry;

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

class ChartWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    // Adds a series at the next index. `color` is the curve colour. The
    // reference stays valid for the chart's lifetime.
    ChartSeries& AddSeries(const QColor& color);
    int SeriesCount() const;
    // 0 <= index < SeriesCount().
    ChartSeries& Series(int index);

    // The chart title: the text replaces every line the title had; lines are
    // separated by '\n'. An empty text removes the title.
    void SetTitle(const QString& text);
    QString Title() const;

    ChartAxis& LeftAxis();
    ChartAxis& BottomAxis();

    // Schedules one repaint for whatever changed (coalesced).
    void RequestReplot();

    QCustomPlot* Plot() const;

    // ---- The mouse (see the top of this file).
    // Pointer travel below which a press and release is a click, in pixels.
    static constexpr int kClickSlop = 4;
    void SetAnimatedZoom(bool on);
    bool AnimatedZoom() const;
    // Zooms to the rectangle between two points in plot pixels, as a left
    // drag from `from` to `to` does.
    void ZoomToPixels(QPoint from, QPoint to);
    // Moves the shown ranges by a pointer travel in pixels, as a right drag.
    void PanByPixels(QPoint delta);
    // Scales the shown ranges about a point in plot pixels: factor < 1 zooms in.
    void ZoomAbout(QPoint center, double factor);
    // Shows the ranges given by SetMinMax again.
    void ResetZoom();
    // The readout text for the pointer at `pos` (plot pixels): empty when
    // no curve with a readout name has a point or the pointer is outside
    // the plot area.
    QString ReadoutText(QPoint pos) const;

    // ---- Figures. The chart as it is drawn now, at its widget size, with
    // the curves' legend entries listed whenever it shows more than one
    // curve (also where the screen leaves them out) and the figure's own
    // left-axis title. SVG text names the font actually used and fallbacks.
    QImage ToImage(double scale) const;
    QByteArray ToPng(double scale) const;
    QByteArray ToSvg() const;
    QByteArray ToPdf() const;
    // Draws the chart onto `device` (a printer, a PDF writer), scaled to fill
    // its page and keeping its proportions.
    // False when nothing could be drawn (the device refused to start).
    bool PaintOn(QPaintDevice* device) const;
    // The left-axis title of figures; empty (the default): the chart's own.
    void SetFigureLeftTitle(const QString& title);

    // ---- Size on screen (a projector). Fonts, line widths, tick marks and
    // legend icons are drawn `scale` times their normal size; 1 is normal.
    // Figures (ToImage, ToPng, ToSvg, ToPdf, PaintOn) are always drawn at the
    // normal size. A scale that is not finite and above 0 is ignored.
    void SetDisplayScale(double scale);
    double DisplayScale() const;

    // ---- Earlier runs kept beside the latest one.
    // Moves the points of every series into a kept copy, drawn in a lighter
    // tone and a broken line, shown while its series is active; the series
    // are left empty. At most `maxKept` runs are kept: the oldest goes
    // first. The axis ranges the run had (Minimum/Maximum) are remembered.
    // False when no series had points (nothing was kept).
    bool KeepRun(const QString& runName, int maxKept);
    int KeptRunCount() const;
    // Drops every kept run.
    void ClearKeptRuns();
    // Widens both axes (SetMinMax) to cover the ranges of every kept run.
    void CoverKeptRuns();
    // The lowest and highest y of the kept curves shown now; false when
    // none is shown.
    bool KeptValueRange(double& low, double& high) const;
    // The legend names of the latest run and of the kept runs, newest first;
    // kept runs' readout names end in their run's name.
    void SetRunNames(const QString& latest, const QStringList& kept);
    QString KeptRunName(int age) const;

    // ---- The legend. It lists, in this order:
    //   - each shown series that has points and a legend text, when more
    //     than one series is shown (on screen only when
    //     SetCurveKeyOnScreen(true), the default; figures always);
    //   - while runs are kept: the latest run, then each kept run with a
    //     curve shown, newest first, by their run names.
    // It stands in the plot area's emptiest corner until the user drags it
    // elsewhere with the left button (which neither zooms nor clicks).
    void SetCurveKeyOnScreen(bool on);
    // The entries' texts as listed on screen, or in figures.
    QStringList LegendTexts(bool figure = false) const;
    ChartLegend& Legend() const;

    // Shades the given x ranges over the full height of the plot area,
    // behind the curves; an empty list removes the shading.
    void SetShadedRanges(const QVector<QPair<double, double>>& ranges, const QColor& color);
    int ShadedRangeCount() const;

  signals:
    // A left-button click (press and release without a drag) on the chart.
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    friend class ChartAxis;
    friend class ChartSeries;
    struct Impl;
    class FigureScope;
    void StopZoomAnimation();
    std::vector<LegendEntry> LegendEntries(bool figure) const;
    void UpdateLegend(bool figure) const;
    void PlaceLegend() const;
    void ShowRanges(double x0, double x1, double y0, double y1, bool animate);
    void AfterViewChange();
    void UpdateReadout(QPoint pos);
    // Sets fonts and pens for drawing at `scale` (see SetDisplayScale).
    void ApplyDisplayLook(double scale) const;
    Impl* d;
};
