// SPDX-License-Identifier: GPL-3.0-or-later
// The 伝導 result page: resistivity and |R_H| against 1000/T on a log axis
// (the parts where R_H > 0 and R_H < 0 drawn apart, so a sign change shows),
// or the electron and hole mobilities against T on log-log axes, or R_H
// itself against T on linear axes, where its zero crossing (the Hall
// reversal) shows as the curve crosses the dashed zero line; a choice at
// the top shows one of the three charts. Below it, the model's reversal
// temperature: the root of R_H(T) of the exact model (ModelHallReversal)
// between the two points of the run where R_H changes sign.
//
// Series: ResistivityChart 0 rho, 1 |R_H| where R_H > 0, 2 |R_H| where
// R_H < 0; MobilityChart 0 mu_n, 1 mu_p; HallLinearChart 0 R_H, 1 the zero
// line. The linear chart shows the latest run only (it keeps no runs).
#pragma once

#include "model/carrier_model.h"
#include "model/transport.h"

#include <QObject>

#include <optional>
#include <span>

class ChartWidget;
class QComboBox;
class QLabel;
class QWidget;

class ConductionPage : public QObject {
    Q_OBJECT
  public:
    // Fills `page` with its controls.
    explicit ConductionPage(QWidget* page);

    ChartWidget* ResistivityChart() const { return resistivity_; }
    ChartWidget* MobilityChart() const { return mobility_; }
    ChartWidget* HallLinearChart() const { return hallLinear_; }
    // The chart shown now.
    ChartWidget* ShownChart() const;
    // 0 shows the resistivity chart, 1 the mobility chart, 2 the linear R_H
    // chart.
    void ShowChart(int index);
    // The model's Hall reversal in the latest run, K; none before one is
    // drawn.
    std::optional<double> ModelReversal() const { return reversal_; }
    QLabel* ReversalLabel() const { return reversalLabel_; }
    QComboBox* Choice() const { return choice_; }

    // A run starts: the curves are emptied, and when `transport` is given
    // the points that follow are drawn with it (none are drawn otherwise).
    void StartRun(const duva::RunParameters& run, const duva::TransportParameters* transport);
    void AddPoints(std::span<const duva::PointResult> points);
    bool Drawing() const { return drawing_; }
    // The transport values of the latest run, none when it drew nothing.
    const duva::TransportParameters* RunTransport() const {
        return drawing_ ? &transport_ : nullptr;
    }

  private:
    void FitAxes();
    void ShowReversal();

    QComboBox* choice_ = nullptr;
    ChartWidget* resistivity_ = nullptr;
    ChartWidget* mobility_ = nullptr;
    ChartWidget* hallLinear_ = nullptr;
    QLabel* reversalLabel_ = nullptr;
    bool drawing_ = false;
    // The run's last point (T, R_H) and the reversal found so far.
    double lastTemperature_ = 0, lastHall_ = 0;
    std::optional<double> reversal_;
    double hallLow_ = 0, hallHigh_ = 0; // R_H drawn, cm^3/C
    duva::RunParameters run_;
    duva::TransportParameters transport_;
    // The lowest and highest positive values drawn, for the axes.
    double resistivityLow_ = 0, resistivityHigh_ = 0;
    double mobilityLow_ = 0, mobilityHigh_ = 0;
};
