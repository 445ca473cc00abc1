// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's controls, sliders and model curve (the fit itself is in
// fit_panel_run.cpp).
#include "auxwindows/fit_panel.h"

#include "auxwindows/fit_parameter_names.h"
#include "model/impurity_degeneracy.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using duva::FitParameter;

namespace {

// rho (Ohm cm), or |R_H| (cm^3/C) where the model's R_H has the sign of
// `carrier`'s (NaN elsewhere).
double TransportCurveValue(duva::TransportQuantity quantity, duva::MeasuredQuantity carrier,
                           const duva::RunParameters& run,
                           const duva::TransportParameters& transport, double temperature) {
    const duva::TransportPoint t = duva::ModelTransport(run, transport, temperature);
    if (quantity == duva::TransportQuantity::Resistivity)
        return t.resistivity;
    const bool negative = carrier == duva::MeasuredQuantity::Electrons;
    return (negative ? t.hallCoefficient < 0 : t.hallCoefficient > 0) ? std::fabs(t.hallCoefficient)
                                                                      : std::nan("");
}

// The preset whose six material values `run` holds, or none.
const duva::MaterialPreset* PresetOf(const duva::MaterialParameters& m) {
    auto same = [](double a, double b) {
        return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
    };
    for (int i = 0; i < duva::kMaterialPresetCount; ++i) {
        const duva::MaterialPreset& p = duva::MaterialPresets()[i];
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

    material_ = new QLabel(this);
    material_->setObjectName(QStringLiteral("FitMaterial"));
    material_->setWordWrap(true);
    layout->addWidget(material_);

    auto* grid = new QGridLayout;
    BuildRows(grid);
    layout->addLayout(grid);
    AddRangeRow(layout);
    AddButtons(layout);
    AddResultArea(layout);
    ConnectButtons();
    // As wide as the rows need with the vertical scroll bar beside them, so
    // that only the height ever scrolls where the screen is wide enough.
    scroll->setMinimumWidth(contents->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    resize(kPreferredSize.expandedTo(minimumSizeHint()));
}

void FitPanel::AddRangeRow(QVBoxLayout* layout) {
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("温度範囲 (K):"), this));
    rangeLow_ = new QLineEdit(this);
    rangeHigh_ = new QLineEdit(this);
    for (QLineEdit* e : {rangeLow_, rangeHigh_}) {
        e->setPlaceholderText(tr("すべて"));
        e->setMaximumWidth(90);
    }
    rangeLow_->setObjectName(QStringLiteral("FitRangeLow"));
    rangeHigh_->setObjectName(QStringLiteral("FitRangeHigh"));
    range->addWidget(rangeLow_);
    range->addWidget(new QLabel(tr("〜"), this));
    range->addWidget(rangeHigh_);
    pick_ = new QPushButton(tr("範囲を選ぶ"), this);
    pick_->setObjectName(QStringLiteral("FitPickRange"));
    range->addWidget(pick_);
    range->addStretch();
    layout->addLayout(range);
}

void FitPanel::AddButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    run_ = new QPushButton(tr("フィット実行"), this);
    stop_ = new QPushButton(tr("停止"), this);
    apply_ = new QPushButton(tr("値を入力欄に反映"), this);
    run_->setObjectName(QStringLiteral("FitRun"));
    stop_->setObjectName(QStringLiteral("FitStop"));
    apply_->setObjectName(QStringLiteral("FitApply"));
    estimate_ = new QPushButton(tr("初期値を推定"), this);
    estimate_->setObjectName(QStringLiteral("FitEstimate"));
    estimate_->setToolTip(tr("測定値の平坦部からキャリアの型と |Nd − Na|、"
                             "凍結領域の傾きから不純物準位を読み取り、初期値にします"));
    stop_->setEnabled(false);
    buttons->addWidget(estimate_);
    buttons->addWidget(run_);
    buttons->addWidget(stop_);
    buttons->addWidget(apply_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The state has a line of its own under the buttons: beside them, a
    // long one ("p 型、|Nd − Na| ≈ …") squeezed into a narrow column and
    // moved the buttons while the user was about to press one.
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("FitState"));
    state_->setWordWrap(true); // a long state takes lines, not width
    layout->addWidget(state_);
}

