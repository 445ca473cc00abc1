// SPDX-License-Identifier: GPL-3.0-or-later
// The run command, first half: blank dopant fields become "0", the inputs
// are checked (model: CheckRunInputs) and captured into runParameters. A
// refusal shows its message and paints its field yellow; a text that is not
// a number goes to the error display. An accepted run continues in
// PrepareRun.
#include "mainwindow/form1.h"

#include "model/numtext.h"
#include "model/run_checks.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

using duva::Field;
using duva::RunCheckResult;

void TForm1::Button2Click() {
    duva::FieldTexts texts = CurrentFieldTexts();
    const duva::FieldTexts before = texts;
    if (duva::FillBlankDopants(texts)) {
        for (Field f : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4})
            if (texts[f] != before[f])
                SetFieldText(f, texts[f]);
    }

    const RunCheckResult result = duva::CheckRunInputs(texts, runParameters);
    // Whatever the outcome, the result holds what was captured before it.
    runParameters = result.parameters;

    switch (result.outcome) {
    case RunCheckResult::Outcome::Refused: {
        const QString message = QString::fromStdString(result.message);
        auto markRefusal = [&] {
            SetFieldColor(result.field, WarningFieldColor());
            ui->Button2->setVisible(true);
            ui->Button3->setVisible(false);
        };
        if (result.bringSweepPage) {
            ui->PageControl2->setCurrentWidget(ui->TabSheet7);
            ApplyReferencePanelRule();
            markRefusal();
            duva::ui::ShowMessage(this, message);
        } else {
            duva::ui::ShowMessage(this, message);
            markRefusal();
        }
        return;
    }
    case RunCheckResult::Outcome::NotANumber:
        throw duva::ParseError(result.badText);
    case RunCheckResult::Outcome::Accepted:
        break;
    }
    if (!CheckTransportInputs())
        return;
    PrepareRun();
}
