// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching aids beside the run's own results, all off at start-up: band
// edges and impurity levels on the Fermi chart, the intrinsic density and the
// ionised impurities on the density chart (their curves: AidCurves,
// aid_curves.h), common dopants by name, the carrier statistics, the walk's
// finish, the degeneracy and charge-balance warnings and the explanation
// window.
#include "mainwindow/form1.h"

#include "mainwindow/aid_curves.h"
#include "mainwindow/walk_finish_setting.h"

#include "auxwindows/comparison_window.h"
#include "auxwindows/explain_window.h"
#include "mainwindow/parameter_fields.h"
#include "mainwindow/transport_inputs.h"
#include "model/numtext.h"
#include "model/report_layout.h"
#include "model/run_checks.h"
#include "model/statistics.h"
#include "model/teaching_aids.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "platform/edge_anchors.h"
#include "platform/elided_label.h"
#include "platform/report_grid.h"
#include "platform/report_grid_model.h"
#include "ui_form1.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The legend rows of ni, Nd+ and Na- beside the density chart.
std::array<QWidget*, 9> AidDensityLegend(const Ui::TForm1& u) {
    return {u.IntrinsicLabel, u.IntrinsicSub,  u.IntrinsicBox, u.DonorLabel, u.DonorSub,
            u.DonorBox,       u.AcceptorLabel, u.AcceptorSub,  u.AcceptorBox};
}
} // namespace

void TForm1::SetupTeachingAids() {
    auto* group = new QActionGroup(this);
    group->addAction(ui->Boltzmann1);
    group->addAction(ui->FermiDirac1);
    group->setExclusive(true);

    // The walk's finish, remembered from the last start.
    ui->FinishExact1->setChecked(SavedFinishExact());
    connect(ui->FinishExact1, &QAction::toggled, this, [](bool on) { SaveFinishExact(on); });

    // The warnings take the room the status bar has left and never widen
    // the window; what they cannot show ends in "…", and each one's whole
    // text is also its tooltip.
    auto* balancePanel = new ElidedLabel(ui->StatusBar1);
    balancePanel->setObjectName(QStringLiteral("BalancePanel"));
    balancePanel->setStyleSheet(QStringLiteral("color: #a04000;"));
    balancePanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->StatusBar1->addPermanentWidget(balancePanel, 1);
    balancePanel->hide();
    auto* degeneracyPanel = new ElidedLabel(ui->StatusBar1);
    degeneracyPanel->setObjectName(QStringLiteral("DegeneracyPanel"));
    degeneracyPanel->setStyleSheet(QStringLiteral("color: #a04000;"));
    degeneracyPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->StatusBar1->addPermanentWidget(degeneracyPanel, 1);
    aids_ = std::make_unique<AidCurves>(ui->Chart1, ui->Chart2, degeneracyPanel, balancePanel);

    connect(ui->BandEdges1, &QAction::toggled, this,
            duva::ui::Guarded(this, [this] { BandEdgesChosen(); }));
    connect(ui->Intrinsic1, &QAction::toggled, this,
            duva::ui::Guarded(this, [this] { IntrinsicChosen(); }));
    connect(ui->Explain1, &QAction::triggered, this,
            duva::ui::Guarded(this, [this] { ExplainChosen(); }));
    connect(ui->Comparison1, &QAction::triggered, this,
            duva::ui::Guarded(this, [this] { ComparisonChosen(); }));
    for (QCheckBox* box : {ui->IntrinsicBox, ui->DonorBox, ui->AcceptorBox})
        connect(box, &QCheckBox::toggled, this,
                duva::ui::Guarded(this, [this] { ApplyAidDensityVisibility(); }));

    connect(ui->DonorPresetBox, &QComboBox::activated, this,
            duva::ui::Guarded(this, [this](int index) { DopantPresetPicked(true, index); }));
    connect(ui->AcceptorPresetBox, &QComboBox::activated, this,
            duva::ui::Guarded(this, [this](int index) { DopantPresetPicked(false, index); }));
    // A level typed by hand is no longer the named dopant's.
    connect(ui->Edit1, &QLineEdit::textEdited, this,
            [this] { ui->DonorPresetBox->setCurrentIndex(0); });
    connect(ui->Edit3, &QLineEdit::textEdited, this,
            [this] { ui->AcceptorPresetBox->setCurrentIndex(0); });
    // The material index follows every change of material (presets and the
    // open command alike).
    connect(ui->Edit13, &QLineEdit::textChanged, this, [this] { FillDopantPresets(); });
    FillDopantPresets();

    for (QWidget* w : AidDensityLegend(*ui))
        anchors_->Anchor(w, Qt::RightEdge, kDesignResultPageSize);
}

duva::Statistics TForm1::SelectedStatistics() const {
    return ui->FermiDirac1->isChecked() ? duva::Statistics::FermiDirac
                                        : duva::Statistics::Boltzmann;
}

duva::WalkFinish TForm1::SelectedWalkFinish() const {
    return ui->FinishExact1->isChecked() ? duva::WalkFinish::Exact : duva::WalkFinish::Walk;
}

QString TForm1::DegeneracyText() const {
    return aids_->DegeneracyText();
}

QString TForm1::BalanceText() const {
    return aids_->BalanceText();
}

