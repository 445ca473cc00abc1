// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's joint fit: R_H and rho of the same file fitted together
// (duva::WithJointTransportModel), its box and the rho curve beside |R_H|.
#include "auxwindows/fit_panel.h"

#include "auxwindows/fit_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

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
        QLineEdit* range = RangeLowField();
        if (auto* contents = qobject_cast<QBoxLayout*>(range->parentWidget()->layout()))
            contents->insertWidget(RowIndexOf(contents, range) + 1, joint_);
        // The transport model and the points decide whether it is offered;
        // both recompute the curve.
        connect(this, &FitPanel::curveChanged, joint_, [this] { UpdateJointBox(); });
        // The window draws the rho curve only while the box is checked.
        connect(joint_, &QCheckBox::toggled, this, [this] { emit curveChanged(); });
    }
    measurement_.SetResistivity(series);
    UpdateJointBox();
}

void FitPanel::UpdateJointBox() {
    const bool possible = measurement_.JointPossible();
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
    curve_.Resistivity(Parameters(), *transport, x, y);
}
