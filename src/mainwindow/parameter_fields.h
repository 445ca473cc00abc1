// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's fourteen input fields (Edit1 .. Edit16 of the form, by
// their meaning in model/input_fields.h): their texts, their colours (the
// warning yellow of a refused value, back to normal when the user leaves a
// field) and the key filter of the numeric ones, which take only digits,
// the point, the blank and control keys (typed or from an input method).
#pragma once

#include "model/input_fields.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <string>

class QEvent;
class QLineEdit;
class EventHook;

namespace Ui {
class TForm1;
}

class ParameterFields : public QObject {
    Q_OBJECT
  public:
    // Watches the fields of `ui`, the form of `window`.
    ParameterFields(Ui::TForm1& ui, QWidget* window);

    // The field `f` and the texts of all fourteen (UTF-8).
    QLineEdit* Edit(duva::Field f) const;
    duva::FieldTexts Texts() const;
    // Sets a field's text with the field showing its beginning.
    void SetText(duva::Field f, const std::string& text);

    // The normal window colour and the warning yellow.
    static QColor NormalColor();
    static QColor WarningColor();
    void SetColor(duva::Field f, const QColor& color);
    QColor Color(duva::Field f) const;
    // A field was left: every field has its normal colour again.
    void FieldsLeft();

    // Key filter of the numeric fields: sets `key` to 0 to drop it.
    static void NumericKeyPress(char32_t& key);

    // The window is going away: no more of the fields' events reach it.
    void StopWatching();

  private:
    // `lastField`: the input field that had the focus last.
    bool FilterEvent(QObject* watched, QEvent* event, QPointer<QLineEdit>& lastField);

    Ui::TForm1& ui_;
    EventHook* hook_ = nullptr;
};
