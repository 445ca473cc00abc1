// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter entry: material presets and the detail panel, the reference
// panel, the dopant example values and the aids of the temperature page (the
// fields' key filter and colours: ParameterFields, parameter_fields.h).
#include "mainwindow/form1.h"

#include "mainwindow/parameter_fields.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "ui_form1.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>

using duva::Field;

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

    fields_ = new ParameterFields(*ui, this);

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

void TForm1::MaterialChanged() {
    const QString text = ui->ComboBox1->currentText();
    ui->GroupBox1->setTitle(tr("%1 の性質").arg(text));
    if (const duva::MaterialPreset* preset = duva::FindPresetByComboText(text.toStdString())) {
        duva::FieldTexts texts = fields_->Texts();
        duva::ApplyPreset(*preset, texts);
        for (Field f : {Field::GapAtZero, Field::GapAlpha, Field::GapBeta, Field::ElectronMass,
                        Field::HoleMass, Field::ConductionMinima, Field::MaterialIndex})
            fields_->SetText(f, texts[f]);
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
    duva::FieldTexts texts = fields_->Texts();
    duva::ApplyDopantExample(texts);
    for (Field f :
         {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity})
        fields_->SetText(f, texts[f]);
}

void TForm1::DefaultRangeClicked() {
    fields_->SetText(Field::StartTemperature, "10");
    fields_->SetText(Field::EndTemperature, "1000");
    fields_->SetText(Field::TemperatureStep, "10");
}

void TForm1::AutomaticStepClicked() {
    const double start =
        duva::ParseNumber(fields_->Edit(Field::StartTemperature)->text().toStdString());
    const double end =
        duva::ParseNumber(fields_->Edit(Field::EndTemperature)->text().toStdString());
    fields_->SetText(Field::TemperatureStep, duva::AutomaticStepText(start, end));
}

void TForm1::EndTemperatureChanged() {
    const std::string end = fields_->Edit(Field::EndTemperature)->text().toStdString();
    if (end.empty())
        return;
    const duva::MaterialPreset* preset =
        duva::FindPresetByComboText(ui->ComboBox1->currentText().toStdString());
    if (!preset)
        return; // a material text that matches no preset leaves the warning alone
    ui->Label54->setVisible(duva::ParseNumber(end) > preset->meltingLimit);
}
