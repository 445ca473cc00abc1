// SPDX-License-Identifier: GPL-3.0-or-later
// The run command, first half: blank dopant fields become "0", the inputs
// are checked (model: CheckRunInputs) and captured into runParameters. A
// refusal shows its message and paints its field yellow; a text that is not
// a number goes to the error display. A sweep of more points than the
// window can keep (model/sweep_size.h) is refused the same way, its step
// marked. An accepted run continues in PrepareRun.
#include "mainwindow/form1.h"

#include "mainwindow/parameter_fields.h"
#include "model/numtext.h"
#include "model/run_checks.h"
#include "model/sweep_size.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

#include <QLocale>

using duva::Field;
using duva::RunCheckResult;

void TForm1::RunClicked() {
    duva::FieldTexts texts = fields_->Texts();
    const duva::FieldTexts before = texts;
    if (duva::FillBlankDopants(texts)) {
        for (Field f :
             {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity})
            if (texts[f] != before[f])
                fields_->SetText(f, texts[f]);
    }

    const RunCheckResult result = duva::CheckRunInputs(texts, runParameters);
    // Whatever the outcome, the result holds what was captured before it.
    runParameters = result.parameters;

    switch (result.outcome) {
    case RunCheckResult::Outcome::Refused: {
        const QString message = QString::fromStdString(result.message);
        auto markRefusal = [&] {
            fields_->SetColor(result.field, ParameterFields::WarningColor());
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
    if (!CheckSweepSize() || !CheckTransportInputs() || !CheckModelOptions())
        return;
    PrepareRun();
}

bool TForm1::CheckSweepSize() {
    const double count = duva::SweepPointCount(runParameters.sweep);
    if (!(count > duva::kWindowPointLimit))
        return true;
    // Shown as the sweep checks' refusals are: the step is the field to
    // change.
    auto points = [](double n) {
        return n < 1e15 ? QLocale(QLocale::English).toString(qlonglong(n))
                        : QString::number(n, 'g', 3);
    };
    ui->PageControl2->setCurrentWidget(ui->TabSheet7);
    ApplyReferencePanelRule();
    fields_->SetColor(Field::TemperatureStep, ParameterFields::WarningColor());
    ui->Button2->setVisible(true);
    ui->Button3->setVisible(false);
    duva::ui::ShowMessage(this, tr("この温度の設定では点が %1 個になり、ウィンドウで扱える "
                                   "%2 個を超えます。変化幅を大きくするか、温度の範囲を"
                                   "狭めてください。")
                                    .arg(points(count), points(duva::kWindowPointLimit)));
    return false;
}
