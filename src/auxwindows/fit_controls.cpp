// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_controls.h"

#include "model/numtext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

// Builds the fit panel's range fields, buttons and state line into a layout supplied by the
// caller, then moves values between those widgets and the fit. The widgets are children of the
// owner, and the pointers kept here do not own them, so the object must not be used after the
// owner is gone. No signals are connected here; the accessors expose the buttons for that.
// SetFitting switches the controls as a fit starts and ends.
FitControls::FitControls(QWidget* owner, QVBoxLayout* layout) {
    AddRangeRow(owner, layout);
    AddButtons(owner, layout);
}

void FitControls::AddRangeRow(QWidget* owner, QVBoxLayout* layout) {
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("温度範囲 (K):"), owner));
    rangeLow_ = new QLineEdit(owner);
    rangeHigh_ = new QLineEdit(owner);
    for (QLineEdit* e : {rangeLow_, rangeHigh_}) {
        // The placeholder tells the user what ReadRange does with an empty field: no limit at that
        // end.
        e->setPlaceholderText(tr("すべて"));
        e->setMaximumWidth(90);
    }
    rangeLow_->setObjectName(QStringLiteral("FitRangeLow"));
    rangeHigh_->setObjectName(QStringLiteral("FitRangeHigh"));
    range->addWidget(rangeLow_);
    range->addWidget(new QLabel(tr("〜"), owner));
    range->addWidget(rangeHigh_);
    pick_ = new QPushButton(tr("範囲を選ぶ"), owner);
    pick_->setObjectName(QStringLiteral("FitPickRange"));
    range->addWidget(pick_);
    range->addStretch();
    layout->addLayout(range);
}

void FitControls::AddButtons(QWidget* owner, QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    run_ = new QPushButton(tr("フィット実行"), owner);
    stop_ = new QPushButton(tr("停止"), owner);
    apply_ = new QPushButton(tr("値を入力欄に反映"), owner);
    run_->setObjectName(QStringLiteral("FitRun"));
    stop_->setObjectName(QStringLiteral("FitStop"));
    apply_->setObjectName(QStringLiteral("FitApply"));
    estimate_ = new QPushButton(tr("初期値を推定"), owner);
    estimate_->setObjectName(QStringLiteral("FitEstimate"));
    estimate_->setToolTip(tr("測定値の平坦部からキャリアの型と |Nd − Na|、"
                             "凍結領域の傾きから不純物準位を読み取り、初期値にします"));
    // Same state as after SetFitting(false): nothing is running, so there is nothing to stop.
    stop_->setEnabled(false);
    buttons->addWidget(estimate_);
    buttons->addWidget(run_);
    buttons->addWidget(stop_);
    buttons->addWidget(apply_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The state has a line of its own under the buttons: beside them, a
    // long one ("p 型、|Nd − Na| ≈ …") squeezed into a narrow column and
    // moved the buttons while the user was about to press one.
    state_ = new QLabel(owner);
    state_->setObjectName(QStringLiteral("FitState"));
    state_->setWordWrap(true); // a long state takes lines, not width
    layout->addWidget(state_);
}

void FitControls::SetRange(double low, double high) {
    if (low > high)
        std::swap(low, high);
    auto text = [](double t) {
        // Zero, infinity and NaN give an empty field, so the open range 0 to infinity from
        // ReadRange maps back to two empty fields. Other values are rounded to 0.1 K: 77.36 is
        // shown, and later read, as 77.4.
        return std::isfinite(t) && t > 0 ? QString::number(t, 'f', 1) : QString();
    };
    rangeLow_->setText(text(low));
    rangeHigh_->setText(text(high));
}

bool FitControls::ReadRange(double& low, double& high, QString& error) const {
    // Open limits are set first, so an empty field can simply be skipped below.
    low = 0;
    high = INFINITY;
    const std::pair<QLineEdit*, double*> ends[] = {{rangeLow_, &low}, {rangeHigh_, &high}};
    for (const auto& [field, value] : ends) {
        const QString text = field->text().trimmed();
        if (text.isEmpty())
            continue;
        // The finite check also turns away text that parses as infinity or NaN. On failure low and
        // high may be partly filled and should not be used.
        if (!duva::TryParseNumber(text.toStdString(), *value) || !std::isfinite(*value)) {
            error = tr("温度範囲の「%1」は数値ではありません").arg(field->text());
            return false;
        }
    }
    // Limits typed in reverse are accepted: 300 and 100 give 100 to 300, while the fields stay as
    // typed.
    if (low > high)
        std::swap(low, high);
    return true;
}

void FitControls::ShowState(const QString& text) {
    state_->setText(text);
}

void FitControls::SetFitting(bool fitting) {
    run_->setEnabled(!fitting);
    stop_->setEnabled(fitting);
    apply_->setEnabled(!fitting);
    pick_->setEnabled(!fitting);
    estimate_->setEnabled(!fitting);
    rangeLow_->setEnabled(!fitting);
    rangeHigh_->setEnabled(!fitting);
    // This overwrites the state line in both directions, so a result has to be passed to ShowState
    // after SetFitting(false).
    state_->setText(fitting ? tr("フィット中…") : QString());
}
