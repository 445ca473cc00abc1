// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter entry: material presets and the detail panel, the reference
// panel, the dopant example values, the key filter and the colours of the
// input fields, and the aids of the temperature page.
#include "mainwindow/form1.h"

#include "model/numtext.h"
#include "model/presets.h"
#include "platform/event_hook.h"
#include "ui_form1.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

using duva::Field;

namespace {

// Fields that take only digits, the point, the blank and control keys.
constexpr Field kNumericKeyFields[] = {
    Field::DonorLevel,     Field::ElectronMass,   Field::HoleMass, Field::ConductionMinima,
    Field::GapAtZero,      Field::GapAlpha,       Field::GapBeta,  Field::StartTemperature,
    Field::EndTemperature, Field::TemperatureStep};
// Fields whose leaving gives every field its normal colour again.
constexpr Field kLeaveFields[] = {
    Field::DonorLevel,     Field::DonorDensity, Field::AcceptorLevel,    Field::AcceptorDensity,
    Field::ElectronMass,   Field::HoleMass,     Field::ConductionMinima, Field::GapAtZero,
    Field::GapAlpha,       Field::GapBeta,      Field::StartTemperature, Field::EndTemperature,
    Field::TemperatureStep};

// Focus lost to a message box, another window, a popup or the menu bar is
// not leaving the field.
bool LeavesField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

void TForm1::SetupParameterFields() {
    // The material box runs its handler only for a pick from its list and
    // for the user's edits of its text. Qt's editable box would also look
    // the text up in the list, ignoring case, when Return is pressed or the
    // focus leaves it, and activate (or append) the match; its completer
    // would fill in an item's text while typing. None of that here.
    QComboBox* material = ui->ComboBox1;
    material->setCompleter(nullptr);
    material->setInsertPolicy(QComboBox::NoInsert);
    disconnect(material->lineEdit(), &QLineEdit::editingFinished, material, nullptr);
    disconnect(material->lineEdit(), &QLineEdit::returnPressed, material, nullptr);

    // The input field that has the focus, kept while the window is inactive.
    fieldHook_ = new EventHook(
        this, [this, lastField = QPointer<QLineEdit>()](QObject* watched, QEvent* event) mutable {
            return FilterFieldEvent(watched, event, lastField);
        });
    for (Field f : kLeaveFields)
        fieldHook_->Watch(FieldEdit(f));
    // Input-method text is not typed key by key; the filtered fields take none.
    for (Field f : kNumericKeyFields)
        FieldEdit(f)->setAttribute(Qt::WA_InputMethodEnabled, false);

    // The detail panel is disabled and takes no input, yet its values are
    // the only place the material values can be read: its texts are drawn in
    // the normal text colour, the fields on a base a shade darker than an
    // editable field's, read-only and outside the tab chain. The window's
    // style sheet draws these widgets, so their colours are set by a style
    // sheet too (a palette would be overridden).
    const QPalette normal = QApplication::palette();
    const QColor text = normal.color(QPalette::Active, QPalette::WindowText);
    const QColor base = normal.color(QPalette::Active, QPalette::Base);
    const QColor window = normal.color(QPalette::Active, QPalette::Window);
    const QColor readOnlyBase((base.red() + window.red()) / 2, (base.green() + window.green()) / 2,
                              (base.blue() + window.blue()) / 2);
    ui->GroupBox1->setStyleSheet(
        QStringLiteral("*:disabled { color: %1; } QLineEdit:disabled { background-color: %2; }")
            .arg(text.name(), readOnlyBase.name()));
    for (QLineEdit* edit : ui->GroupBox1->findChildren<QLineEdit*>()) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
}

bool TForm1::FilterFieldEvent(QObject* watched, QEvent* event, QPointer<QLineEdit>& lastField) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return false;
    const bool numeric = std::any_of(std::begin(kNumericKeyFields), std::end(kNumericKeyFields),
                                     [&](Field f) { return FieldEdit(f) == edit; });

