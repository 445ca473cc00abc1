// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's commands: the fit's request from the rows, the range and
// the points, its start, stop and end, and the estimate of a start.
#include "auxwindows/fit_panel.h"

#include "auxwindows/fit_controls.h"
#include "auxwindows/fit_parameter_names.h"
#include "auxwindows/fit_run.h"
#include "model/fit_start.h"
#include "platform/dialogs.h"

#include <algorithm>

using duva::FitParameter;
using duva::FitResult;

bool FitPanel::FitRunning() const {
    return run_->Running();
}

void FitPanel::SetIterationLimit(int iterations) {
    run_->SetIterationLimit(iterations);
}

// Does nothing while a fit runs or when the request is refused; FitRequestOfPanel has then already
// told the user.
void FitPanel::StartFit() {
    if (FitRunning())
        return;
    std::optional<duva::FitRequest> request = FitRequestOfPanel();
    if (!request)
        return;
    // A Hall coefficient is fitted as its Hall density, which goes as
    // 1 / |R_H|: its ratio is model over measured.
    const bool inverse = TransportModel() == duva::TransportQuantity::Hall;
    // Locks the rows before the run begins, so the unlocking in FitEnded or FitDropped cannot come
    // ahead of it.
    SetFitting(true);
    run_->Start(std::move(*request), inverse, measurement_.Transport());
}

// Collects and checks everything a fit needs. An empty result means that the user has already had
// a message or a question, so the caller stays silent.
std::optional<duva::FitRequest> FitPanel::FitRequestOfPanel() {
    // The window's values as they are now.
    ReadModelSource();
    const duva::MeasuredSeries& measured = measurement_.Points();
    if (measured.points.empty()) {
        duva::ui::ShowMessage(this, tr("測定データが開かれていません。"
                                       "「ファイル」メニューの「測定データを開く」で"
                                       "開いてからフィットしてください。"));
        return std::nullopt;
    }
    QString error;
    // Unset until ReadRange succeeds. The rows are checked first, so a bad row is reported before
    // a bad range.
    double low, high;
    if (!rows_->Check(TransportValues().has_value(), error) ||
        !controls_->ReadRange(low, high, error)) {
        duva::ui::ShowMessage(this, error);
        return std::nullopt;
    }
    const std::optional<duva::TransportQuantity> transport = TransportModel();
    // A transport quantity is to be modelled, but the measurement offers no transport data for it;
    // TransportProblem supplies the reason.
    if (transport && !measurement_.Transport()) {
        duva::ui::ShowMessage(this, measurement_.TransportProblem());
        return std::nullopt;
    }

    duva::FitRequest request;
    request.start = Parameters();
    request.quantity = measured.carrier;
    request.maxIterations = run_->IterationLimit();
    // Transport rows join the fitted parameters only while transport values exist, the same
    // condition as in the check above.
    request.fitted = rows_->Fitted(TransportValues().has_value());
    request.points = measurement_.PointsInRange(low, high, TransportValues());
    // Both signs must be looked for before the erase below, which would otherwise drop the points
    // of one sign without a word.
    if (measured.quantity == duva::QuantityKind::Hall && !transport) {
        // The one-carrier model has a Hall density of one sign only.
        if (duva::HasBothHallSigns(request.points)) {
            if (duva::ui::ConfirmOkCancel(
                    this, tr("R_H の符号が変わる測定値 (ホール係数の符号反転) は、"
                             "二種キャリアのモデル (輸送特性) でしか合わせられません。\n"
                             "輸送特性の計算をオンにしますか?"))) {
                emit transportRequested();
                controls_->ShowState(tr("輸送特性をオンにしました。もう一度フィットしてください"));
            }
            // Returns empty after OK as well: the request was gathered without the transport
            // model, so the user starts the fit again.
            return std::nullopt;
        }
        // The negated test removes NaN along with zero and negative densities.
        request.points.erase(
            std::remove_if(request.points.begin(), request.points.end(),
                           [](const duva::MeasuredPoint& p) { return !(p.density > 0); }),
            request.points.end());
    }
    // The joint fit takes precedence over the fit of a single quantity. Both wrap the finished
    // request, so the count of points below sees what they return.
    if (transport && JointFit())
        request = duva::WithJointTransportModel(
            std::move(request), measurement_.ResistivityInRange(low, high), *TransportValues());
    else if (transport)
        request = duva::WithTransportModel(std::move(request), *transport, *TransportValues());
    // Refusals FitDoping would give at once are shown without a thread.
    if (request.fitted.empty() || request.points.size() <= request.fitted.size()) {
        // There must be more points than fitted parameters: with four boxes checked, four points
        // are refused and five pass. FitDoping is called here for the wording of its refusal.
        const FitResult refused = duva::FitDoping(request);
        duva::ui::ShowMessage(this, QString::fromStdString(refused.error));
        return std::nullopt;
    }
    return request;
}

