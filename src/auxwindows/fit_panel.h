// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel: the carrier model matched to the measured points, first by
// eye with a slider per parameter, then by least squares (FitDoping).
//
// The panel knows nothing of the main window. The window gives it the model
// (SetStart), the measured points (SetMeasured) and the temperatures of the
// curve when no points are open (SetCurveRange); it reads back the model
// curve after curveChanged and the panel's values after applyRequested.
//
// The panel is a window over its parts: the rows (FitParameterRows), the
// range and buttons (FitControls), the fit's thread (FitRun), the result
// text and residual plot (FitResults), the points the model is compared
// with (FitMeasurement) and the model curve (FitModelCurve).
//
// A row per parameter: a check box "fit", a field and a slider. Densities
// (leftmost: 0) and mobilities slide on a logarithmic scale, the others
// linearly; a value typed beyond a slider's scale is kept and the slider
// stops at its end. Every change of a value recomputes the model curve at
// once: kCurvePoints points evenly spaced in 1000/T over the measured
// temperatures, solved with the exact (bracketing) solver.
//
// "フィット実行" fits on a thread of its own; the window stays responsive
// and "停止" ends the fit after its current iteration. The result comes back
// through the event loop: the fitted values go into the rows, the numbers
// into the result text, the ratios measured/model into the residual plot.
//
// The values without a row (valleys Mc, Varshni alpha and beta, the
// statistics, the sweep) come from the window's model source
// (SetModelSource), read again whenever the curve is recomputed and when a
// fit starts, so the panel follows the window; a label names the material
// they make up with the rows, or says that it is none of the presets.
//
// A measured resistivity, and a measured Hall coefficient while the window
// computes transport, are compared with the two-carrier transport model
// (transport_fit.h) with the transport parameters the window gives
// (SetTransport); the curve is then rho (Ohm cm) or |R_H| (cm^3/C) where
// the model's R_H has the measured sign. A Hall coefficient is fitted with
// its sign, across a reversal, and the result gives the reversal
// temperature of the model and of the data. With transport off, points of
// both signs are not fitted: the panel offers to turn transport on.
//
// The transport model's own values (mu_L300 of both carriers, their
// exponents a, r_H) have rows of their own, shown only while the points are
// compared with it. They take the window's values (SetTransport) at each
// opening and, later, each value whose field in the window changes; a fit
// starts from them, puts its fitted values back, and the curve uses them.
//
// A Hall coefficient with the resistivity of the same file (SetResistivity)
// is fitted together with it (WithJointTransportModel) while the box
// "R_H と ρ を一緒にフィット" is checked, which it is whenever that becomes
// possible (fit_panel_joint.cpp); the residual plot then shows both ratios.
//
// A fit's status is shown as it is: converged, not converged (with the
// reason), at a bound of a parameter's range, stopped. A fit that does not
// converge is tried again from a few starts around the first
// (FitWithRestarts).
#pragma once

