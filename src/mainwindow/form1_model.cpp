// SPDX-License-Identifier: GPL-3.0-or-later
// The モデル page: the degeneracy factors of the impurity levels and the
// mobility, checked at the run command and given to the run and the fit
// panel.
#include "mainwindow/form1.h"

#include "mainwindow/model_options_page.h"

#include "mainwindow/parameter_fields.h"
#include "mainwindow/window_fit.h"
#include "model/numtext.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

#include <QLineEdit>

void TForm1::SetupModelOptions() {
    modelOptions_ = new ModelOptionsPage(ui->ModelSheet);
    // The fit panel's curve follows the factors as they are chosen.
    connect(modelOptions_, &ModelOptionsPage::changed, this, [this] {
        if (fit_) {
            fit_->FollowModel();
            fit_->GiveTransport();
        }
    });
}

bool TForm1::ReadMobility(duva::MobilityModel& model, QString& message) const {
    model = modelOptions_->Mobility();
    double index = 0;
    const bool named =
        duva::TryParseNumber(fields_->Edit(duva::Field::MaterialIndex)->text().toStdString(),
                             index) &&
        index >= 1 && index <= 3 && index == static_cast<int>(index);
    std::string why;
    if (duva::CheckMobilityModel(model, named ? static_cast<int>(index) : 0, why))
        return true;
    message = QString::fromStdString(why);
    return false;
}

ModelOptionsPage& TForm1::ModelOptions() const {
    return *modelOptions_;
}

duva::DegeneracyFactors TForm1::SelectedDegeneracy() const {
    duva::DegeneracyFactors factors;
    QLineEdit* field = nullptr;
    QString message;
    if (!modelOptions_->Read(factors, field, message))
        return duva::kOriginalDegeneracy;
    return factors;
}

bool TForm1::CheckModelOptions() {
    modelOptions_->ClearMarks();
    duva::DegeneracyFactors factors;
    QLineEdit* field = nullptr;
    QString message;
    if (!modelOptions_->Read(factors, field, message)) {
        ui->PageControl2->setCurrentWidget(ui->ModelSheet);
        ApplyReferencePanelRule();
        modelOptions_->MarkField(field);
        duva::ui::ShowMessage(this, message);
        return false;
    }
    runParameters.doping.degeneracy = factors;
    return true;
}
