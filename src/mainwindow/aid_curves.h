// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching aids' curves beside a run's own, the degeneracy warning and
// the charge-balance warning (the points the walk left unbalanced, shaded on
// the density chart).
// Extra series, created the first time their option is switched on so that
// the charts hold only their own curves until then:
//   Fermi chart   1 Ec, 2 donor level, 3 Ei, 4 acceptor level, 5 Ev
//   density chart 2 ni, 3 Nd+, 4 Na-
// They are computed from the run's points and parameters, so switching an
// option on after a run shows the whole run. Points are added without a
// redraw: during a sweep the feed's timed redraw shows them.
#pragma once

#include "model/carrier_model.h"
#include "model/teaching_aids.h"
#include "model/walk_balance.h"

#include <QCoreApplication>
#include <QString>

#include <span>
#include <vector>

class ChartWidget;
class QLabel;

class AidCurves {
    Q_DECLARE_TR_FUNCTIONS(AidCurves)

  public:
    // `degeneracyPanel` shows the degeneracy warning of the latest run,
    // `balancePanel` its charge-balance warning.
    AidCurves(ChartWidget* densityChart, ChartWidget* fermiChart, QLabel* degeneracyPanel,
              QLabel* balancePanel);

    // At the start of a run, once its axes are set: the run's parameters
    // and its end points, the aids' curves and shading emptied.
    void Prepare(const duva::RunParameters& run, const duva::PointResult& start,
                 const duva::PointResult& end, bool bandEdges);
    void AddPoints(std::span<const duva::PointResult> points);
    // The end of the sweep: the warnings and their shading.
    void Finish();

    // Band edges and impurity levels on the Fermi chart; `pointsSoFar`
    // fill them when they are first made.
    void ShowBandEdges(bool on, std::span<const duva::PointResult> pointsSoFar);
    // Makes the ni, Nd+ and Na- curves (once), filled from `pointsSoFar`.
    void MakeDensityCurves(std::span<const duva::PointResult> pointsSoFar);
    void ShowDensities(bool ni, bool donors, bool acceptors);
    // The Fermi chart's left axis: the run's own, or widened over the band
    // edges when they are shown.
    void ApplyBandEdgeRange(bool bandEdges);
    // The Fermi axis as the last run set it; false before the first run.
    bool RunFermiAxis(double& minimum, double& maximum) const;
    QString DegeneracyText() const;
    QString BalanceText() const;

  private:
    void AddSeriesPoints(std::span<const duva::PointResult> points);
    ChartWidget* density_;
    ChartWidget* fermi_;
    QLabel* panel_;
    QLabel* balancePanel_;
    duva::RunParameters run_;
    duva::PointResult start_;
    duva::PointResult end_;
    duva::DegeneracySpans degeneracy_;
    duva::BalanceMarks balance_;
    // The Fermi chart's left axis as the run set it.
    double runFermiMinimum_ = 0;
    double runFermiMaximum_ = 0;
    bool prepared_ = false;
};
