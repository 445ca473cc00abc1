// SPDX-License-Identifier: GPL-3.0-or-later
// Construction and wiring of the main window, its creation and activation
// handlers, closing, and the Help menu.
#include "mainwindow/activation_watch.h"
#include "mainwindow/aid_curves.h"
#include "mainwindow/chart_enlargement.h"
#include "mainwindow/chart_scale_menu.h"
#include "mainwindow/figure_export.h"
#include "mainwindow/form1.h"
#include "mainwindow/kept_runs.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/sweep_progress.h"
#include "mainwindow/text_result_commands.h"
#include "mainwindow/window_fit.h"

#include "auxwindows/form2.h"
#include "auxwindows/form3.h"
#include "mainwindow/parameter_fields.h"
#include "platform/compact_tabs.h"
#include "platform/dialogs.h"
#include "platform/edge_anchors.h"
#include "platform/elided_label.h"
#include "platform/event_hook.h"
#include "platform/release_button.h"
#include "ui_form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QWindow>

using duva::Field;
using duva::ui::ConnectGuarded;
using duva::ui::Guarded;

namespace {
// Size of the central area the form's geometry was drawn for.
constexpr QSize kDesignClientSize(763, 441);
constexpr int kStatusPanelWidth = 50;
constexpr QPoint kDesignPosition(195, 118);
} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    enlargement_ = std::make_unique<ChartEnlargement>(*this);
    move(kDesignPosition);
    measured_ = new MeasuredData(this);

    // The status bar's one panel. It is at least 50 pixels wide and grows
    // with its text; a text longer than the window has room for ends in "…"
    // and shows whole in the panel's tooltip.
    statusPanel_ = new ElidedLabel(ui->StatusBar1);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel_->setMinimumWidth(kStatusPanelWidth);
    ui->StatusBar1->addWidget(statusPanel_);
    progress_ = std::make_unique<SweepProgress>(ui->StatusBar1);
    figureExport_ = std::make_unique<FigureExport>();
    fileCommands_ = std::make_unique<TextResultCommands>(*this, dialogs_);

    SetupParameterFields();
    SetupCharts();
    SetupAnchors();
    ConnectHandlers();
    SetupFigureCommands();
    SetupTeachingAids();
    SetupTransport();
    SetupModelOptions();
    // Runs are kept on every result chart, the 伝導 page's too.
    keptRuns_ = std::make_unique<KeptRuns>(KeptRunCharts());
    chartScale_ =
        std::make_unique<ChartScaleMenu>(this, ui->Option1, [this] { return KeptRunCharts(); });
    SetupMeasured();
    fit_ = new WindowFit(*this);
    SetupLanguageMenu();
    // The input pages' titles fit the form's narrow tab widget only
    // with less room beside each.
    UseCompactTabs(ui->PageControl2);
    FormCreate();
}

