// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's fit: the request from the rows and the range, the thread,
// the result text and the residual plot.
#include "auxwindows/fit_panel.h"

#include "auxwindows/fit_parameter_names.h"
#include "model/fit_start.h"
#include "model/numtext.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using duva::FitParameter;
using duva::FitResult;

namespace {

// Four significant digits, as the fields show values.
QString Shown(FitParameter p, double value) {
    if (std::isinf(value))
        return QStringLiteral("∞");
    return FitPanel::FieldText(p, value);
}

} // namespace

void FitPanel::StartFit() {
    if (FitRunning())
        return;
    std::optional<duva::FitRequest> request = FitRequestOfPanel();
    if (!request)
        return;
    const LogModel model = WatchStop(*request);
    const std::optional<duva::TransportQuantity> transport = TransportModel();
    // A Hall coefficient is fitted as its Hall density, which goes as
    // 1 / |R_H|: its ratio is model over measured.
    const bool inverse = transport == duva::TransportQuantity::Hall;
    SetFitting(true);
    worker_ = std::thread(
        [this, request = std::move(*request), model, inverse, transport = transport_]() mutable {
            FitResult result = duva::FitWithRestarts(request);
            // Points without a value may end the iteration they fell in (or,
            // stopped at once, leave the start without a value): a fit stopped
            // that way is still one that was stopped.
            if (stopRequested_ && result.status != FitResult::Status::Converged)
                result.status = FitResult::Status::Stopped;
            // The residuals too are worked out here, not on the window thread.
            Residuals residuals;
            if (result.status != FitResult::Status::Failed)
                residuals = ResidualsOf(result, request, model, transport, inverse, abandoned_);
            // Queued to the window thread; dropped if the panel is gone by then
            // (its destructor has joined this thread first).
            QMetaObject::invokeMethod(
                this,
                [this, result = std::move(result), request = std::move(request),
                 residuals = std::move(residuals)]() mutable {
                    FinishFit(std::move(result), std::move(request), std::move(residuals));
                },
                Qt::QueuedConnection);
        });
}

std::optional<duva::FitRequest> FitPanel::FitRequestOfPanel() {
    // The window's values as they are now.
    ReadModelSource();
    if (measured_.points.empty()) {
        duva::ui::ShowMessage(this, tr("測定データが開かれていません。"
                                       "「ファイル」メニューの「測定データを開く」で"
                                       "開いてからフィットしてください。"));
        return std::nullopt;
    }
    QString error;
    double low, high;
    if (!CheckRows(error) || !ReadRange(low, high, error)) {
        duva::ui::ShowMessage(this, error);
        return std::nullopt;
    }

    const std::optional<duva::TransportQuantity> transport = TransportModel();
    if (transport && !transport_) {
        duva::ui::ShowMessage(this, transportProblem_);
        return std::nullopt;
    }

    duva::FitRequest request;
    request.start = Parameters();
    request.quantity = measured_.carrier;
    request.maxIterations = iterationLimit_;
    for (int i = 0; i < kParameterCount; ++i)
        if (rows_[i].box->isChecked() && RowInUse(i))
            request.fitted.push_back(rows_[i].parameter);
    request.points = PointsInRange(low, high);
    if (measured_.quantity == duva::QuantityKind::Hall && !transport) {
        // The one-carrier model has a Hall density of one sign only.
        if (duva::HasBothHallSigns(request.points)) {
            if (duva::ui::ConfirmOkCancel(
                    this, tr("R_H の符号が変わる測定値 (ホール係数の符号反転) は、"
                             "二種キャリアのモデル (輸送特性) でしか合わせられません。\n"
                             "輸送特性の計算をオンにしますか?"))) {
                emit transportRequested();
                state_->setText(tr("輸送特性をオンにしました。もう一度フィットしてください"));
            }
            return std::nullopt;
        }
        request.points.erase(
            std::remove_if(request.points.begin(), request.points.end(),
                           [](const duva::MeasuredPoint& p) { return !(p.density > 0); }),
            request.points.end());
    }
    if (transport && JointFit())
        request = duva::WithJointTransportModel(std::move(request), ResistivityInRange(low, high),
                                                *TransportValues());
    else if (transport)
        request = duva::WithTransportModel(std::move(request), *transport, *TransportValues());
    // Refusals FitDoping would give at once are shown without a thread.
    if (request.fitted.empty() || request.points.size() <= request.fitted.size()) {
        const FitResult refused = duva::FitDoping(request);
        duva::ui::ShowMessage(this, QString::fromStdString(refused.error));
        return std::nullopt;
    }

    return request;
}

