// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's joint fit: R_H and rho of the same file fitted together
// (duva::WithJointTransportModel), its box, its line in the result and its
// ratios in the residual plot.
#include "auxwindows/fit_panel.h"
#include "platform/chart_widget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The row of the panel's contents that holds `widget`, and its place there.
int RowIndexOf(QBoxLayout* contents, QWidget* widget) {
    for (int i = 0; i < contents->count(); ++i)
        if (QLayout* row = contents->itemAt(i)->layout(); row && row->indexOf(widget) >= 0)
            return i;
    return contents->count() - 1;
}

} // namespace

void FitPanel::SetResistivity(const duva::MeasuredSeries& series) {
    if (!joint_) {
        // A row of its own under the temperature range.
        joint_ = new QCheckBox(tr("R_H と ρ を一緒にフィット"), this);
        joint_->setObjectName(QStringLiteral("FitJoint"));
        joint_->setToolTip(tr("同じファイルのホール係数と抵抗率を、輸送特性のモデルで"
                              "同時に合わせます"));
        joint_->hide();
        if (auto* contents = qobject_cast<QBoxLayout*>(rangeLow_->parentWidget()->layout()))
            contents->insertWidget(RowIndexOf(contents, rangeLow_) + 1, joint_);
        // The transport model and the points decide whether it is offered;
        // both recompute the curve.
        connect(this, &FitPanel::curveChanged, joint_, [this] { UpdateJointBox(); });
        // The window draws the rho curve only while the box is checked.
        connect(joint_, &QCheckBox::toggled, this, [this] { emit curveChanged(); });
    }
    resistivity_ = series;
    UpdateJointBox();
}

void FitPanel::UpdateJointBox() {
    const bool possible = !resistivity_.points.empty() &&
                          measured_.quantity == duva::QuantityKind::Hall &&
                          TransportModel() == duva::TransportQuantity::Hall;
    // Checked whenever it becomes possible; the user's choice stays while
    // it remains so.
    if (possible && !jointPossible_)
        joint_->setChecked(true);
    jointPossible_ = possible;
    joint_->setVisible(possible);
}

bool FitPanel::JointFit() const {
    return joint_ && jointPossible_ && joint_->isChecked();
}

void FitPanel::ResistivityCurve(QVector<double>& x, QVector<double>& y) const {
    x.clear();
    y.clear();
    const std::optional<duva::TransportParameters> transport = TransportValues();
    if (!JointFit() || !transport)
        return;
    const duva::RunParameters run = Parameters();
    for (double at : curveX_) {
        try {
            const double rho = duva::ModelTransport(run, *transport, 1000 / at).resistivity;
            if (rho > 0 && std::isfinite(rho)) {
                x.push_back(at);
                y.push_back(rho);
            }
        } catch (const std::domain_error&) {
        }
    }
}

std::vector<duva::MeasuredPoint> FitPanel::ResistivityInRange(double low, double high) const {
    std::vector<duva::MeasuredPoint> points;
    for (const duva::MeasuredPoint& p : resistivity_.points)
        if (p.temperature >= low && p.temperature <= high)
            points.push_back(p);
    return points;
}

QString FitPanel::JointText(const duva::FitRequest& request) const {
    const auto rho = std::count_if(request.points.begin(), request.points.end(),
                                   [](const duva::MeasuredPoint& p) { return p.resistivity; });
    if (rho == 0)
        return {};
    const auto hall = std::ptrdiff_t(request.points.size()) - rho;
    return tr("R_H %1 点と ρ %2 点を一緒にフィットしました。").arg(hall).arg(rho);
}

void FitPanel::PlotJointResiduals(const Residuals& residuals) {
    if (residuals.rhoRatios.empty())
        residuals_->Measured(1).Clear();
    else
        residuals_->Measured(1).Set(residuals.rhoRatios, Qt::black, QStringLiteral("ρ"), {});
}
