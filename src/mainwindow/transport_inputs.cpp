// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/transport_inputs.h"

#include "model/numtext.h"
#include "model/presets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <limits>

using duva::TransportField;

namespace {

// The caller marks the hint with QT_TRANSLATE_NOOP under the "TransportInputs" context, and tr
// looks it up here at run time; a literal marked under another context would stay untranslated.
// The page is the parent and so owns the edit.
QLineEdit* NewEdit(QWidget* page, const char* name, const char* hint) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setToolTip(TransportInputs::tr(hint));
    edit->setFixedWidth(64);
    return edit;
}

// Word wrap lets a long or two-line text fit a narrow column. A null hint leaves the label without
// a tool tip.
QLabel* NewLabel(QWidget* page, const char* text, const char* hint = nullptr) {
    auto* label = new QLabel(TransportInputs::tr(text), page);
    label->setWordWrap(true);
    if (hint)
        label->setToolTip(TransportInputs::tr(hint));
    return label;
}

// What the conductivity mass and the permittivity are, and where their
// defaults come from (the 解説 page gives the same source).
const char* const kConductivityMassHint = QT_TRANSLATE_NOOP(
    "TransportInputs",
    "伝導有効質量 mc/m0: 電界で加速されるときのキャリアの有効質量 (自由電子の質量 m0 "
    "との比)。既定値は材料ごとに S. O. Kasap, Principles of Electronic Materials and "
    "Devices, 2nd ed., Table 5.1 の値です");
const char* const kPermittivityHint = QT_TRANSLATE_NOOP(
    "TransportInputs",
    "比誘電率 εr = ε/ε0: イオン化不純物散乱で不純物の電荷を遮る結晶の誘電率 (真空の誘電率 "
    "ε0 との比)。既定値は材料ごとに S. O. Kasap, Principles of Electronic Materials and "
    "Devices, 2nd ed., Table 5.1 の値です");

} // namespace

TransportInputs::TransportInputs(QWidget* page) : QObject(page) {
    // A layout made with the page as its parent installs itself on it, so the page must come
    // without a layout of its own.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(6);
    check_ = new QCheckBox(tr("輸送特性を計算する"), page);
    check_->setObjectName(QStringLiteral("TransportCheckBox"));
    check_->setToolTip(tr("移動度・抵抗率・ホール係数を計算し、「伝導」に描きます"));
    grid->addWidget(check_, 0, 0, 1, 3);
    grid->addWidget(NewLabel(page, QT_TRANSLATE_NOOP("TransportInputs", "電子")), 1, 1);
    grid->addWidget(NewLabel(page, QT_TRANSLATE_NOOP("TransportInputs", "正孔")), 1, 2);

    // Returns a reference to the slot, so the same lambda fills the array here and reads it back
    // when the grid is laid out. The enumerator is the index and must stay below
    // kTransportFieldCount.
    const auto at = [this](TransportField f) -> QLineEdit*& {
        return edits_[static_cast<std::size_t>(f)];
    };
    at(TransportField::ElectronMobility) =
        NewEdit(page, "ElectronMobilityEdit",
                QT_TRANSLATE_NOOP("TransportInputs", "300 K の格子散乱移動度 (cm²/(V·s))"));
    at(TransportField::HoleMobility) =
        NewEdit(page, "HoleMobilityEdit",
                QT_TRANSLATE_NOOP("TransportInputs", "300 K の格子散乱移動度 (cm²/(V·s))"));
    at(TransportField::ElectronMobilityExponent) =
        NewEdit(page, "ElectronExponentEdit",
                QT_TRANSLATE_NOOP("TransportInputs", "μL = μL300 (T/300 K)^-a の a"));
    at(TransportField::HoleMobilityExponent) =
        NewEdit(page, "HoleExponentEdit",
                QT_TRANSLATE_NOOP("TransportInputs", "μL = μL300 (T/300 K)^-a の a"));
    at(TransportField::ElectronConductivityMass) =
        NewEdit(page, "ElectronConductivityMassEdit", kConductivityMassHint);
    at(TransportField::HoleConductivityMass) =
        NewEdit(page, "HoleConductivityMassEdit", kConductivityMassHint);
    at(TransportField::Permittivity) = NewEdit(page, "PermittivityEdit", kPermittivityHint);
    at(TransportField::HallFactor) =
        NewEdit(page, "HallFactorEdit",
                QT_TRANSLATE_NOOP("TransportInputs", "ホール係数にかかる因子 (既定 1)"));
    at(TransportField::HoleHallFactor) = NewEdit(
        page, "HoleHallFactorEdit",
        QT_TRANSLATE_NOOP("TransportInputs", "正孔のホール因子 rHp。空欄なら rH を両方に使い、"
                                             "入れると rH は電子の因子になります"));
    // The placeholder shows only while the field is empty, the state that Read takes as "not
    // given". Edit reads the slot, so this has to follow the assignment above.
    Edit(TransportField::HoleHallFactor)->setPlaceholderText(tr("rH と同じ"));

    // One entry for each grid row: the label in column 0, `left` in column 1 and `right` in column
    // 2. `right` is used only when `pair` is true, so the permittivity, which both carriers share,
    // just names itself twice.
    const struct {
        const char* label;
        TransportField left;
        TransportField right;
        bool pair;
        const char* hint;
    } rows[] = {
        {"μL(300K) [cm²/Vs]", TransportField::ElectronMobility, TransportField::HoleMobility, true,
         nullptr},
        {QT_TRANSLATE_NOOP("TransportInputs", "温度指数 a"),
         TransportField::ElectronMobilityExponent, TransportField::HoleMobilityExponent, true,
         nullptr},
        {QT_TRANSLATE_NOOP("TransportInputs", "伝導有効質量\nmc/m0"),
         TransportField::ElectronConductivityMass, TransportField::HoleConductivityMass, true,
         kConductivityMassHint},
        {QT_TRANSLATE_NOOP("TransportInputs", "比誘電率 εr"), TransportField::Permittivity,
         TransportField::Permittivity, false, kPermittivityHint},
        {QT_TRANSLATE_NOOP("TransportInputs", "ホール因子 rH"), TransportField::HallFactor,
         TransportField::HoleHallFactor, true, nullptr},
    };
    // Row 0 holds the check box and row 1 the carrier headings, so the five entries take rows 2 to
    // 6 and `row` ends at 7.
    int row = 2;
    for (const auto& r : rows) {
        grid->addWidget(NewLabel(page, r.label, r.hint), row, 0);
        grid->addWidget(at(r.left), row, 1);
        if (r.pair)
            grid->addWidget(at(r.right), row, 2);
        ++row;
    }
    // The empty row after the last entry takes all spare height, which keeps the fields together
    // at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    // Needs every edit in place, since it writes through the array. It skips both Hall factors, so
    // r_H gets its 1 separately below and the holes' own factor starts empty.
    ApplyMaterial(1);
    Edit(TransportField::HallFactor)->setText(QStringLiteral("1"));
}

