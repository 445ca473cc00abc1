// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, file dialogs and the application's error display behind one
// seam. Window code calls the free functions below; they pass the call to the
// current DialogHandler, which is the real, modal Qt dialogs unless a test has
// installed a scripted one with SetDialogHandler.
#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QDialog;
class QWidget;

namespace duva::ui {

class DialogHandler {
  public:
    virtual ~DialogHandler() = default;

    // A plain box with one OK button; returns when it is closed.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A question with the confirmation icon and OK / Cancel. Escape and the
    // close box answer Cancel. True for OK.
    virtual bool ConfirmOkCancel(QWidget* parent, const QString& text) = 0;
    // The error display; `text` is the exact text shown (the full stop has
    // already been added).
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // Save dialog. `filter` is "description|pattern|description|pattern...",
    // `filterIndex` is 1-based, in and out; `lastName` is offered and, when a
    // file is chosen, replaced by it. Empty when cancelled.
    virtual QString GetSaveFileName(QWidget* parent, const QString& filter, int& filterIndex,
                                    QString& lastName) = 0;
    // Open dialog, same conventions, one filter list and no index.
    virtual QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) = 0;
    // A modal dialog of the window's own (the import dialog, ...), set up by
    // the caller; returns its result code. A test answers it by setting its
    // controls and returning QDialog::Accepted or Rejected.
    virtual int ExecDialog(QDialog& dialog);
};

// The handler the free functions use; nullptr restores the real dialogs.
void SetDialogHandler(DialogHandler* handler);
DialogHandler& CurrentDialogHandler();

void ShowMessage(QWidget* parent, const QString& text);
bool ConfirmOkCancel(QWidget* parent, const QString& text);
// Shows `text` ending a sentence: "." after other text, "。" after Japanese
// text, nothing more when it already ends in a full stop, "！" or "？".
void ShowError(QWidget* parent, const QString& text);
// A name typed with the extension of another offered type picks that type:
// `filterIndex` comes back as that type's.
QString GetSaveFileName(QWidget* parent, const QString& filter, int& filterIndex,
                        QString& lastName);
QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName);
int ExecDialog(QDialog& dialog);

// The 1-based index of the type in `filter` (as for GetSaveFileName) whose
// pattern "*.ext" ends `name` (letter case aside), unless the type at
// `filterIndex` matches it too; otherwise `filterIndex`.
int FilterIndexForName(const QString& filter, const QString& name, int filterIndex);

// The text ShowError shows for `text`.
QString ErrorDisplayText(const QString& text);
// Shown for an exception that is not a std::exception.
QString UnknownErrorText();

// Installs Qt's own Japanese texts (qtbase_ja, from Qt's translations
// folder) for the standard dialogs. False when they are not installed.
bool InstallQtTranslations();
// Takes them away again: Qt's texts are English then.
void RemoveQtTranslations();

// Runs `action`; a std::exception escaping it is shown through ShowError with
// its what() read as UTF-8, anything else with UnknownErrorText(). Returns
// false when something was caught.
bool RunGuarded(QWidget* parent, const std::function<void()>& action);

// Wraps a handler for connect(): the returned callable takes whatever the
// signal passes, calls `f` with those arguments when it accepts them (else
// with none) and shows any exception through RunGuarded.
template <class F> auto Guarded(QWidget* parent, F f) {
    return [parent, f = std::move(f)](auto&&... args) mutable -> void {
        RunGuarded(parent, [&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}

// Connects `signal` of `sender` to the member function `handler` of `owner`
// through Guarded.
template <class Sender, class Signal, class Owner>
void ConnectGuarded(Sender* sender, Signal signal, Owner* owner, void (Owner::*handler)()) {
    QObject::connect(sender, signal, owner,
                     Guarded(owner, [owner, handler] { (owner->*handler)(); }));
}

} // namespace duva::ui
