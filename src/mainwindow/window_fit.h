// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel beside the main window, as the window sees it: the 解析
// menu opens it; it starts from the window's fields, follows the measured
// data, the statistics, the モデル page and the 移動度 page, draws its
// model curve on Chart1 (or, for measured R_H or rho fitted with the
// transport model, on the 伝導 page's resistivity chart), takes the fit's
// temperature range dragged on that chart and writes its values back into
// the fields (the transport model's into the 移動度 page's). A Shift+drag
// across a range of 1000/T on Chart1 shows the slope readout of the points
// and the model there in a note under the chart.
//
// The panel itself (FitPanel) knows nothing of the window; this class
// reaches the window through its public interface.
#pragma once

#include "model/carrier_model.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TForm1;
class FitPanel;
class ChartOverlayCurve;
class ChartRangeDrag;
class ChartNote;

class WindowFit : public QObject {
    Q_OBJECT
  public:
    // Adds the 解析 menu and the slope readout to `window`.
    explicit WindowFit(TForm1& window);

    // 解析 → フィット: opens the panel beside the window (made the first
    // time), starting from the fields as they are now when it was closed.
    void Open();
    // The panel; nullptr until it has been opened once.
    FitPanel* Panel() const;
    // Writes the panel's values into the fields, as typed text.
    void ApplyValues();
    // The 移動度 page's values for the panel's transport model.
    void GiveTransport();
    // The panel's curve follows a change of the window's model (the モデル
    // page's factors), while it is shown.
    void FollowModel();

    // The slope readout of the range x0..x1 of 1000/T on Chart1 (empty
    // text when nothing in the range can be read).
    QString SlopeReadout(double x0, double x1) const;
    // Chart1's fit curve, its range drags and the note under it.
    ChartOverlayCurve& Curve() const { return *curve_; }
    ChartRangeDrag& Chart1Drag() const { return *chart1Drag_; }
    QString Chart1Note() const;
    // Takes the slope note away: the curve it was read from has changed (a
    // run, other measured data, the panel's curve, kept runs cleared).
    void ClearSlopeNote();

  private:
    void SetupMenu();
    void SetupSlopeReadout();
    // The panel follows the material fields and the material chosen.
    void FollowFields();
    void MakePanel();
    // Beside the window where its screen has room; else where the panel
    // covers the least of the result pages, whose chart it draws on.
    void PlacePanel();
    // The model as the fields give it (a field that is not a number keeps
    // its value in `now`), with the statistics and factors chosen.
    duva::RunParameters WindowModel(const duva::RunParameters& now) const;
    void ShowCurve();
    // The panel's rho curve on the 伝導 page while R_H and rho are fitted
    // together; none otherwise.
    void ShowResistivityCurve(bool shown);
    void CoverCurve();
    void PickRange();
    // The note under Chart1 for a slope dragged over x0..x1: the readout,
    // or why there is none.
    QString SlopeNote(double x0, double x1) const;

    TForm1& window_;
    QPointer<FitPanel> panel_;
    ChartOverlayCurve* curve_ = nullptr;
    ChartRangeDrag* chart1Drag_ = nullptr;
    ChartNote* chart1Note_ = nullptr;
    // The panel's curve on the 伝導 page and its range drags there.
    ChartOverlayCurve* conductionCurve_ = nullptr;
    // Its rho beside |R_H| while R_H and rho are fitted together (made then).
    ChartOverlayCurve* conductionRhoCurve_ = nullptr;
    ChartRangeDrag* conductionDrag_ = nullptr;
};
