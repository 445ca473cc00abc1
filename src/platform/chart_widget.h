// SPDX-License-Identifier: GPL-3.0-or-later
// A line chart with series addressed by index, axes with fixed ranges and
// titles: what the window needs of a chart component, on QCustomPlot.
//
// The axes (ranges, ticks) are described in chart_axes.h, the series and
// their points in chart_series.h.
//
// Property setters (visibility, ranges, titles, formats, Clear) request a
// repaint themselves; adding points does not. All requests coalesce into
// one queued replot per event-loop turn. A chart that is hidden inside a
// shown window (a page not in front) replots when it is shown again.
//
// Everything here is used from the window thread only.
#pragma once

#include "platform/chart_axes.h"
#include "platform/chart_series.h"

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
class QMouseEvent;
class QPaintDevice;
class QWheelEvent;

class ChartWidget;
class ChartLegend;
class MeasuredMarks;
struct LegendEntry;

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
    // Widens both axes (SetMinMax) to cover the ranges of every kept run
    // and the measured points.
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
    //   - in figures, each overlay curve drawn with a legend text
    //     (chart_overlay.h), counted as a curve like the series;
    //   - while runs are kept: the latest run, then each kept run with a
    //     curve shown, newest first, by their run names.
    // It stands in the plot area's emptiest corner until the user drags it
    // elsewhere with the left button (which neither zooms nor clicks).
    void SetCurveKeyOnScreen(bool on);
    // The entries' texts as listed on screen, or in figures.
    QStringList LegendTexts(bool figure = false) const;
    ChartLegend& Legend() const;

    // ---- Measured points beside the curves (chart_measured.h): listed in
    // the legend after the curves (on screen too), read out after them, and
    // counted as a curve when the legend decides whether to list curves.
    // Set 0 is the file's measured quantity; set 1 a second quantity of the
    // same file (a resistivity beside R_H), drawn over it. A set out of
    // range is set 0.
    static constexpr int kMeasuredSets = 2;
    MeasuredMarks& Measured(int set = 0) const;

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
    // The mouse on the plot; each returns true (the plot's own handling
    // stays off).
    bool MousePress(QMouseEvent* event);
    bool MouseMove(QMouseEvent* event);
    bool MouseRelease(QMouseEvent* event);
    bool MouseWheel(QWheelEvent* event);
    void UpdateReadout(QPoint pos);
    // Sets fonts and pens for drawing at `scale` (see SetDisplayScale).
    void ApplyDisplayLook(double scale) const;
    Impl* d;
};
