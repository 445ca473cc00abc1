// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's window, its parts' wiring, the model and the curve (the
// fit command is in fit_panel_run.cpp, the joint fit's box in
// fit_panel_joint.cpp).
#include "auxwindows/fit_panel.h"

#include "auxwindows/fit_controls.h"
#include "auxwindows/fit_run.h"
#include "model/impurity_degeneracy.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using duva::FitParameter;

namespace {

// The preset whose six material values `run` holds, or none.
const duva::MaterialPreset* PresetOf(const duva::MaterialParameters& m) {
    // Relative comparison, so one tolerance serves values of very different size: 1.12 and 1.12 +
    // 1e-10 count as equal, since the limit is about 1.1e-9. Two zeros are equal too, because the
    // test is <= and not <.
    auto same = [](double a, double b) {
        return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
    };
    for (int i = 0; i < duva::kMaterialPresetCount; ++i) {
        const duva::MaterialPreset& p = duva::MaterialPresets()[i];
        // A preset gives alpha in multiples of kAlphaUnit while the model holds it in eV/K, hence
        // the factor on this one value.
        if (same(m.gapAtZero, p.gapAtZero) && same(m.alpha, p.alpha * duva::kAlphaUnit) &&
            same(m.beta, p.beta) && same(m.electronMass, p.electronMass) &&
            same(m.holeMass, p.holeMass) && same(m.valleyCount, p.valleyCount))
            return &p;
    }
    return nullptr;
}

} // namespace

FitPanel::FitPanel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FitPanel"));
    setWindowTitle(tr("フィット - duvadovudiva"));
    // Everything scrolls in one area, so on a low screen the panel can be
    // shorter than its contents and every control stays reachable.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("FitScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);
    auto* contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("FitContents"));
    auto* layout = new QVBoxLayout(contents);
    scroll->setWidget(contents);

    // Made with the panel as parent, but adding it to `layout` moves it into the scrolled
    // contents.
    material_ = new QLabel(this);
    material_->setObjectName(QStringLiteral("FitMaterial"));
    material_->setWordWrap(true);
    layout->addWidget(material_);

    auto* grid = new QGridLayout;
    rows_ = new FitParameterRows(this, grid);
    layout->addLayout(grid);
    controls_ = std::make_unique<FitControls>(this, layout);
    results_ = std::make_unique<FitResults>(this, layout);
    run_ = std::make_unique<FitRun>();
    // Comes after all the parts are made: the connections use the rows, the buttons of controls_
    // and run_ at once.
    ConnectParts();
    // As wide as the rows need with the vertical scroll bar beside them, so
    // that only the height ever scrolls where the screen is wide enough.
    scroll->setMinimumWidth(contents->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    resize(kPreferredSize.expandedTo(minimumSizeHint()));
}

// Defined here, where FitControls and FitRun are complete types; the header only declares them,
// and unique_ptr needs the full type to delete.
FitPanel::~FitPanel() = default;

void FitPanel::ConnectParts() {
    connect(rows_, &FitParameterRows::valueChanged, this, &FitPanel::UpdateCurve);
    connect(PickButton(), &QPushButton::clicked, this, &FitPanel::rangePickRequested);
    connect(RunButton(), &QPushButton::clicked, this, &FitPanel::StartFit);
    connect(EstimateButton(), &QPushButton::clicked, this, &FitPanel::EstimateStart);
    connect(StopButton(), &QPushButton::clicked, this, &FitPanel::StopFit);
    connect(ApplyButton(), &QPushButton::clicked, this, &FitPanel::ApplyClicked);
    connect(run_.get(), &FitRun::finished, this, &FitPanel::FitEnded);
    connect(run_.get(), &FitRun::dropped, this, &FitPanel::FitDropped);
}

void FitPanel::ApplyClicked() {
    // The transport rows are checked only while there are transport values to apply. One invalid
    // row shows its message and holds back applyRequested.
    if (QString error; !rows_->Check(TransportValues().has_value(), error)) {
        duva::ui::ShowMessage(this, error);
        return;
    }
    emit applyRequested();
}