FitPanel::LogModel FitPanel::WatchStop(duva::FitRequest& request) {
    stopRequested_ = false;
    abandoned_ = false;
    dropResult_ = false;
    request.stop = &stopRequested_;
    // The fit looks at the stop once an iteration, and an iteration over
    // many points takes long: once stopped, every further point of it has
    // no model value, so the iteration ends at once.
    LogModel model = request.logModel;
    if (!model)
        model = [quantity = request.quantity](const duva::RunParameters& run,
                                              const duva::TransportParameters&, double t) {
            return duva::ModelLogDensity(quantity, run, t);
        };
    request.logModel = [stop = &stopRequested_, model](const duva::RunParameters& run,
                                                       const duva::TransportParameters& transport,
                                                       double temperature) {
        return stop->load(std::memory_order_relaxed) ? std::nan("")
                                                     : model(run, transport, temperature);
    };
    if (request.residual)
        request.residual = [stop = &stopRequested_,
                            residual = request.residual](const duva::RunParameters& run,
                                                         const duva::TransportParameters& transport,
                                                         const duva::MeasuredPoint& point) {
            return stop->load(std::memory_order_relaxed) ? std::nan("")
                                                         : residual(run, transport, point);
        };
    return model;
}

std::vector<duva::MeasuredPoint> FitPanel::PointsInRange(double low, double high) const {
    // The model's Hall density has the Hall factor of the transport
    // parameters: the measured one is read with the same factor, so that
    // the fit compares the R_H themselves.
    const std::optional<duva::TransportParameters> transport = TransportValues();
    const double hallScale = TransportModel() == duva::TransportQuantity::Hall && transport
                                 ? transport->hallFactor / measured_.hallFactor
                                 : 1.0;
    std::vector<duva::MeasuredPoint> points;
    for (duva::MeasuredPoint p : measured_.points)
        if (p.temperature >= low && p.temperature <= high) {
            p.density *= hallScale;
            p.sigma *= hallScale;
            points.push_back(p);
        }
    return points;
}

void FitPanel::EstimateStart() {
    if (FitRunning())
        return;
    if (measured_.points.empty()) {
        duva::ui::ShowMessage(this, tr("測定データが開かれていません。"
                                       "「ファイル」メニューの「測定データを開く」で"
                                       "開いてから初期値を推定してください。"));
        return;
    }
    if (measured_.quantity == duva::QuantityKind::Resistivity) {
        duva::ui::ShowMessage(this, tr("初期値は密度かホール係数の測定値から推定します。"
                                       "抵抗率からは推定できません。"));
        return;
    }
    double low, high;
    QString error;
    if (!ReadRange(low, high, error)) {
        duva::ui::ShowMessage(this, error);
        return;
    }
    const std::optional<duva::StartEstimate> e =
        duva::EstimateStart(Parameters(), PointsInRange(low, high), measured_.carrier);
    if (!e) {
        duva::ui::ShowMessage(this, tr("範囲内に温度の違う測定点が 2 つ以上ないため、"
                                       "初期値を推定できません。"));
        return;
    }
    const bool electrons = e->carrier == duva::MeasuredQuantity::Electrons;
    const FitParameter density =
        electrons ? FitParameter::DonorDensity : FitParameter::AcceptorDensity;
    const FitParameter level = electrons ? FitParameter::DonorLevel : FitParameter::AcceptorLevel;
    for (const FitParameter p : {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                                 FitParameter::DonorLevel, FitParameter::AcceptorLevel})
        SetRowValue(int(p), duva::FitParameterValue(p, e->start));
    rows_[size_t(density)].box->setChecked(true);
    rows_[size_t(electrons ? FitParameter::AcceptorDensity : FitParameter::DonorDensity)]
        .box->setChecked(false);
    if (e->level)
        rows_[size_t(level)].box->setChecked(true);
    UpdateCurve();
    QString text = tr("%1 型、|Nd − Na| ≈ %2 cm⁻³")
                       .arg(electrons ? QStringLiteral("n") : QStringLiteral("p"),
                            FieldText(density, e->plateau));
    if (e->level)
        text += tr("、凍結領域の傾きから %1 = %2 meV")
                    .arg(NamesOf(level).name, FieldText(level, *e->level / duva::kMilli));
    if (e->gap)
        text += tr("、真性領域の傾きから Eg ≈ %1 eV").arg(*e->gap, 0, 'f', 3);
    state_->setText(text);
}

void FitPanel::AbandonFit() {
    abandoned_ = true;
    StopFit();
}

void FitPanel::StopFit() {
    if (FitRunning()) {
        stopRequested_ = true;
        state_->setText(tr("停止しています…"));
    }
}