// Fills the doping rows with a start derived from the measured points in the range; it does not
// start a fit. Each refusal returns before the rows are touched.
void FitPanel::EstimateStart() {
    if (FitRunning())
        return;
    const duva::MeasuredSeries& measured = measurement_.Points();
    if (measured.points.empty()) {
        duva::ui::ShowMessage(this, tr("測定データが開かれていません。"
                                       "「ファイル」メニューの「測定データを開く」で"
                                       "開いてから初期値を推定してください。"));
        return;
    }
    if (measured.quantity == duva::QuantityKind::Resistivity) {
        duva::ui::ShowMessage(this, tr("初期値は密度かホール係数の測定値から推定します。"
                                       "抵抗率からは推定できません。"));
        return;
    }
    double low, high;
    QString error;
    if (!controls_->ReadRange(low, high, error)) {
        duva::ui::ShowMessage(this, error);
        return;
    }
    const std::optional<duva::StartEstimate> e = duva::EstimateStart(
        Parameters(), measurement_.PointsInRange(low, high, TransportValues()), measured.carrier);
    if (!e) {
        duva::ui::ShowMessage(this, tr("範囲内に温度の違う測定点が 2 つ以上ないため、"
                                       "初期値を推定できません。"));
        return;
    }
    rows_->TakeEstimate(*e);
    // TakeEstimate writes the rows without emitting valueChanged, so the curve has to be
    // recomputed here.
    UpdateCurve();
    // The carrier found by the estimate, not the series' own, picks the names: electrons mean n
    // type with the donor rows, otherwise p type with the acceptor rows.
    const bool electrons = e->carrier == duva::MeasuredQuantity::Electrons;
    const FitParameter density =
        electrons ? FitParameter::DonorDensity : FitParameter::AcceptorDensity;
    const FitParameter level = electrons ? FitParameter::DonorLevel : FitParameter::AcceptorLevel;
    QString text = tr("%1 型、|Nd − Na| ≈ %2 cm⁻³")
                       .arg(electrons ? QStringLiteral("n") : QStringLiteral("p"),
                            FieldText(density, e->plateau));
    // Level and gap are optional parts of the estimate; each adds its phrase only when present.
    // The level is divided by kMilli to be shown in meV.
    if (e->level)
        text += tr("、凍結領域の傾きから %1 = %2 meV")
                    .arg(NamesOf(level).name, FieldText(level, *e->level / duva::kMilli));
    if (e->gap)
        text += tr("、真性領域の傾きから Eg ≈ %1 eV").arg(*e->gap, 0, 'f', 3);
    controls_->ShowState(text);
}

void FitPanel::AbandonFit() {
    run_->Abandon();
    StopFit();
}

// Only asks the run to stop; the rows stay locked until FitEnded or FitDropped. The message
// appears only if Stop reports true.
void FitPanel::StopFit() {
    if (run_->Stop())
        controls_->ShowState(tr("停止しています…"));
}

void FitPanel::SetFitting(bool fitting) {
    controls_->SetFitting(fitting);
    rows_->SetEditable(!fitting);
}

void FitPanel::FitDropped() {
    // Its data have been replaced while it ran.
    SetFitting(false);
    // Emitted here as well as on both paths of FitEnded, so a listener hears of the end even
    // without a result.
    emit fitFinished();
}

// Unlocks the panel first, whatever the outcome. A failed fit shows its message and leaves rows,
// curve and earlier results as they were.
void FitPanel::FitEnded(const FitOutcome& outcome) {
    SetFitting(false);
    const FitResult& result = outcome.result;
    if (result.status == FitResult::Status::Failed) {
        duva::ui::ShowMessage(this, QString::fromStdString(result.error));
        emit fitFinished();
        return;
    }
    // The rows take the fitted (or last) values; the curve follows.
    rows_->TakeFitted(result.values);
    UpdateCurve();
    // The two flags exclude each other: the first needs Hall data without a transport model, the
    // second needs the Hall transport model.
    const FitResults::Reading reading{
        measurement_.Points().quantity == duva::QuantityKind::Hall && !TransportModel(),
        TransportModel() == duva::TransportQuantity::Hall && measurement_.Transport().has_value()};
    // Uses the request that came back with the outcome, so the report describes what was fitted
    // and not the panel's present settings.
    results_->Show(result, outcome.request, reading);
    results_->Plot(outcome.residuals);
    emit fitFinished();
}

QString FitPanel::ResultText() const {
    return results_->Text();
}

// A run that Drop reports on is stopped too; the shown results are cleared in either case.
void FitPanel::ClearResult() {
    if (run_->Drop())
        StopFit();
    results_->Clear();
}
