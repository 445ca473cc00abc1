// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/parameter_fields.h"

#include "platform/event_hook.h"
#include "ui_form1.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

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

ParameterFields::ParameterFields(Ui::TForm1& ui, QWidget* window) : QObject(window), ui_(ui) {
    // The input field that has the focus, kept while the window is inactive.
    hook_ = new EventHook(
        window, [this, lastField = QPointer<QLineEdit>()](QObject* watched, QEvent* event) mutable {
            return FilterEvent(watched, event, lastField);
        });
    for (Field f : kLeaveFields)
        hook_->Watch(Edit(f));
    // Input-method text is not typed key by key; the filtered fields take none.
    for (Field f : kNumericKeyFields)
        Edit(f)->setAttribute(Qt::WA_InputMethodEnabled, false);
}

QLineEdit* ParameterFields::Edit(Field f) const {
    switch (f) {
    case Field::DonorLevel:
        return ui_.Edit1;
    case Field::DonorDensity:
        return ui_.Edit2;
    case Field::AcceptorLevel:
        return ui_.Edit3;
    case Field::AcceptorDensity:
        return ui_.Edit4;
    case Field::ElectronMass:
        return ui_.Edit7;
    case Field::HoleMass:
        return ui_.Edit8;
    case Field::ConductionMinima:
        return ui_.Edit9;
    case Field::GapAtZero:
        return ui_.Edit10;
    case Field::GapAlpha:
        return ui_.Edit11;
    case Field::GapBeta:
        return ui_.Edit12;
    case Field::MaterialIndex:
        return ui_.Edit13;
    case Field::StartTemperature:
        return ui_.Edit14;
    case Field::EndTemperature:
        return ui_.Edit15;
    case Field::TemperatureStep:
        return ui_.Edit16;
    }
    return nullptr;
}

duva::FieldTexts ParameterFields::Texts() const {
    duva::FieldTexts texts;
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        texts.text[i] = Edit(static_cast<Field>(i))->text().toStdString();
    return texts;
}

void ParameterFields::SetText(Field f, const std::string& text) {
    QLineEdit* edit = Edit(f);
    edit->setText(QString::fromStdString(text));
    // A text set by the program is read from its beginning; a long number
    // scrolled to its end would read as another one.
    edit->setCursorPosition(0);
}

bool ParameterFields::FilterEvent(QObject* watched, QEvent* event, QPointer<QLineEdit>& lastField) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return false;
    const bool numeric = std::any_of(std::begin(kNumericKeyFields), std::end(kNumericKeyFields),
                                     [&](Field f) { return Edit(f) == edit; });

    // Characters that pass the filter, and whether any was dropped.
    auto filter = [](const QString& typed, QString& kept) {
        bool dropped = false;
        for (char32_t c : typed.toUcs4()) {
            char32_t key = c;
            NumericKeyPress(key);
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

void ParameterFields::StopWatching() {
    delete hook_;
    hook_ = nullptr;
}

void ParameterFields::NumericKeyPress(char32_t& key) {
    if (key < 33)
        return; // control characters and the blank
    if (key >= U'0' && key <= U'9')
        return;
    if (key == U'.')
        return;
    key = 0; // anything else, characters beyond 7-bit ASCII included
}

QColor ParameterFields::NormalColor() {
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

QColor ParameterFields::WarningColor() {
    return QColor(Qt::yellow);
}

void ParameterFields::SetColor(Field f, const QColor& color) {
    QLineEdit* edit = Edit(f);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
}

QColor ParameterFields::Color(Field f) const {
    return Edit(f)->palette().color(QPalette::Active, QPalette::Base);
}

void ParameterFields::FieldsLeft() {
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        SetColor(static_cast<Field>(i), NormalColor());
}