void FitPanel::SetFitting(bool fitting) {
    run_->setEnabled(!fitting);
    stop_->setEnabled(fitting);
    apply_->setEnabled(!fitting);
    pick_->setEnabled(!fitting);
    estimate_->setEnabled(!fitting);
    for (const Row& row : rows_) {
        row.box->setEnabled(!fitting);
        row.field->setEnabled(!fitting);
        row.slider->setEnabled(!fitting);
    }
    rangeLow_->setEnabled(!fitting);
    rangeHigh_->setEnabled(!fitting);
    state_->setText(fitting ? tr("フィット中…") : QString());
}

void FitPanel::FinishFit(FitResult result, duva::FitRequest request, Residuals residuals) {
    if (worker_.joinable())
        worker_.join();
    SetFitting(false);
    if (dropResult_) {
        // Its data have been replaced while it ran.
        dropResult_ = false;
        emit fitFinished();
        return;
    }
    if (result.status == FitResult::Status::Failed) {
        duva::ui::ShowMessage(this, QString::fromStdString(result.error));
        emit fitFinished();
        return;
    }

    // The rows take the fitted (or last) values; the curve follows.
    for (const duva::FittedValue& v : result.values)
        SetRowValue(int(v.parameter), v.value);
    UpdateCurve();
    lastResult_ = result;
    reversal_.reset();
    jointText_ = JointText(request);
    // The Hall points alone (a joint fit has rho points beside them).
    std::vector<duva::MeasuredPoint> hallPoints;
    for (const duva::MeasuredPoint& p : request.points)
        if (!p.resistivity)
            hallPoints.push_back(p);
    if (TransportModel() == duva::TransportQuantity::Hall && transport_ && !hallPoints.empty()) {
        const auto [low, high] =
            std::minmax_element(hallPoints.begin(), hallPoints.end(),
                                [](const duva::MeasuredPoint& a, const duva::MeasuredPoint& b) {
                                    return a.temperature < b.temperature;
                                });
        reversal_ = {duva::ModelHallReversal(result.fitted, result.fittedTransport,
                                             low->temperature, high->temperature),
                     duva::DataHallReversal(hallPoints)};
    }
    ShowResult(result);
    PlotResiduals(residuals);
    emit fitFinished();
}

QString FitPanel::ResultText() const {
    return result_->toPlainText();
}

void FitPanel::ClearResult() {
    if (FitRunning()) {
        dropResult_ = true;
        AbandonFit();
    }
    lastResult_.reset();
    jointText_.clear();
    result_->clear();
    residuals_->Series(0).Clear();
    residuals_->Measured(0).Clear();
    PlotJointResiduals({});
    residuals_->RequestReplot();
}

