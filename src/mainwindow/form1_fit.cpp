// SPDX-License-Identifier: GPL-3.0-or-later
// The 解析 menu and the fit panel beside the window: the panel starts from
// the window's fields, follows the measured data and the statistics, draws
// its model curve on Chart1, takes a range dragged on Chart1 and writes its
// values back into the fields (the transport model's into the 移動度 page's).
#include "mainwindow/form1.h"

#include "auxwindows/fit_panel.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/transport_inputs.h"
#include "model/numtext.h"
#include "model/parameter_catalogue.h"
#include "model/presets.h"
#include "platform/chart_overlay.h"
#include "platform/chart_range_drag.h"
#include "ui_form1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <utility>

using duva::Field;

namespace {

// A field that already reads as `text`'s value keeps its own text.
bool ReadsAs(const QLineEdit* field, const QString& text) {
    double now, wanted;
    return duva::TryParseNumber(field->text().toStdString(), now) &&
           duva::TryParseNumber(text.toStdString(), wanted) && now == wanted;
}

// The model as the fields give it, read as the run command reads them; a
// field that does not hold a number keeps the value in `run`, a blank
// dopant field reads as 0.
duva::RunParameters FieldParameters(const duva::FieldTexts& texts, duva::RunParameters run) {
    for (const duva::ParameterEntry& e : duva::ParameterCatalogue()) {
        if (!e.field || *e.field == Field::TemperatureStep)
            continue;
        const std::string& text = texts[*e.field];
        if (text.empty() && *e.field <= Field::AcceptorDensity)
            e.value(run) = 0;
        else
            duva::ReadFieldValue(*e.field, text, run);
    }
    return run;
}

} // namespace

void TForm1::SetupFitPanel() {
    SetupSlopeReadout();
    auto* menu = new QMenu(tr("解析(&A)"), this);
    menu->setObjectName(QStringLiteral("Analysis1"));
    QAction* fit1 = menu->addAction(tr("フィット(&F)..."));
    fit1->setObjectName(QStringLiteral("Fit1"));
    ui->MainMenu1->insertMenu(ui->Help1->menuAction(), menu);
    connect(fit1, &QAction::triggered, this, &TForm1::FitChosen);
    connect(measured_, &MeasuredData::changed, this, [this] {
        if (fitPanel_) {
            // The result and residuals were of the previous data.
            fitPanel_->ClearResult();
            fitPanel_->SetMeasured(measured_->Series(), measured_->HasUncertainty());
            fitPanel_->SetResistivity(measured_->Resistivity());
        }
    });
    FollowFieldsInFitPanel();
    for (QAction* statistics : {ui->Boltzmann1, ui->FermiDirac1})
        connect(statistics, &QAction::triggered, this, [this] {
            if (fitPanel_)
                fitPanel_->SetStatistics(SelectedStatistics());
        });
}

void TForm1::FollowFieldsInFitPanel() {
    // The values the panel has no row for (Mc, alpha, beta), as the fields
    // give them now.
    for (Field f : {Field::ConductionMinima, Field::GapAlpha, Field::GapBeta})
        connect(FieldEdit(f), &QLineEdit::textChanged, this, [this] {
            if (fitPanel_ && fitPanel_->isVisible())
                fitPanel_->FollowModel();
        });
    // Another material: the panel's masses and gap become that material's.
    auto material = [this] {
        if (fitPanel_ && fitPanel_->isVisible() &&
            duva::FindPresetByComboText(ui->ComboBox1->currentText().toStdString()))
            fitPanel_->SetMaterialRows(WindowModel(fitPanel_->Parameters()));
    };
    connect(ui->ComboBox1, &QComboBox::textActivated, this, material);
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, material);
}

duva::RunParameters TForm1::WindowModel(const duva::RunParameters& now) const {
    duva::RunParameters run = FieldParameters(CurrentFieldTexts(), now);
    run.statistics = SelectedStatistics();
    run.doping.degeneracy = SelectedDegeneracy();
    return run;
}

FitPanel* TForm1::FitPanelWindow() const {
    return fitPanel_;
}