void FitPanel::FitInto(const QRect& available) {
    // The window frame around the panel: known once shown, else a title
    // bar's worth.
    const QRect frame = frameGeometry();
    // A visible window whose frame is no taller than its contents has no known frame yet, so the
    // allowance is used then as well.
    const bool framed = isVisible() && frame.height() > height();
    const int frameWidth = framed ? frame.width() - width() : 0;
    const int frameHeight = framed ? frame.height() - height() : kFrameAllowance;
    // A panel the user has widened keeps its width where the screen allows, while the height goes
    // back to the preferred one. Not yet shown, on a free area 768 high, the height is min(760,
    // 768 - 40) = 728.
    const int w =
        std::min(std::max(width(), kPreferredSize.width()), available.width() - frameWidth);
    const int h = std::min(kPreferredSize.height(), available.height() - frameHeight);
    // resize() takes the size without the frame, which is why the frame was subtracted; the floor
    // of 1 covers an area smaller than the frame.
    resize(std::max(w, 1), std::max(h, 1));
}

QLineEdit* FitPanel::RangeLowField() const {
    return controls_->RangeLowField();
}
QLineEdit* FitPanel::RangeHighField() const {
    return controls_->RangeHighField();
}
QPushButton* FitPanel::PickButton() const {
    return controls_->PickButton();
}
QPushButton* FitPanel::RunButton() const {
    return controls_->RunButton();
}
QPushButton* FitPanel::StopButton() const {
    return controls_->StopButton();
}
QPushButton* FitPanel::ApplyButton() const {
    return controls_->ApplyButton();
}
QPushButton* FitPanel::EstimateButton() const {
    return controls_->EstimateButton();
}

void FitPanel::SetStart(const duva::RunParameters& run) {
    start_ = run;
    rows_->TakeModel(run);
    // `true` makes the rows take every transport value again, unlike SetTransport, which passes
    // `false` to keep fitted ones.
    if (measurement_.Transport())
        rows_->TakeTransport(*measurement_.Transport(), true);
    UpdateCurve();
}

void FitPanel::SetModelSource(ModelSource source) {
    source_ = std::move(source);
    UpdateCurve();
}

void FitPanel::FollowModel() {
    UpdateCurve();
}

void FitPanel::SetMaterialRows(const duva::RunParameters& run) {
    // A running fit keeps its rows, but the curve is still recomputed below.
    if (!FitRunning())
        for (FitParameter p :
             {FitParameter::ElectronMass, FitParameter::HoleMass, FitParameter::GapAtZero})
            rows_->SetValue(p, duva::FitParameterValue(p, run));
    UpdateCurve();
}

QString FitPanel::MaterialText() const {
    return material_->text();
}

void FitPanel::ReadModelSource() {
    // The source gets the current values and its answer replaces all of start_. Parameters() comes
    // after this, so the rows' valid values are laid over the new ones.
    if (source_)
        start_ = source_(start_);
    const duva::RunParameters run = Parameters();
    const duva::MaterialPreset* preset = PresetOf(run.material);
    const QString name = preset ? QString::fromUtf8(preset->comboText).trimmed() : tr("独自の値");
    QString statistics = run.statistics == duva::Statistics::FermiDirac
                             ? tr("フェルミ・ディラック統計")
                             : tr("ボルツマン統計");
    // The degeneracy factors, when they are not the original model's.
    if (!duva::IsOriginalDegeneracy(run.doping.degeneracy))
        statistics =
            tr("%1、g_D = %2、g_A = %3")
                .arg(statistics,
                     QString::fromStdString(duva::FormatGeneral(run.doping.degeneracy.donor)),
                     QString::fromStdString(duva::FormatGeneral(run.doping.degeneracy.acceptor)));
    // Alpha is divided by its unit to match the ×10^-4 in the text: 4.73e-4 eV/K is shown as 4.73.
    material_->setText(
        tr("材料: %1 (Mc = %2、α = %3×10^-4 eV/K、β = %4 K、%5)")
            .arg(name, QString::fromStdString(duva::FormatGeneral(run.material.valleyCount)),
                 QString::number(run.material.alpha / duva::kAlphaUnit, 'g', 6),
                 QString::number(run.material.beta, 'g', 6), statistics));
}

void FitPanel::SetStatistics(duva::Statistics statistics) {
    if (start_.statistics == statistics)
        return;
    // UpdateCurve hands this value to the model source, if one is set, and the source's answer is
    // what stays.
    start_.statistics = statistics;
    UpdateCurve();
}

