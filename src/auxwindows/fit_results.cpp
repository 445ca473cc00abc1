// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_results.h"

#include "auxwindows/fit_parameter_names.h"
#include "auxwindows/fit_parameter_rows.h"
#include "model/transport_fit.h"
#include "platform/chart_widget.h"

#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    return FitParameterRows::FieldText(p, value);
}

} // namespace

FitResults::FitResults(QWidget* owner, QVBoxLayout* layout) {
    auto* split = new QSplitter(Qt::Vertical, owner);
    split->setObjectName(QStringLiteral("FitSplit"));
    split->setChildrenCollapsible(false);
    text_ = new QTextBrowser(split);
    text_->setObjectName(QStringLiteral("FitResult"));
    text_->setMinimumHeight(kMinimumHeight);

    // The ratios are the chart's measured marks, over a broken line at 1.
    plot_ = new ChartWidget(split);
    plot_->setObjectName(QStringLiteral("FitResiduals"));
    plot_->setMinimumHeight(kMinimumHeight);
    plot_->BottomAxis().SetTitle(tr("1000/T (1/K)"));
    plot_->LeftAxis().SetTitle(tr("測定値/モデル"));
    plot_->AddSeries(Qt::gray).SetStyle(Qt::DashLine);
    plot_->BottomAxis().SetMinMax(0, 5);
    plot_->LeftAxis().SetMinMax(0.5, 1.5);
    split->addWidget(text_);
    split->addWidget(plot_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({1, 1}); // half each, whatever their size hints
    layout->addWidget(split, 1);
}

QString FitResults::Text() const {
    return text_->toPlainText();
}

void FitResults::Clear() {
    last_.reset();
    text_->clear();
    plot_->Series(0).Clear();
    plot_->Measured(0).Clear();
    PlotJoint({});
    plot_->RequestReplot();
}

void FitResults::Show(const FitResult& r, const duva::FitRequest& request, Reading reading) {
    last_ = r;
    const std::optional<Reversal> reversal =
        reading.hallReversal ? ReversalOf(r, request) : std::nullopt;
    const QString joint = JointText(request);
    QString html = QStringLiteral("<html><body>") + StatusHtml(r);
    if (!joint.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(joint.toHtmlEscaped());
    if (reading.oneCarrierHall)
        html += tr("<p>ホール係数を一種類のキャリアの密度 r_H/(q|R_H|) として合わせました。"
                   "両方のキャリアが伝導する温度 (真性領域に近いところ) では、「移動度」ページで"
                   "輸送特性の計算をオンにして二種キャリアのモデルで合わせてください。</p>");
    html += ValuesHtml(r) + CorrelationHtml(r);
    if (reversal) {
        const auto shown = [](const std::optional<double>& t) {
            return t ? tr("%1 K").arg(*t, 0, 'f', 1) : tr("なし");
        };
        html += tr("<p>ホール係数の符号反転 (R_H = 0): モデル %1、測定値 %2</p>")
                    .arg(shown(reversal->first), shown(reversal->second));
    }
    for (const std::string& w : r.warnings)
        html += tr("<p style=\"color:#b00000\">警告: %1</p>")
                    .arg(QString::fromStdString(w).toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    text_->setHtml(html);
}

std::optional<FitResults::Reversal> FitResults::ReversalOf(const FitResult& result,
                                                           const duva::FitRequest& request) {
    // The Hall points alone (a joint fit has rho points beside them).
    std::vector<duva::MeasuredPoint> hallPoints;
    for (const duva::MeasuredPoint& p : request.points)
        if (!p.resistivity)
            hallPoints.push_back(p);
    if (hallPoints.empty())
        return std::nullopt;
    const auto [low, high] =
        std::minmax_element(hallPoints.begin(), hallPoints.end(),
                            [](const duva::MeasuredPoint& a, const duva::MeasuredPoint& b) {
                                return a.temperature < b.temperature;
                            });
    return Reversal{duva::ModelHallReversal(result.fitted, result.fittedTransport, low->temperature,
                                            high->temperature),
                    duva::DataHallReversal(hallPoints)};
}

QString FitResults::JointText(const duva::FitRequest& request) {
    const auto rho = std::count_if(request.points.begin(), request.points.end(),
                                   [](const duva::MeasuredPoint& p) { return p.resistivity; });
    if (rho == 0)
        return {};
    const auto hall = std::ptrdiff_t(request.points.size()) - rho;
    return tr("R_H %1 点と ρ %2 点を一緒にフィットしました。").arg(hall).arg(rho);
}

QString FitResults::StatusHtml(const FitResult& r) {
    switch (r.status) {
    case FitResult::Status::Converged:
        return tr("<p>収束しました (反復 %n 回)。</p>", nullptr, r.iterations);
    case FitResult::Status::NotConverged:
        return tr("<p style=\"color:#b00000\"><b>収束していません (反復 %n 回)。"
                  "下の値は最後の値です。</b><br>%2</p>",
                  nullptr, r.iterations)
            .arg(QString::fromStdString(r.reason).toHtmlEscaped());
    case FitResult::Status::AtBound:
        return tr("<p style=\"color:#b00000\"><b>収束していません: 値が許される範囲の端で"
                  "止まりました (反復 %n 回)。下の値は最後の値です。</b><br>%2</p>",
                  nullptr, r.iterations)
            .arg(QString::fromStdString(r.reason).toHtmlEscaped());
    case FitResult::Status::Stopped:
        return tr("<p style=\"color:#b00000\"><b>反復 %n 回で停止しました。"
                  "下の値は停止したときの値です。</b></p>",
                  nullptr, r.iterations);
    case FitResult::Status::Failed:
        break;
    }
    return {};
}

QString FitResults::ValuesHtml(const FitResult& r) {
    QString html = tr("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">"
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
    return html;
}

QString FitResults::CorrelationHtml(const FitResult& r) {
    if (r.values.size() <= 1)
        return {};
    QString html = tr("<p>相関行列:</p><table cellspacing=\"0\" cellpadding=\"3\" "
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
    return html;
}

FitResiduals FitResults::ResidualsOf(const FitResult& result, const duva::FitRequest& request,
                                     const LogModel& logModel,
                                     const std::optional<duva::TransportParameters>& transport,
                                     bool inverse, const std::atomic<bool>& abandoned) {
    FitResiduals r;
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

void FitResults::Plot(const FitResiduals& residuals) {
    // A joint fit's legend tells the two quantities apart.
    const QString name = residuals.rhoRatios.empty() ? QString() : QStringLiteral("R_H");
    plot_->Measured(0).Set(residuals.ratios, Qt::blue, name, {});
    PlotJoint(residuals);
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
        plot_->BottomAxis().SetMinMax(xMin - xPad, xMax + xPad);
        // Symmetric about 1 so a bias shows at a glance.
        const double spread = std::max({1 - yMin, yMax - 1, 0.05}) * 1.15;
        plot_->LeftAxis().SetMinMax(1 - spread, 1 + spread);
        ChartSeries& one = plot_->Series(0);
        one.Clear();
        one.AddPoints({xMin - xPad, xMax + xPad}, {1, 1});
    }
    plot_->RequestReplot();
}

void FitResults::PlotJoint(const FitResiduals& residuals) {
    if (residuals.rhoRatios.empty())
        plot_->Measured(1).Clear();
    else
        plot_->Measured(1).Set(residuals.rhoRatios, Qt::black, QStringLiteral("ρ"), {});
}