void FitPanel::ShowResult(const FitResult& r) {
    QString html = QStringLiteral("<html><body>");
    switch (r.status) {
    case FitResult::Status::Converged:
        html += tr("<p>収束しました (反復 %n 回)。</p>", nullptr, r.iterations);
        break;
    case FitResult::Status::NotConverged:
        html += tr("<p style=\"color:#b00000\"><b>収束していません (反復 %n 回)。"
                   "下の値は最後の値です。</b><br>%2</p>",
                   nullptr, r.iterations)
                    .arg(QString::fromStdString(r.reason).toHtmlEscaped());
        break;
    case FitResult::Status::AtBound:
        html += tr("<p style=\"color:#b00000\"><b>収束していません: 値が許される範囲の端で"
                   "止まりました (反復 %n 回)。下の値は最後の値です。</b><br>%2</p>",
                   nullptr, r.iterations)
                    .arg(QString::fromStdString(r.reason).toHtmlEscaped());
        break;
    case FitResult::Status::Stopped:
        html += tr("<p style=\"color:#b00000\"><b>反復 %n 回で停止しました。"
                   "下の値は停止したときの値です。</b></p>",
                   nullptr, r.iterations);
        break;
    case FitResult::Status::Failed:
        break;
    }
    if (!jointText_.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(jointText_.toHtmlEscaped());
    if (measured_.quantity == duva::QuantityKind::Hall && !TransportModel())
        html += tr("<p>ホール係数を一種類のキャリアの密度 r_H/(q|R_H|) として合わせました。"
                   "両方のキャリアが伝導する温度 (真性領域に近いところ) では、「移動度」ページで"
                   "輸送特性の計算をオンにして二種キャリアのモデルで合わせてください。</p>");
    html += tr("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">"
               "<tr><th>パラメータ</th><th>値</th><th>標準誤差</th><th>単位</th></tr>");
    for (const duva::FittedValue& v : r.values)
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td>"
                               "<td align=\"right\">± %3</td><td>%4</td></tr>")
                    .arg(NamesOf(v.parameter).name, Shown(v.parameter, v.value),
                         Shown(v.parameter, v.standardError), NamesOf(v.parameter).unit);
    html += QStringLiteral("</table>");
    const double reduced = r.dof > 0 ? r.chi2 / r.dof : 0;
    html += tr("<p>χ² = %1、自由度 = %2、χ²/自由度 = %3<br>")
                .arg(Shown(FitParameter::GapAtZero, r.chi2))
                .arg(r.dof)
                .arg(Shown(FitParameter::GapAtZero, reduced));
    html += r.weighted ? tr("誤差は測定データの不確かさから求めました。</p>")
                       : tr("不確かさがないため、誤差は残差のばらつき "
                            "(sqrt(χ²/自由度) 倍) から求めました。</p>");
    if (r.values.size() > 1) {
        html += tr("<p>相関行列:</p><table cellspacing=\"0\" cellpadding=\"3\" "
                   "border=\"1\"><tr><th></th>");
        for (const duva::FittedValue& v : r.values)
            html += QStringLiteral("<th>%1</th>").arg(NamesOf(v.parameter).name);
        html += QStringLiteral("</tr>");
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            html += QStringLiteral("<tr><th>%1</th>").arg(NamesOf(r.values[i].parameter).name);
            for (double c : r.correlation[i])
                html += QStringLiteral("<td align=\"right\">%1</td>").arg(c, 0, 'f', 3);
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    if (reversal_) {
        const auto shown = [this](const std::optional<double>& t) {
            return t ? tr("%1 K").arg(*t, 0, 'f', 1) : tr("なし");
        };
        html += tr("<p>ホール係数の符号反転 (R_H = 0): モデル %1、測定値 %2</p>")
                    .arg(shown(reversal_->first), shown(reversal_->second));
    }
    for (const std::string& w : r.warnings)
        html += tr("<p style=\"color:#b00000\">警告: %1</p>")
                    .arg(QString::fromStdString(w).toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    result_->setHtml(html);
}

FitPanel::Residuals FitPanel::ResidualsOf(const FitResult& result, const duva::FitRequest& request,
                                          const LogModel& logModel,
                                          const std::optional<duva::TransportParameters>& transport,
                                          bool inverse, const std::atomic<bool>& abandoned) {
    Residuals r;
    for (const duva::MeasuredPoint& p : request.points) {
        if (abandoned.load(std::memory_order_relaxed))
            return {};
        try {
            if (request.residual && transport) {
                const duva::TransportPoint t =
                    duva::ModelTransport(result.fitted, result.fittedTransport, p.temperature);
                // A joint fit's rho: measured / model.
                if (p.resistivity) {
                    if (t.resistivity > 0 && std::isfinite(t.resistivity))
                        r.rhoRatios.push_back({1000 / p.temperature, p.density / t.resistivity});
                    continue;
                }
                // A signed R_H: |R_H| measured / model where both have
                // the same sign, as the Hall density's model / measured.
                const double model = t.hallCoefficient;
                if (model * p.hallCoefficient > 0)
                    r.ratios.push_back({1000 / p.temperature, p.hallCoefficient / model});
                continue;
            }
            const double model =
                std::exp(logModel(result.fitted, result.fittedTransport, p.temperature));
            if (model > 0 && std::isfinite(model))
                r.ratios.push_back(
                    {1000 / p.temperature, inverse ? model / p.density : p.density / model});
        } catch (const std::domain_error&) {
        }
    }
    return r;
}

void FitPanel::PlotResiduals(const Residuals& residuals) {
    // A joint fit's legend tells the two quantities apart.
    const QString name = residuals.rhoRatios.empty() ? QString() : QStringLiteral("R_H");
    residuals_->Measured(0).Set(residuals.ratios, Qt::blue, name, {});
    PlotJointResiduals(residuals);
    // The axes take in both quantities' ratios.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool any = false;
    for (const auto* marks : {&residuals.ratios, &residuals.rhoRatios})
        for (const MeasuredMark& m : *marks) {
            xMin = any ? std::min(xMin, m.x) : m.x;
            xMax = any ? std::max(xMax, m.x) : m.x;
            yMin = any ? std::min(yMin, m.y) : m.y;
            yMax = any ? std::max(yMax, m.y) : m.y;
            any = true;
        }
    if (any) {
        const double xPad = std::max((xMax - xMin) * 0.05, 1e-3);
        residuals_->BottomAxis().SetMinMax(xMin - xPad, xMax + xPad);
        // Symmetric about 1 so a bias shows at a glance.
        const double spread = std::max({1 - yMin, yMax - 1, 0.05}) * 1.15;
        residuals_->LeftAxis().SetMinMax(1 - spread, 1 + spread);
        ChartSeries& one = residuals_->Series(0);
        one.Clear();
        one.AddPoints({xMin - xPad, xMax + xPad}, {1, 1});
    }
    residuals_->RequestReplot();
}