duva::RunParameters FitPanel::Parameters() const {
    // Works on a copy, so start_ keeps its own values for rows that hold no valid number.
    duva::RunParameters run = start_;
    rows_->PutModel(run);
    return run;
}

void FitPanel::SetMeasured(const duva::MeasuredSeries& series, bool /*hasUncertainty*/) {
    // The level of the other carrier's dopant hardly moves the measured
    // density: it is held when points of a new carrier type arrive. A
    // resistivity has no carrier type.
    const duva::MeasuredSeries& before = measurement_.Points();
    // The boxes are set only when the first points arrive or the carrier changes; a new series of
    // the same carrier leaves the user's choice alone. For electrons the donor level is fitted and
    // the acceptor level held, for holes the reverse.
    if (!series.points.empty() && series.quantity != duva::QuantityKind::Resistivity &&
        (before.points.empty() || before.carrier != series.carrier)) {
        const bool electrons = series.carrier == duva::MeasuredQuantity::Electrons;
        FitBox(FitParameter::DonorLevel)->setChecked(electrons);
        FitBox(FitParameter::AcceptorLevel)->setChecked(!electrons);
    }
    // Must stay below the test above: `before` refers to the measurement's own series, and after
    // this call it would already show the new carrier.
    measurement_.SetPoints(series);
    // Follows SetPoints because the new quantity decides whether there is a transport model, and
    // so whether its rows are shown.
    ShowTransportRows();
    UpdateCurve();
}

void FitPanel::SetCurveRange(double lowTemperature, double highTemperature) {
    curve_.SetRange(lowTemperature, highTemperature);
    // With points open the curve spans their temperatures, so the new range is only stored for
    // later.
    if (measurement_.Points().points.empty())
        UpdateCurve();
}

void FitPanel::SetTransport(std::optional<duva::TransportParameters> parameters,
                            bool twoCarrierHall, const QString& problem) {
    // The rows take the window's values that have changed since they last
    // took them: a fitted value stays until its field in the window changes.
    if (parameters)
        rows_->TakeTransport(*parameters, false);
    // Stored before the two calls below, which both read the transport model from the measurement.
    measurement_.SetTransport(parameters, twoCarrierHall, problem);
    ShowTransportRows();
    UpdateCurve();
}

std::optional<duva::TransportQuantity> FitPanel::TransportModel() const {
    return measurement_.TransportModel();
}

std::optional<duva::TransportParameters> FitPanel::TransportValues() const {
    // Either one missing gives none, and FitModelCurve::Update then draws the carrier density.
    if (!measurement_.Transport() || !TransportModel())
        return std::nullopt;
    duva::TransportParameters values = *measurement_.Transport();
    rows_->PutTransport(values);
    return values;
}

void FitPanel::ShowTransportRows() {
    rows_->ShowTransport(TransportModel().has_value());
}

duva::MeasuredQuantity FitPanel::CurveQuantity() const {
    if (!measurement_.Points().points.empty())
        return measurement_.Points().carrier;
    const duva::RunParameters run = Parameters();
    return run.doping.donorDensity >= run.doping.acceptorDensity ? duva::MeasuredQuantity::Electrons
                                                                 : duva::MeasuredQuantity::Holes;
}

void FitPanel::UpdateCurve() {
    // Goes first, since Parameters(), CurveQuantity() and TransportValues() below build on the
    // start_ it refreshes.
    ReadModelSource();
    curve_.Update(measurement_, Parameters(), CurveQuantity(), TransportValues());
    // Sent even when the curve came out empty, so a listener must accept empty CurveX and CurveY.
    emit curveChanged();
}

void FitPanel::SetFitRange(double lowTemperature, double highTemperature) {
    controls_->SetRange(lowTemperature, highTemperature);
}

void FitPanel::closeEvent(QCloseEvent* event) {
    // Closing a visible panel also hides it, so AbandonFit runs again from hideEvent and has to
    // bear a second call.
    AbandonFit();
    QWidget::closeEvent(event);
    emit closed();
}

void FitPanel::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as on minimising, and lets the fit go on.
    if (!event->spontaneous())
        AbandonFit();
    QWidget::hideEvent(event);
}