bool TransportInputs::Enabled() const {
    return check_->isChecked();
}

void TransportInputs::SetEnabled(bool on) {
    check_->setChecked(on);
}

// The index is not checked: `field` must be a real field, not a count or a cast from outside the
// range.
QLineEdit* TransportInputs::Edit(TransportField field) const {
    return edits_[static_cast<std::size_t>(field)];
}

// Overwrites what was typed in every field except the two Hall factors. An index without defaults
// returns before anything is written.
void TransportInputs::ApplyMaterial(int materialIndex) {
    const duva::TransportParameters* defaults = duva::TransportDefaults(materialIndex);
    if (!defaults)
        return;
    // The Hall factor is not a property of the material: it stays as typed.
    for (int i = 0; i < duva::kTransportFieldCount; ++i) {
        const auto f = static_cast<TransportField>(i);
        if (f == TransportField::HallFactor || f == TransportField::HoleHallFactor)
            continue;
        Edit(f)->setText(QString::fromStdString(duva::FormatGeneral(TransportValue(*defaults, f))));
        // setText leaves the cursor at the end, which would scroll a long number in this narrow
        // field to its last digits; position 0 shows the leading ones.
        Edit(f)->setCursorPosition(0);
    }
}

void TransportInputs::FollowMaterialChoice(QComboBox* combo) {
    // A text that names no preset changes nothing, so half-typed names leave the fields alone
    // until the text matches.
    const auto follow = [this, combo] {
        if (const duva::MaterialPreset* preset =
                duva::FindPresetByComboText(combo->currentText().toStdString()))
            ApplyMaterial(static_cast<int>(preset->index));
    };
    // textActivated and textEdited come only from the user's own action. Setting the combo box's
    // text from code therefore does not replace the transport values.
    connect(combo, &QComboBox::textActivated, this, follow);
    if (combo->lineEdit())
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, follow);
}

bool TransportInputs::Read(duva::TransportParameters& parameters, TransportField& field,
                           QString& message) const {
    // The values are written one by one into the caller's object. If the third text is not a
    // number, the exception leaves the first two already replaced, so the caller must not use
    // `parameters` after a throw.
    for (int i = 0; i < duva::kTransportFieldCount; ++i) {
        const auto f = static_cast<TransportField>(i);
        const QString text = Edit(f)->text();
        // An empty r_Hp is not given: r_H serves both carriers.
        if (f == TransportField::HoleHallFactor && text.trimmed().isEmpty())
            TransportValue(parameters, f) = std::numeric_limits<double>::quiet_NaN();
        else
            TransportValue(parameters, f) = duva::ParseNumber(text.toStdString());
    }
    std::string why;
    // The range check runs once all fields are read and fills `field` itself; `message` is written
    // only when it fails.
    if (duva::CheckTransportParameters(parameters, field, why))
        return true;
    message = QString::fromStdString(why);
    return false;
}

// Setting the colour without a group changes it for the active, inactive and disabled states
// alike. It stays until ClearMarks.
void TransportInputs::MarkField(TransportField field) {
    QPalette palette = Edit(field)->palette();
    palette.setColor(QPalette::Base, QColor(Qt::yellow));
    Edit(field)->setPalette(palette);
}

void TransportInputs::ClearMarks() {
    // Taken from the application's palette, because a marked edit's own palette already holds the
    // yellow.
    const QColor normal =
        QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
    // No record is kept of which fields are marked, so all of them are reset.
    for (QLineEdit* edit : edits_) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, normal);
        edit->setPalette(palette);
    }
}

// The pointer leads into this object's own storage. A later SetRunValues changes or ends what it
// points to, so a caller that needs the values longer must copy them.
const duva::TransportParameters* TransportInputs::RunValues() const {
    return runValues_ ? &*runValues_ : nullptr;
}

void TransportInputs::SetRunValues(std::optional<duva::TransportParameters> values) {
    runValues_ = values;
}