void FitPanel::AddResultArea(QVBoxLayout* layout) {
    // The result text and the residual plot share what is left, the line
    // between them dragged to give one more room.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("FitSplit"));
    split->setChildrenCollapsible(false);
    result_ = new QTextBrowser(split);
    result_->setObjectName(QStringLiteral("FitResult"));
    result_->setMinimumHeight(kResultMinimumHeight);

    // The ratios are the chart's measured marks (fit_panel_run.cpp), over
    // a broken line at 1.
    residuals_ = new ChartWidget(split);
    residuals_->setObjectName(QStringLiteral("FitResiduals"));
    residuals_->setMinimumHeight(kResultMinimumHeight);
    residuals_->BottomAxis().SetTitle(tr("1000/T (1/K)"));
    residuals_->LeftAxis().SetTitle(tr("測定値/モデル"));
    residuals_->AddSeries(Qt::gray).SetStyle(Qt::DashLine);
    residuals_->BottomAxis().SetMinMax(0, 5);
    residuals_->LeftAxis().SetMinMax(0.5, 1.5);
    split->addWidget(result_);
    split->addWidget(residuals_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({1, 1}); // half each, whatever their size hints
    layout->addWidget(split, 1);
}

void FitPanel::ConnectButtons() {
    connect(pick_, &QPushButton::clicked, this, &FitPanel::rangePickRequested);
    connect(run_, &QPushButton::clicked, this, &FitPanel::StartFit);
    connect(estimate_, &QPushButton::clicked, this, &FitPanel::EstimateStart);
    connect(stop_, &QPushButton::clicked, this, &FitPanel::StopFit);
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (QString error; !CheckRows(error)) {
            duva::ui::ShowMessage(this, error);
            return;
        }
        emit applyRequested();
    });
}

void FitPanel::FitInto(const QRect& available) {
    // The window frame around the panel: known once shown, else a title
    // bar's worth.
    const QRect frame = frameGeometry();
    const bool framed = isVisible() && frame.height() > height();
    const int frameWidth = framed ? frame.width() - width() : 0;
    const int frameHeight = framed ? frame.height() - height() : kFrameAllowance;
    const int w =
        std::min(std::max(width(), kPreferredSize.width()), available.width() - frameWidth);
    const int h = std::min(kPreferredSize.height(), available.height() - frameHeight);
    resize(std::max(w, 1), std::max(h, 1));
}

FitPanel::~FitPanel() {
    abandoned_ = true;
    stopRequested_ = true;
    if (worker_.joinable())
        worker_.join();
}

void FitPanel::SetStart(const duva::RunParameters& run) {
    start_ = run;
    for (int i = 0; i < kParameterCount; ++i)
        if (!duva::IsTransportParameter(rows_[i].parameter))
            SetRowValue(i, duva::FitParameterValue(rows_[i].parameter, run));
    if (transport_)
        TakeTransportRows(*transport_, true);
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
    if (!FitRunning())
        for (FitParameter p :
             {FitParameter::ElectronMass, FitParameter::HoleMass, FitParameter::GapAtZero})
            SetRowValue(int(p), duva::FitParameterValue(p, run));
    UpdateCurve();
}

QString FitPanel::MaterialText() const {
    return material_->text();
}

void FitPanel::ReadModelSource() {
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
    material_->setText(
        tr("材料: %1 (Mc = %2、α = %3×10^-4 eV/K、β = %4 K、%5)")
            .arg(name, QString::fromStdString(duva::FormatGeneral(run.material.valleyCount)),
                 QString::number(run.material.alpha / duva::kAlphaUnit, 'g', 6),
                 QString::number(run.material.beta, 'g', 6), statistics));
}

void FitPanel::SetStatistics(duva::Statistics statistics) {
    if (start_.statistics == statistics)
        return;
    start_.statistics = statistics;
    UpdateCurve();
}

duva::RunParameters FitPanel::Parameters() const {
    duva::RunParameters run = start_;
    for (int i = 0; i < kParameterCount; ++i)
        if (double value; RowValue(i, value))
            duva::SetFitParameterValue(rows_[i].parameter, value, run);
    return run;
}

void FitPanel::SetMeasured(const duva::MeasuredSeries& series, bool hasUncertainty) {
    // The level of the other carrier's dopant hardly moves the measured
    // density: it is held when points of a new carrier type arrive. A
    // resistivity has no carrier type.
    if (!series.points.empty() && series.quantity != duva::QuantityKind::Resistivity &&
        (measured_.points.empty() || measured_.carrier != series.carrier)) {
        const bool electrons = series.carrier == duva::MeasuredQuantity::Electrons;
        FitBox(FitParameter::DonorLevel)->setChecked(electrons);
        FitBox(FitParameter::AcceptorLevel)->setChecked(!electrons);
    }
    measured_ = series;
    measuredUncertainty_ = hasUncertainty;
    ShowTransportRows();
    UpdateCurve();
}