void TForm1::FitChosen() {
    if (!fitPanel_) {
        fitPanel_ = new FitPanel(this);
        fitPanel_->SetModelSource(
            [this](const duva::RunParameters& now) { return WindowModel(now); });
        connect(fitPanel_, &FitPanel::curveChanged, this, &TForm1::ShowFitCurve);
        connect(fitPanel_, &FitPanel::curveChanged, this, &TForm1::ClearSlopeNote);
        connect(fitPanel_, &FitPanel::applyRequested, this, &TForm1::ApplyFitValues);
        connect(fitPanel_, &FitPanel::rangePickRequested, this, &TForm1::PickFitRange);
        connect(fitPanel_, &FitPanel::fitFinished, this, &TForm1::CoverFitCurve);
        connect(fitPanel_, &FitPanel::transportRequested, this,
                [this] { transportInputs_->SetEnabled(true); });
        connect(fitPanel_, &FitPanel::closed, this, [this] {
            fitCurve_->Clear();
            conductionFitCurve_->Clear();
            ShowFitResistivityCurve(false);
            ClearSlopeNote();
            for (ChartRangeDrag* drag : {chart1Drag_, conductionDrag_})
                if (drag->Picking()) {
                    drag->EndPick();
                    SetStatusText({});
                }
        });
    }
    if (!fitPanel_->isVisible()) {
        // Each opening starts from the fields as they are now.
        duva::RunParameters start =
            FieldParameters(CurrentFieldTexts(), FieldParameters(duva::FieldTexts::Defaults(), {}));
        start.statistics = SelectedStatistics();
        start.doping.degeneracy = SelectedDegeneracy();
        GiveFitTransport();
        fitPanel_->SetMeasured(measured_->Series(), measured_->HasUncertainty());
        fitPanel_->SetResistivity(measured_->Resistivity());
        fitPanel_->SetCurveRange(start.sweep.startTemperature, start.sweep.endTemperature);
        fitPanel_->SetStart(start);
        // Beside the window where its screen has room; else where the panel
        // covers the least of the result pages, whose chart it draws on.
        const QRect outer = frameGeometry();
        QPoint at(outer.right() + 8, outer.top());
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            fitPanel_->FitInto(free);
            const QSize panel = fitPanel_->frameGeometry().size().expandedTo(
                fitPanel_->size() + QSize(0, FitPanel::kFrameAllowance));
            const QRect pages(ui->PageControl1->mapToGlobal(QPoint(0, 0)),
                              ui->PageControl1->size());
            const int top = std::clamp(outer.top(), free.top(),
                                       std::max(free.top(), free.bottom() + 1 - panel.height()));
            const int lastX = std::max(free.left(), free.right() + 1 - panel.width());
            long long least = -1;
            for (int x :
                 {outer.right() + 8, outer.left() - 8 - panel.width(), free.left(), lastX}) {
                const QRect place(QPoint(std::clamp(x, free.left(), lastX), top), panel);
                const QRect covered = place.intersected(pages);
                const long long area =
                    covered.isEmpty() ? 0 : (long long)covered.width() * covered.height();
                if (least < 0 || area < least) {
                    least = area;
                    at = place.topLeft();
                }
            }
        }
        fitPanel_->move(at);
    }
    fitPanel_->show();
    fitPanel_->raise();
    fitPanel_->activateWindow();
    ShowFitCurve();
    CoverFitCurve();
}

void TForm1::ApplyFitValues() {
    if (!fitPanel_)
        return;
    const duva::RunParameters values = fitPanel_->Parameters();
    for (const duva::ParameterEntry& e : duva::ParameterCatalogue()) {
        if (!e.fit || !e.field)
            continue;
        const QString text = FitPanel::FieldText(*e.fit, duva::FitParameterValue(*e.fit, values));
        if (!ReadsAs(FieldEdit(*e.field), text))
            SetFieldText(*e.field, text.toStdString());
    }
    // The transport model's values, while the panel uses them.
    const std::optional<duva::TransportParameters> transport = fitPanel_->TransportValues();
    if (!transport)
        return;
    for (const duva::ParameterEntry& e : duva::ParameterCatalogue()) {
        if (!e.fit || !e.transport)
            continue;
        const QString text =
            FitPanel::FieldText(*e.fit, duva::FitParameterValue(*e.fit, {}, *transport));
        QLineEdit* edit = transportInputs_->Edit(*e.transport);
        if (!ReadsAs(edit, text)) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    }
}

void TForm1::GiveFitTransport() {
    if (!fitPanel_)
        return;
    duva::TransportParameters parameters;
    duva::TransportField field{};
    QString problem;
    bool usable = false;
    try {
        usable = transportInputs_->Read(parameters, field, problem);
    } catch (const duva::ParseError& error) {
        problem = QString::fromUtf8(error.what());
    }
    if (usable && !ReadMobility(parameters.mobility, problem))
        fitPanel_->SetTransport(
            std::nullopt, transportInputs_->Enabled(),
            tr("「モデル」ページの移動度では輸送特性のモデルを計算できません。\n%1").arg(problem));
    else if (usable)
        fitPanel_->SetTransport(parameters, transportInputs_->Enabled());
    else
        fitPanel_->SetTransport(
            std::nullopt, transportInputs_->Enabled(),
            tr("「移動度」ページの値では輸送特性のモデルを計算できません。\n%1").arg(problem));
}