#include "auxwindows/fit_measurement.h"
#include "auxwindows/fit_model_curve.h"
#include "auxwindows/fit_parameter_rows.h"
#include "auxwindows/fit_results.h"
#include "model/doping_fit.h"
#include "model/measured_table.h"
#include "model/transport_fit.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ChartWidget;
class FitControls;
class FitRun;
struct FitOutcome;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class FitPanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kParameterCount = duva::kFitParameterCount;
    static constexpr int kCurvePoints = FitModelCurve::kPoints;
    // The size the panel opens at where the screen has room, and the least
    // height of the result text and of the residual plot.
    static constexpr QSize kPreferredSize{520, 760};
    static constexpr int kResultMinimumHeight = FitResults::kMinimumHeight;
    // Taken for the window frame while the panel has not been shown.
    static constexpr int kFrameAllowance = 40;

    explicit FitPanel(QWidget* parent = nullptr);
    // Stops a running fit and waits for its thread.
    ~FitPanel() override;

    // Sizes the panel, its frame included, to fit in `available` (a
    // screen's free area): the preferred size where there is room, else as
    // high or wide as there is; the rest scrolls.
    void FitInto(const QRect& available);

    // The model: the rows of the carrier model take their values from
    // `run`, the other members (alpha, beta, Mc, statistics) are kept for
    // the curve and fit; the transport rows take the window's transport
    // values (SetTransport) again.
    void SetStart(const duva::RunParameters& run);
    void SetStatistics(duva::Statistics statistics);
    // Where the values without a row come from: called with the values the
    // panel holds now, it returns the window's (keeping any it cannot read).
    // Without a source the values of SetStart stay.
    using ModelSource = std::function<duva::RunParameters(const duva::RunParameters& now)>;
    void SetModelSource(ModelSource source);
    // The window's model has changed: the curve is recomputed from it.
    void FollowModel();
    // Another material was chosen in the window: the rows of the masses and
    // Eg(0) take its values (not while a fit runs), and the curve follows.
    void SetMaterialRows(const duva::RunParameters& run);
    // The label naming the material the panel's model uses.
    QString MaterialText() const;
    // `run` of SetStart with the rows' values put in. The rows whose field
    // does not hold a valid number keep the start value.
    duva::RunParameters Parameters() const;

    // The measured points; an empty series: none.
    void SetMeasured(const duva::MeasuredSeries& series, bool hasUncertainty);
    // The temperatures the curve spans while no points are open.
    void SetCurveRange(double lowTemperature, double highTemperature);
    // The transport model's parameters, or none with `problem` saying why
    // they cannot be used; `twoCarrierHall`: a Hall coefficient is fitted
    // with the two-carrier formula rather than as a carrier density.
    void SetTransport(std::optional<duva::TransportParameters> parameters, bool twoCarrierHall,
                      const QString& problem = {});
    // The transport quantity the points are compared with; none for a
    // density (and a Hall coefficient read as one).
    std::optional<duva::TransportQuantity> TransportModel() const;
    // The transport model as the curve and the fit use it: the window's
    // values with the rows' valid values put in. None without a
    // TransportModel or while the window's values cannot be used; the
    // transport rows are in use (checked, applied) only when there is one.
    std::optional<duva::TransportParameters> TransportValues() const;

    // The model's curve of the measured carrier (n when none is open and
    // Nd >= Na, else p): x = 1000/T ascending, y in cm^-3; with a
    // TransportModel, rho or |R_H|.
    const QVector<double>& CurveX() const { return curve_.X(); }
    const QVector<double>& CurveY() const { return curve_.Y(); }
    duva::MeasuredQuantity CurveQuantity() const;

    // The resistivity measured beside the Hall points (rho in Ohm cm in
    // `density`); an empty series: none.
    void SetResistivity(const duva::MeasuredSeries& series);
    // The box that fits R_H and rho together; shown while both are open and
    // a Hall coefficient is fitted with transport. Made by SetResistivity.
    QCheckBox* JointBox() const { return joint_; }
    // Whether a fit now takes R_H and rho together.
    bool JointFit() const;
    // While it does: the model's rho (Ohm cm) at the x of CurveX, beside
    // the |R_H| curve; empty otherwise. Worked out on each call.
    void ResistivityCurve(QVector<double>& x, QVector<double>& y) const;

    // The temperature range of the fit, in K; an end that is not finite
    // empties its field, which is no limit.
    void SetFitRange(double lowTemperature, double highTemperature);

    // The fit command, its stop, and whether a fit is running.
    void StartFit();
    void StopFit();
    // "初期値を推定": the rows' dopant values from the measured points in
    // the range (fit_start.h), the majority dopant's density checked for
    // the fit. Says why when the points say nothing.
    void EstimateStart();
    bool FitRunning() const;
    // Iterations a fit may take before it is reported as not converged.
    void SetIterationLimit(int iterations);
    const std::optional<duva::FitResult>& LastResult() const { return results_->Last(); }
    // The result area as plain text.
    QString ResultText() const;
    // Empties the result, the residual plot and the last result (the data
    // they belong to are gone); a running fit is stopped and its result
    // dropped.
    void ClearResult();

    // The controls, by the parameters' order in duva::FitParameter.
    QCheckBox* FitBox(duva::FitParameter p) const { return rows_->FitBox(p); }
    QLineEdit* ValueField(duva::FitParameter p) const { return rows_->Field(p); }
    QSlider* ValueSlider(duva::FitParameter p) const { return rows_->Slider(p); }
    QLineEdit* RangeLowField() const;
    QLineEdit* RangeHighField() const;
    QPushButton* PickButton() const;
    QPushButton* RunButton() const;
    QPushButton* StopButton() const;
    QPushButton* ApplyButton() const;
    QPushButton* EstimateButton() const;
    ChartWidget* ResidualPlot() const { return results_->ResidualPlot(); }

    // A value as a user would type it in the window's field, to four
    // significant digits: a density with its power of ten ("1.023E15",
    // "1E13"), anything else by the fields' number rule ("44.87", "0.33").
    static QString FieldText(duva::FitParameter p, double value) {
        return FitParameterRows::FieldText(p, value);
    }

  signals:
    // The model curve was recomputed (CurveX, CurveY).
    void curveChanged();
    // "範囲を選ぶ": the window lets the user drag the range on its chart.
    void rangePickRequested();
    // "値を入力欄に反映": the window writes Parameters() into its fields.
    void applyRequested();
    // A fit has ended (converged, not converged, stopped or failed).
    void fitFinished();
    // The panel was closed (its curve is no longer wanted).
    void closed();
    // A Hall coefficient of both signs was to be fitted with transport off,
    // and the user agreed to turn the window's transport model on.
    void transportRequested();

  protected:
    // Closing or hiding the panel stops a running fit (a window system's
    // hide, as when minimised, does not).
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ConnectParts();
    // "値を入力欄に反映": the window is asked only when every row in use
    // holds a valid value.
    void ApplyClicked();
    // The transport rows are shown while there is a TransportModel.
    void ShowTransportRows();
    // The values without a row from the model source, and the material
    // label.
    void ReadModelSource();
    void UpdateCurve();
    // fit_panel_run.cpp
    // The request of the panel's rows, range and points; std::nullopt when
    // it is refused, the reason shown (or, for both signs of R_H without
    // transport, the user asked).
    std::optional<duva::FitRequest> FitRequestOfPanel();
    void FitEnded(const FitOutcome& outcome);
    void FitDropped();
    // Stops a running fit whose result is no longer wanted in full: its
    // residuals are not worked out.
    void AbandonFit();
    void SetFitting(bool fitting);
    // fit_panel_joint.cpp
    void UpdateJointBox();

    // The parts; their widgets are the panel's children.
    FitParameterRows* rows_ = nullptr; // a child QObject of the panel
    std::unique_ptr<FitControls> controls_;
    std::unique_ptr<FitResults> results_;
    FitMeasurement measurement_;
    FitModelCurve curve_;
    // The model the rows complete, from SetStart and the model source.
    duva::RunParameters start_;
    ModelSource source_;
    QLabel* material_ = nullptr;
    QCheckBox* joint_ = nullptr;
    bool jointPossible_ = false;
    // Last, so that it goes first: a running fit is stopped and its thread
    // joined before anything else of the panel is destroyed.
    std::unique_ptr<FitRun> run_;
};