TForm1::~TForm1() {
    // A sweep still under way stops and its thread is joined before any
    // member or control goes away.
    ShutdownRun();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // The controls are destroyed by the base class, after this window's own
    // members: closing the window and deleting its controls there sends
    // focus changes and signals that must no longer reach this object.
    disconnect(qGuiApp, nullptr, this, nullptr);
    fields_->StopWatching();
    delete anchors_;
    anchors_ = nullptr;
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void TForm1::SetAuxWindows(TForm2* about, TForm3* usage) {
    form2_ = about;
    form3_ = usage;
}

void TForm1::SetupAnchors() {
    anchors_ = new EdgeAnchors(this);
    anchors_->Anchor(ui->Button7, Qt::RightEdge | Qt::BottomEdge, kDesignClientSize);
    for (QWidget* w : {static_cast<QWidget*>(ui->Label44), static_cast<QWidget*>(ui->Label46),
                       static_cast<QWidget*>(ui->CheckBox3), static_cast<QWidget*>(ui->Label45),
                       static_cast<QWidget*>(ui->Label47), static_cast<QWidget*>(ui->CheckBox4)})
        anchors_->Anchor(w, Qt::RightEdge, kDesignResultPageSize);
    anchors_->FillHeight(ui->StringGrid1);
}

void TForm1::ConnectHandlers() {
    Ui::TForm1& u = *ui;
    auto onClick = [this](QAbstractButton* button, void (TForm1::*handler)()) {
        ConnectGuarded(button, &QAbstractButton::clicked, this, handler);
    };
    auto onToggle = [this](QAbstractButton* box, void (TForm1::*handler)()) {
        ConnectGuarded(box, &QAbstractButton::toggled, this, handler);
    };
    auto onMenu = [this](QAction* action, void (TForm1::*handler)()) {
        ConnectGuarded(action, &QAction::triggered, this, handler);
    };

    onClick(u.Button2, &TForm1::RunClicked);
    onClick(u.Button3, &TForm1::PauseClicked);
    onClick(u.Button5, &TForm1::ResumeClicked);
    onClick(u.Button6, &TForm1::DefaultRangeClicked);
    onClick(u.Button7, &TForm1::EnlargeButtonClicked);
    onClick(u.Button8, &TForm1::AutomaticStepClicked);
    onToggle(u.CheckBox1, &TForm1::DetailsToggled);
    onToggle(u.CheckBox3, &TForm1::ElectronCurveToggled);
    onToggle(u.CheckBox4, &TForm1::HoleCurveToggled);

    onMenu(u.Open1, &TForm1::OpenChosen);
    onMenu(u.Save1, &TForm1::SaveChosen);
    onMenu(u.Close1, &TForm1::CloseChosen);
    onMenu(u.N5, &TForm1::DopantExampleChosen);
    onMenu(u.N7, &TForm1::EnlargeChosen);
    onMenu(u.N8, &TForm1::RestoreChosen);
    onMenu(u.N9, &TForm1::AbortChosen);
    onMenu(u.N10, &TForm1::RunChosen);
    onMenu(u.N11, &TForm1::PauseChosen);
    onMenu(u.N12, &TForm1::ResumeChosen);
    onMenu(u.Tutorial1, &TForm1::TutorialChosen);
    onMenu(u.About1, &TForm1::AboutChosen);

    connect(u.Chart1, &ChartWidget::clicked, this,
            Guarded(this, [this] { CarrierChartClicked(); }));
    // Mouse releases over the run buttons, after their clicks (run control).
    connect(u.Button2, &ReleaseButton::mouseReleaseStarting, this,
            [this] { RunButtonReleaseStarting(); });
    connect(u.Button2, &ReleaseButton::mouseReleaseDone, this,
            Guarded(this, [this] { RunButtonReleased(); }));
    connect(u.Button3, &ReleaseButton::mouseReleaseDone, this,
            Guarded(this, [this] { PauseButtonReleased(); }));
    connect(u.Button5, &ReleaseButton::mouseReleaseDone, this,
            Guarded(this, [this] { ResumeButtonReleased(); }));
    // The material box changes when the user picks an item or edits the
    // text; texts set from code do not count.
    connect(u.ComboBox1, &QComboBox::textActivated, this,
            Guarded(this, [this] { MaterialChanged(); }));
    connect(u.ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            Guarded(this, [this] { MaterialChanged(); }));
    connect(u.PageControl2, &QTabWidget::currentChanged, this,
            Guarded(this, [this] { ResultPageChanged(); }));
    connect(u.Edit15, &QLineEdit::textChanged, this,
            Guarded(this, [this] { EndTemperatureChanged(); }));

    auto* activation = new ActivationWatch(this, [this](QWindow* window) {
        return (form2_ && window == form2_->windowHandle()) ||
               (form3_ && window == form3_->windowHandle());
    });
    connect(activation, &ActivationWatch::activated, this,
            Guarded(this, [this] { FormActivate(); }));
}

void TForm1::SetStatusText(const QString& text) {
    statusPanel_->setText(text);
}

QString TForm1::StatusText() const {
    return statusPanel_->text();
}

void TForm1::FormCreate() {
    ui->Panel2->move(ui->Panel2->x(), 56);
    ui->Panel2->move(0, ui->Panel2->y());
    ui->PageControl2->setCurrentWidget(ui->TabSheet5);
}

void TForm1::FormActivate() {
    ui->Button3->setVisible(false);
    ui->Button5->setVisible(false);
}

bool TForm1::FormCloseQuery() {
    return duva::ui::ConfirmOkCancel(this, tr("終了してもよろしいですか？"));
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    duva::ui::RunGuarded(this, [&] {
        if (FormCloseQuery()) {
            ShutdownRun();
            canClose = true;
        }
    });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TForm1::CloseChosen() {
    close();
}

void TForm1::FitChosen() {
    fit_->Open();
}

void TForm1::SaveChosen() {
    fileCommands_->Save();
}

void TForm1::OpenChosen() {
    fileCommands_->Open();
}

double TForm1::OpenReadValue() const {
    return fileCommands_->ReadingSlot();
}

const QString& TForm1::ExportText() const {
    return fileCommands_->ExportText();
}

const ExportHandles& TForm1::ExportAutomation() const {
    return fileCommands_->Automation();
}

void TForm1::TutorialChosen() {
    if (form3_)
        form3_->setVisible(true);
}

void TForm1::AboutChosen() {
    if (form2_)
        form2_->setVisible(true);
}
