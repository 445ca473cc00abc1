// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's result: the text (the status as it is, the values with
// their standard errors, chi^2, the correlations, the Hall reversal, the
// warnings) and the residual plot.
//
// The residual plot shows, at each point, the ratio measured/model at the
// fitted values (model/measured for a Hall coefficient fitted as its Hall
// density, which goes as 1/|R_H|; |R_H| measured/model for a signed R_H) as
// the chart's measured marks over a broken line at 1, its vertical axis
// symmetric about 1 so that a bias shows at a glance. A joint fit's
// resistivity points have ratios of their own beside them.
//
// Its texts are the panel's (translation context FitPanel).
#pragma once

#include "model/doping_fit.h"
#include "platform/chart_measured.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

class ChartWidget;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

// The ratios of a fit, as points (1000/T, ratio) of the residual plot.
struct FitResiduals {
    std::vector<MeasuredMark> ratios;
    std::vector<MeasuredMark> rhoRatios; // a joint fit's resistivity points
};

class FitResults {
    Q_DECLARE_TR_FUNCTIONS(FitPanel)
  public:
    // The least height of the text and of the plot.
    static constexpr int kMinimumHeight = 80;

    // Adds the text over the plot to `layout`, children of `owner`, the
    // line between them dragged to give one more room.
    FitResults(QWidget* owner, QVBoxLayout* layout);

    // How a result is read: a Hall coefficient fitted as a carrier density
    // (said in the text), or with the two-carrier model (the reversal
    // temperatures of the model and of the data are given).
    struct Reading {
        bool oneCarrierHall = false;
        bool hallReversal = false;
    };
    // A fit's result, not a failed one, and the request it answers.
    void Show(const duva::FitResult& result, const duva::FitRequest& request, Reading reading);
    void Plot(const FitResiduals& residuals);
    // Empties the text, the plot and the last result.
    void Clear();

    const std::optional<duva::FitResult>& Last() const { return last_; }
    QString Text() const;
    ChartWidget* ResidualPlot() const { return plot_; }

    // The ratios of every point of `request` at `result`'s values, with
    // `logModel`, the model the fit used (its ln y); a signed R_H's and a
    // joint fit's with the transport model where there is `transport`.
    // `inverse`: model/measured. Empty once `abandoned` is set.
    using LogModel = decltype(duva::FitRequest::logModel);
    static FitResiduals ResidualsOf(const duva::FitResult& result, const duva::FitRequest& request,
                                    const LogModel& logModel,
                                    const std::optional<duva::TransportParameters>& transport,
                                    bool inverse, const std::atomic<bool>& abandoned);

  private:
    // The reversal temperatures, K: the model's and the data's.
    using Reversal = std::pair<std::optional<double>, std::optional<double>>;
    static std::optional<Reversal> ReversalOf(const duva::FitResult& result,
                                              const duva::FitRequest& request);
    // "R_H 40 点と ρ 40 点を一緒にフィットしました", empty for another fit.
    static QString JointText(const duva::FitRequest& request);
    static QString StatusHtml(const duva::FitResult& r);
    static QString ValuesHtml(const duva::FitResult& r);
    static QString CorrelationHtml(const duva::FitResult& r);
    void PlotJoint(const FitResiduals& residuals);

    QTextBrowser* text_ = nullptr;
    ChartWidget* plot_ = nullptr;
    std::optional<duva::FitResult> last_;
};
