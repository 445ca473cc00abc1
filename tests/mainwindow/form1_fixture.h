// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the main-window tests: scripted dialogs that record what would
// have been shown, and the three windows created and shown as at start-up.
#pragma once

#include "auxwindows/form2.h"
#include "auxwindows/form3.h"
#include "mainwindow/form1.h"
#include "mainwindow/parameter_fields.h"
#include "platform/dialogs.h"
#include "ui_form1.h"
#include "ui_form2.h"
#include "ui_form3.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

struct DialogCall {
    enum Kind { Message, Confirm, Error, Save, Open, Dialog };
    Kind kind;
    QString text;
};

class ScriptedDialogs : public duva::ui::DialogHandler {
  public:
    ScriptedDialogs() { duva::ui::SetDialogHandler(this); }
    ~ScriptedDialogs() override { duva::ui::SetDialogHandler(nullptr); }

    std::vector<DialogCall> calls;
    bool confirmAnswer = true;
    // Runs while the "dialog" is up, to look at the window at that moment.
    std::function<void(const DialogCall&)> whileShown;
    // Answers the window's own modal dialogs (recorded by object name);
    // without it they are cancelled.
    std::function<int(QDialog&)> answerDialog;

    void ShowMessage(QWidget*, const QString& text) override { Record(DialogCall::Message, text); }
    bool ConfirmOkCancel(QWidget*, const QString& text) override {
        Record(DialogCall::Confirm, text);
        return confirmAnswer;
    }
    void ShowError(QWidget*, const QString& text) override { Record(DialogCall::Error, text); }
    QString GetSaveFileName(QWidget*, const QString& filter, int&, QString&) override {
        Record(DialogCall::Save, filter);
        return {};
    }
    QString GetOpenFileName(QWidget*, const QString& filter, QString&) override {
        Record(DialogCall::Open, filter);
        return {};
    }
    int ExecDialog(QDialog& dialog) override {
        Record(DialogCall::Dialog, dialog.objectName());
        return answerDialog ? answerDialog(dialog) : int(QDialog::Rejected);
    }

  private:
    void Record(DialogCall::Kind kind, const QString& text) {
        calls.push_back({kind, text});
        if (whileShown)
            whileShown(calls.back());
    }
};

// Form1, Form2, Form3 created in this order; only Form1 is shown.
struct Windows {
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;

    Windows() { form1.SetAuxWindows(&form2, &form3); }

    bool Show() {
        form1.show();
        form1.activateWindow();
        return QTest::qWaitForWindowActive(&form1);
    }

    Ui::TForm1& ui() { return form1.Controls(); }
};

// Writes `bytes` to the file `name` in `dir`; the test stops if it cannot.
inline QString WriteTestFile(const QTemporaryDir& dir, const QString& name,
                             const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