// ------------------------------------------------------------ dopant presets

void TForm1::FillDopantPresets() {
    double index = 0;
    duva::TryParseNumber(ui->Edit13->text().toStdString(), index);
    const int material = static_cast<int>(index) == index ? static_cast<int>(index) : 0;
    auto fill = [](QComboBox* box, const std::vector<duva::DopantPreset>& presets) {
        box->clear();
        box->addItem(QStringLiteral("―"));
        for (const duva::DopantPreset& p : presets)
            box->addItem(QStringLiteral("%1 (%2 meV)")
                             .arg(QString::fromUtf8(p.element), QString::fromUtf8(p.energyText)),
                         QString::fromUtf8(p.energyText));
        box->setEnabled(!presets.empty());
    };
    fill(ui->DonorPresetBox, duva::DonorPresets(material));
    fill(ui->AcceptorPresetBox, duva::AcceptorPresets(material));
}

void TForm1::DopantPresetPicked(bool donor, int index) {
    QComboBox* box = donor ? ui->DonorPresetBox : ui->AcceptorPresetBox;
    if (index <= 0)
        return;
    const QString text = box->itemData(index).toString();
    QLineEdit* edit = donor ? ui->Edit1 : ui->Edit3;
    edit->setText(text);
}

// ------------------------------------------------------------ the run

void TForm1::PrepareTeachingAids() {
    aids_->Prepare(workerParameters_, startPoint, endPoint, ui->BandEdges1->isChecked());
}

std::vector<duva::PointResult> TForm1::RunPointsSoFar() const {
    std::vector<duva::PointResult> points;
    const int applied = feed_ ? feed_->PointsApplied() : 0;
    points.reserve(std::size_t(applied));
    duva::PointResult p;
    for (int k = 0; k < applied; ++k)
        if (ui->StringGrid1->GridModel()->ResultPoint(duva::kReportFirstResultRow + k, p))
            points.push_back(p);
    return points;
}

void TForm1::AddTeachingAidPoints(std::span<const duva::PointResult> points) {
    aids_->AddPoints(points);
}

void TForm1::FinishTeachingAids() {
    aids_->Finish();
}

// ------------------------------------------------------------ band edges

void TForm1::BandEdgesChosen() {
    aids_->ShowBandEdges(ui->BandEdges1->isChecked(), RunPointsSoFar());
}

// ------------------------------------------------------------ ni, Nd+, Na-

void TForm1::IntrinsicChosen() {
    const bool on = ui->Intrinsic1->isChecked();
    if (on)
        aids_->MakeDensityCurves(RunPointsSoFar());
    for (QWidget* w : AidDensityLegend(*ui))
        w->setVisible(on);
    ApplyAidDensityVisibility();
}

void TForm1::ApplyAidDensityVisibility() {
    const bool on = ui->Intrinsic1->isChecked();
    aids_->ShowDensities(on && ui->IntrinsicBox->isChecked(), on && ui->DonorBox->isChecked(),
                         on && ui->AcceptorBox->isChecked());
}

// ------------------------------------------------------------ explanation

// Made at the first use, as a child of this window, and kept from then on.
void TForm1::ExplainChosen() {
    auto* explainWindow = findChild<ExplainWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!explainWindow) {
        explainWindow = new ExplainWindow(this);
        // First shown over the middle of the main window.
        QRect frame = explainWindow->frameGeometry();
        frame.moveCenter(frameGeometry().center());
        explainWindow->move(frame.topLeft());
    }
    explainWindow->show();
    explainWindow->raise();
    explainWindow->activateWindow();
    explainWindow->setFocus();
}

void TForm1::ComparisonChosen() {
    // The values in the fields, checked as a run checks them (the fields are
    // not marked: nothing runs).
    duva::FieldTexts texts = fields_->Texts();
    duva::FillBlankDopants(texts);
    const duva::RunCheckResult checked = duva::CheckRunInputs(texts, runParameters);
    if (checked.outcome == duva::RunCheckResult::Outcome::NotANumber)
        throw duva::ParseError(checked.badText);
    if (checked.outcome == duva::RunCheckResult::Outcome::Refused) {
        duva::ui::ShowMessage(this, QString::fromStdString(checked.message));
        return;
    }
    duva::TransportParameters transport;
    duva::TransportField field{};
    QString message;
    if (!Transport().Read(transport, field, message)) {
        duva::ui::ShowMessage(this, message);
        return;
    }
    const int material = int(duva::ParseNumber(texts[duva::Field::MaterialIndex]));
    auto* window = findChild<ComparisonWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new ComparisonWindow(this);
        // Over the middle of the main window, and whole on its screen.
        const QRect screen = this->screen()->availableGeometry();
        window->resize(window->size().boundedTo(screen.size() - QSize(16, 48)));
        QRect frame = window->frameGeometry();
        frame.moveCenter(frameGeometry().center());
        frame.moveRight(std::min(frame.right(), screen.right()));
        frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
        frame.moveLeft(std::max(frame.left(), screen.left()));
        frame.moveTop(std::max(frame.top(), screen.top()));
        window->move(frame.topLeft());
    }
    window->ShowFor(checked.parameters.material, material, transport);
    window->show();
    window->raise();
    window->activateWindow();
}
