// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges of x dragged across a chart, beside the chart's own mouse.
//
// A left drag with Shift held selects a range of x (1000/T on the carrier
// chart) instead of zooming: a band spans the plot area's height between
// the press and the pointer, and the release emits slopeRangeDragged.
// After BeginPick the next left drag, Shift or not, selects a range the same
// way and emits picked; the chart's mouse is then as before. Escape (in any
// window of the program) or EndPick ends a pick without a range: cancelled.
// A press and release without a drag selects nothing.
//
// It filters the plot's mouse events ahead of the chart and lets through
// every event that is not one of these drags.
#pragma once

#include <QObject>
#include <QPoint>

class ChartWidget;
class QRubberBand;
class QShortcut;

class ChartRangeDrag : public QObject {
    Q_OBJECT
  public:
    // Owned by `chart`.
    explicit ChartRangeDrag(ChartWidget* chart);

    void BeginPick();
    void EndPick();
    bool Picking() const { return picking_; }

    // The x range between two pointer positions on the plot, in pixels.
    void DragPixels(QPoint from, QPoint to, bool pick);

  signals:
    void slopeRangeDragged(double x0, double x1);
    void picked(double x0, double x1);
    void cancelled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowBand(int x0, int x1);
    ChartWidget* chart_;
    // The plot whose events are watched, kept apart from the chart: its
    // events still arrive while the chart is being destroyed.
    QObject* plot_;
    QRubberBand* band_ = nullptr;
    QShortcut* escape_ = nullptr;
    bool picking_ = false;
    bool dragging_ = false; // a range drag under way (pressed)
    bool pickDrag_ = false; // ... for a pick (else a slope)
    QPoint pressPos_;
};