    // Characters that pass the filter, and whether any was dropped.
    auto filter = [this](const QString& typed, QString& kept) {
        bool dropped = false;
        for (char32_t c : typed.toUcs4()) {
            char32_t key = c;
            NumericFieldKeyPress(key);
            if (key)
                kept += QString::fromUcs4(&key, 1);
            else
                dropped = true;
        }
        return dropped;
    };

    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!numeric)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts are commands, not typed characters.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // Editing keys (Delete, Backspace, arrows, Home/End, Escape) carry
        // no text or a control character: the field handles them as usual.
        const QString text = key->text();
        const bool typed = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.isPrint() || c.isSurrogate() || c == QLatin1Char(' ');
        });
        QString kept;
        if (!typed || !filter(text, kept))
            return false;
        if (!kept.isEmpty())
            edit->insert(kept);
        return true;
    }
    case QEvent::InputMethod: {
        if (!numeric)
            return false;
        auto* im = static_cast<QInputMethodEvent*>(event);
        QString kept;
        if (!filter(im->commitString(), kept) && im->preeditString().isEmpty())
            return false;
        if (!kept.isEmpty())
            edit->insert(kept);
        return true;
    }
    case QEvent::FocusIn:
        // The focus moved on from another field while the window was not
        // active, where Qt reports no focus-out.
        if (lastField && lastField != edit)
            FieldsLeft();
        lastField = edit;
        return false;
    case QEvent::FocusOut:
        if (LeavesField(static_cast<QFocusEvent*>(event)->reason())) {
            lastField = nullptr;
            FieldsLeft();
        }
        return false;
    default:
        return false;
    }
}

void TForm1::NumericFieldKeyPress(char32_t& key) {
    if (key < 33)
        return; // control characters and the blank
    if (key >= U'0' && key <= U'9')
        return;
    if (key == U'.')
        return;
    key = 0; // anything else, characters beyond 7-bit ASCII included
}

QColor TForm1::NormalFieldColor() {
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

QColor TForm1::WarningFieldColor() {
    return QColor(Qt::yellow);
}

void TForm1::SetFieldColor(Field f, const QColor& color) {
    QLineEdit* edit = FieldEdit(f);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
}

QColor TForm1::FieldColor(Field f) const {
    return FieldEdit(f)->palette().color(QPalette::Active, QPalette::Base);
}

void TForm1::FieldsLeft() {
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        SetFieldColor(static_cast<Field>(i), NormalFieldColor());
}

void TForm1::MaterialChanged() {
    const QString text = ui->ComboBox1->currentText();
    ui->GroupBox1->setTitle(tr("%1 の性質").arg(text));
    if (const duva::MaterialPreset* preset = duva::FindPresetByComboText(text.toStdString())) {
        duva::FieldTexts texts = CurrentFieldTexts();
        duva::ApplyPreset(*preset, texts);
        for (Field f : {Field::GapAtZero, Field::GapAlpha, Field::GapBeta, Field::ElectronMass,
                        Field::HoleMass, Field::ConductionMinima, Field::MaterialIndex})
            SetFieldText(f, texts[f]);
    }
    ui->CheckBox1->setEnabled(true);
}

void TForm1::ChooseMaterial(const QString& comboText) {
    QComboBox* box = ui->ComboBox1;
    const int index = box->findText(comboText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(comboText);
    // Everything that follows a pick from the list listens to this signal.
    emit box->textActivated(comboText);
}

void TForm1::DetailsToggled() {
    ui->GroupBox1->setVisible(ui->CheckBox1->isChecked());
    ApplyReferencePanelRule();
}

void TForm1::ResultPageChanged() {
    ApplyReferencePanelRule();
}

void TForm1::ApplyReferencePanelRule() {
    const bool shown = !ui->PageControl2->isHidden() &&
                       ui->PageControl2->currentWidget() == ui->TabSheet5 &&
                       !ui->CheckBox1->isChecked();
    ui->Panel2->setVisible(shown);
}

void TForm1::DopantExampleChosen() {
    duva::FieldTexts texts = CurrentFieldTexts();
    duva::ApplyDopantExample(texts);
    for (Field f :
         {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity})
        SetFieldText(f, texts[f]);
}

void TForm1::DefaultRangeClicked() {
    SetFieldText(Field::StartTemperature, "10");
    SetFieldText(Field::EndTemperature, "1000");
    SetFieldText(Field::TemperatureStep, "10");
}

void TForm1::AutomaticStepClicked() {
    const double start =
        duva::ParseNumber(FieldEdit(Field::StartTemperature)->text().toStdString());
    const double end = duva::ParseNumber(FieldEdit(Field::EndTemperature)->text().toStdString());
    SetFieldText(Field::TemperatureStep, duva::AutomaticStepText(start, end));
}

void TForm1::EndTemperatureChanged() {
    const std::string end = FieldEdit(Field::EndTemperature)->text().toStdString();
    if (end.empty())
        return;
    const duva::MaterialPreset* preset =
        duva::FindPresetByComboText(ui->ComboBox1->currentText().toStdString());
    if (!preset)
        return; // a material text that matches no preset leaves the warning alone
    ui->Label54->setVisible(duva::ParseNumber(end) > preset->meltingLimit);
}