void FitPanel::SetCurveRange(double lowTemperature, double highTemperature) {
    curveLow_ = std::min(lowTemperature, highTemperature);
    curveHigh_ = std::max(lowTemperature, highTemperature);
    if (measured_.points.empty())
        UpdateCurve();
}

void FitPanel::SetTransport(std::optional<duva::TransportParameters> parameters,
                            bool twoCarrierHall, const QString& problem) {
    // The rows take the window's values that have changed since they last
    // took them: a fitted value stays until its field in the window changes.
    if (parameters)
        TakeTransportRows(*parameters, false);
    transport_ = parameters;
    twoCarrierHall_ = twoCarrierHall;
    transportProblem_ = problem;
    ShowTransportRows();
    UpdateCurve();
}

std::optional<duva::TransportQuantity> FitPanel::TransportModel() const {
    if (measured_.points.empty())
        return std::nullopt;
    if (measured_.quantity == duva::QuantityKind::Resistivity)
        return duva::TransportQuantity::Resistivity;
    if (measured_.quantity == duva::QuantityKind::Hall && twoCarrierHall_)
        return duva::TransportQuantity::Hall;
    return std::nullopt;
}

duva::MeasuredQuantity FitPanel::CurveQuantity() const {
    if (!measured_.points.empty())
        return measured_.carrier;
    const duva::RunParameters run = Parameters();
    return run.doping.donorDensity >= run.doping.acceptorDensity ? duva::MeasuredQuantity::Electrons
                                                                 : duva::MeasuredQuantity::Holes;
}

void FitPanel::UpdateCurve() {
    ReadModelSource();
    double low = curveLow_, high = curveHigh_;
    if (!measured_.points.empty()) {
        low = high = measured_.points.front().temperature;
        for (const duva::MeasuredPoint& p : measured_.points) {
            low = std::min(low, p.temperature);
            high = std::max(high, p.temperature);
        }
    }
    curveX_.clear();
    curveY_.clear();
    if (low > 0 && high > 0 && std::isfinite(low) && std::isfinite(high)) {
        const duva::RunParameters run = Parameters();
        const duva::MeasuredQuantity quantity = CurveQuantity();
        const std::optional<duva::TransportParameters> values = TransportValues();
        const std::optional<duva::TransportQuantity> transport =
            values ? TransportModel() : std::nullopt;
        curveX_.reserve(kCurvePoints);
        curveY_.reserve(kCurvePoints);
        // Evenly spaced in 1000/T, from the highest temperature (smallest x).
        const double x0 = 1000 / high, x1 = 1000 / low;
        for (int i = 0; i < kCurvePoints; ++i) {
            const double x = x0 + (x1 - x0) * i / (kCurvePoints - 1);
            try {
                const double y =
                    transport ? TransportCurveValue(*transport, quantity, run, *values, 1000 / x)
                              : std::exp(duva::ModelLogDensity(quantity, run, 1000 / x));
                if (std::isfinite(y)) {
                    curveX_.push_back(x);
                    curveY_.push_back(y);
                }
            } catch (const std::domain_error&) {
            }
            if (x1 == x0)
                break;
        }
    }
    emit curveChanged();
}

void FitPanel::SetFitRange(double lowTemperature, double highTemperature) {
    if (lowTemperature > highTemperature)
        std::swap(lowTemperature, highTemperature);
    auto text = [](double t) {
        return std::isfinite(t) && t > 0 ? QString::number(t, 'f', 1) : QString();
    };
    rangeLow_->setText(text(lowTemperature));
    rangeHigh_->setText(text(highTemperature));
}

void FitPanel::closeEvent(QCloseEvent* event) {
    AbandonFit();
    QWidget::closeEvent(event);
    emit closed();
}

void FitPanel::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        AbandonFit();
    QWidget::hideEvent(event);
}

bool FitPanel::ReadRange(double& low, double& high, QString& error) const {
    low = 0;
    high = INFINITY;
    const std::pair<QLineEdit*, double*> ends[] = {{rangeLow_, &low}, {rangeHigh_, &high}};
    for (const auto& [field, value] : ends) {
        const QString text = field->text().trimmed();
        if (text.isEmpty())
            continue;
        if (!duva::TryParseNumber(text.toStdString(), *value) || !std::isfinite(*value)) {
            error = tr("温度範囲の「%1」は数値ではありません").arg(field->text());
            return false;
        }
    }
    if (low > high)
        std::swap(low, high);
    return true;
}
