// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/fit_parameter_rows.h"

#include "auxwindows/fit_parameter_names.h"
#include "model/fit_start.h"
#include "model/numtext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>

using duva::FitParameter;

namespace {

// A slider's scale. Logarithmic: position pos is 10^(low + pos /
// kStepsPerDecade), and position 0 is 0 where `zeroAtStart`. Linear:
// low + pos * step.
constexpr int kStepsPerDecade = 100;

// Describes how a slider's whole positions stand for values. positions is the highest one, so a
// slider has positions + 1 stops. step matters only to linear scales and zeroAtStart only to
// logarithmic ones.
struct Scale {
    bool logarithmic;
    double low;
    double step;
    int positions;
    bool zeroAtStart;
};

Scale ScaleOf(FitParameter p) {
    switch (p) {
    case FitParameter::DonorDensity:
    case FitParameter::AcceptorDensity:
        // Position 0 is no doping at all; from 1 to 1300 each position is a hundredth of a decade.
        return {true, 8, 0, 13 * kStepsPerDecade, true}; // 0, 1e8 .. 1e21 cm^-3
    case FitParameter::DonorLevel:
    case FitParameter::AcceptorLevel:
        return {false, 0, 0.1, 3000, false}; // 0 .. 300 meV
    case FitParameter::ElectronMass:
    case FitParameter::HoleMass:
        return {false, 0.01, 0.001, 2990, false}; // 0.01 .. 3 m0
    case FitParameter::GapAtZero:
        return {false, 0.05, 0.001, 3950, false}; // 0.05 .. 4 eV
    case FitParameter::ElectronMobility:
    case FitParameter::HoleMobility:
        // Six decades without a zero: position 0 is 10^0 = 1 and position 300 is 10^3 = 1000.
        return {true, 0, 0, 6 * kStepsPerDecade, false}; // 1 .. 1e6 cm^2/(V s)
    case FitParameter::ElectronMobilityExponent:
    case FitParameter::HoleMobilityExponent:
        return {false, 0, 0.01, 500, false}; // 0 .. 5
    case FitParameter::HallFactor:
        return {false, 0.1, 0.01, 290, false}; // 0.1 .. 3
    }
    // For a value none of the cases names: a slider fixed at 0, with a non-zero step because
    // SliderPosition divides by it.
    return {false, 0, 1, 0, false};
}

// Rounds to the nearest position and holds values beyond the scale at its ends. The field can thus
// show a number the slider cannot reach: a level of 350 meV stays in the field while the slider
// stands at 3000, which is 300 meV.
int SliderPosition(FitParameter p, double value) {
    const Scale s = ScaleOf(p);
    if (s.logarithmic) {
        // Also true for NaN, which must not reach the rounding below.
        if (!(value > 0))
            return 0;
        const double position = (std::log10(value) - s.low) * kStepsPerDecade;
        // The lower limit is 1 for densities, because position 0 reads back as exactly 0. A
        // density of 1e8 computes to 0 and is therefore shown at position 1.
        return int(
            std::lround(std::clamp(position, s.zeroAtStart ? 1.0 : 0.0, double(s.positions))));
    }
    const double position = (value - s.low) / s.step;
    return int(std::lround(std::clamp(position, 0.0, double(s.positions))));
}

// Gives the value of a position. Going from value to position and back rounds: 3.333E12 lands on
// 452 and returns as 10^12.52, about 3.311E12, which is why SetValue keeps the slider from writing
// the field.
double SliderValue(FitParameter p, int position) {
    const Scale s = ScaleOf(p);
    if (s.logarithmic)
        return s.zeroAtStart && position == 0
                   ? 0.0
                   : std::pow(10.0, s.low + double(position) / kStepsPerDecade);
    return s.low + position * s.step;
}

} // namespace

// Builds the rows into the owner's grid, with the headings in grid row 0. The widgets and this
// object are children of owner, which deletes them. User edits end in valueChanged; values set by
// code do not, so the caller updates whatever depends on them.
FitParameterRows::FitParameterRows(QWidget* owner, QGridLayout* grid) : QObject(owner) {
    grid->addWidget(new QLabel(QCoreApplication::translate("FitPanel", "パラメータ"), owner), 0, 0);
    grid->addWidget(new QLabel(QCoreApplication::translate("FitPanel", "値"), owner), 0, 2);
    for (int i = 0; i < duva::kFitParameterCount; ++i)
        AddRow(owner, grid, i);
    grid->setColumnStretch(3, 1);
    // The transport rows start hidden and wait for a ShowTransport(true).
    ShowTransport(false);
}

// The index is the parameter's number; Value, SetValue and the other lookups index rows_ by the
// parameter on that basis. The signals are connected last, after the widgets are set up.
void FitParameterRows::AddRow(QWidget* owner, QGridLayout* grid, int i) {
    Row& row = rows_[i];
    row.parameter = FitParameter(i);
    const QString name = QStringLiteral("Fit%1").arg(i);
    row.box = new QCheckBox(QCoreApplication::translate("FitPanel", "fit"), owner);
    row.box->setObjectName(name + QStringLiteral("Box"));
    // Doping is fitted by default; the masses, the gap and the transport
    // model's values are held.
    row.box->setChecked(i < 4);
    row.field = new QLineEdit(owner);
    row.field->setObjectName(name + QStringLiteral("Field"));
    row.field->setMaximumWidth(110);
    row.slider = new QSlider(Qt::Horizontal, owner);
    row.slider->setObjectName(name + QStringLiteral("Slider"));
    row.slider->setMinimumWidth(200);
    // The maximum comes from the same table as the conversions, so a position the slider can take
    // is one SliderValue covers.
    row.slider->setRange(0, ScaleOf(row.parameter).positions);
    // One press of an arrow key: a hundredth of a decade or one step;
    // Page Up/Down: a tenth of a decade or ten steps.
    row.slider->setSingleStep(1);
    row.slider->setPageStep(10);
    row.label = new QLabel(NamesOf(row.parameter).label, owner);
    row.label->setBuddy(row.field);
    grid->addWidget(row.label, i + 1, 0);
    grid->addWidget(row.box, i + 1, 1);
    grid->addWidget(row.field, i + 1, 2);
    grid->addWidget(row.slider, i + 1, 3);
    // Qt sends textEdited for typing but not for setText, so SetValue and SliderMoved can write
    // the field without coming back here.
    connect(row.field, &QLineEdit::textEdited, this, [this, i] { FieldEdited(i); });
    // Sent for setValue too, so code that moves the slider sets updating_ around the call.
    connect(row.slider, &QSlider::valueChanged, this, [this, i] { SliderMoved(i); });
}

// Writes a value with at most four significant digits. Densities get a mantissa and power: 1e15 is
// formatted as "1.000e+15" and ends as "1E15". Zero and non-finite densities skip that form.
QString FitParameterRows::FieldText(FitParameter p, double value) {
    if (duva::IsDensityParameter(p) && value > 0 && std::isfinite(value)) {
        // A density as one types it: a mantissa of up to four digits and
        // its power of ten, "1E15", "3.333E12".
        const QString e = QString::number(value, 'e', 3); // "3.333e+12"
        const qsizetype at = e.indexOf(QLatin1Char('e'));
        QString mantissa = e.left(at);
        // The order matters: the zeros must go before the point can be the last character. The
        // point also stops the loop, so no digit before it is lost.
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
        // toInt turns "+15" into 15, leaving out the sign and any leading zero.
        return mantissa + QLatin1Char('E') + QString::number(e.mid(at + 1).toInt());
    }
    // Rounded to four significant digits, then written by the fields' rule.
    const double rounded = QString::number(value, 'g', 4).toDouble();
    return QString::fromStdString(duva::FormatGeneral(rounded));
}

// Parses the field and applies the parameter's lower limit; the slider's range is not enforced, so
// larger numbers pass. On failure value must not be used, and error, if given, receives a message
// naming the row.
bool FitParameterRows::Value(FitParameter p, double& value, QString* error) const {
    const QLineEdit* field = rows_[int(p)].field;
    const bool number =
        duva::TryParseNumber(field->text().toStdString(), value) && std::isfinite(value);
    // Densities, levels and the mobilities' exponents may be 0; masses, the
    // gap, mobilities and the Hall factor must be above it.
    const bool zeroAllowed = int(p) < 4 || p == FitParameter::ElectronMobilityExponent ||
                             p == FitParameter::HoleMobilityExponent;
    // Zero passes for a donor level but not for a mass; a negative number passes for neither.
    if (number && (zeroAllowed ? value >= 0 : value > 0))
        return true;
    if (!error)
        return false;
    const QString label = NamesOf(p).label;
    // Text that is no finite number is quoted in the message; a number below its limit is answered
    // with the limit instead.
    if (!number)
        *error = QCoreApplication::translate("FitPanel", "%1 の「%2」は数値ではありません")
                     .arg(label, field->text());
    else if (zeroAllowed)
        *error = QCoreApplication::translate("FitPanel", "%1 には 0 以上の数を入力してください")
                     .arg(label);
    else
        *error =
            QCoreApplication::translate("FitPanel", "%1 には正の数を入力してください").arg(label);
    return false;
}

// Shows a value in field and slider and removes a yellow mark. It emits nothing, so setting many
// rows causes no recomputation in between. The flag is simply cleared at the end, so calls must
// not be nested inside another section that sets it.
void FitParameterRows::SetValue(FitParameter p, double value) {
    Row& row = rows_[int(p)];
    updating_ = true;
    row.field->setText(FieldText(p, value));
    row.field->setCursorPosition(0);
    row.field->setStyleSheet({});
    // Runs SliderMoved at once when the position changes; without updating_ it would overwrite the
    // text just set with the rounded position's value.
    row.slider->setValue(SliderPosition(p, value));
    updating_ = false;
}

// Follows the user's typing. Invalid text turns the field yellow and goes no further, so slider
// and listeners keep the last valid value. The field is not rewritten, which would disturb
// half-typed input.
void FitParameterRows::FieldEdited(int i) {
    const Row& row = rows_[i];
    double value;
    const bool valid = Value(row.parameter, value);
    row.field->setStyleSheet(valid ? QString()
                                   : QStringLiteral("QLineEdit { background: #ffff80; }"));
    if (!valid)
        return;
    updating_ = true;
    row.slider->setValue(SliderPosition(row.parameter, value));
    updating_ = false;
    emit valueChanged();
}

// Passes on moves made by the user only. The field gets the position's value, so digits finer than
// the slider's step are lost once it is moved.
void FitParameterRows::SliderMoved(int i) {
    if (updating_)
        return;
    const Row& row = rows_[i];
    const double value = SliderValue(row.parameter, row.slider->value());
    row.field->setText(FieldText(row.parameter, value));
    row.field->setCursorPosition(0);
    row.field->setStyleSheet({});
    emit valueChanged();
}

// Overwrites the non-transport rows whether or not the user has edited them; transport rows come
// from TakeTransport.
void FitParameterRows::TakeModel(const duva::RunParameters& run) {
    for (const Row& row : rows_)
        if (!duva::IsTransportParameter(row.parameter))
            SetValue(row.parameter, duva::FitParameterValue(row.parameter, run));
}

// Rows whose text is invalid are skipped, so run keeps for them what the caller had in it.
void FitParameterRows::PutModel(duva::RunParameters& run) const {
    for (const Row& row : rows_)
        if (double value; Value(row.parameter, value))
            duva::SetFitParameterValue(row.parameter, value, run);
}

// Lays the valid transport rows over the caller's values; fill transport beforehand, as rows with
// invalid text leave their member unchanged.
void FitParameterRows::PutTransport(duva::TransportParameters& transport) const {
    duva::RunParameters unused;
    for (const Row& row : rows_)
        if (double value; duva::IsTransportParameter(row.parameter) && Value(row.parameter, value))
            duva::SetFitParameterValue(row.parameter, value, unused, transport);
}

void FitParameterRows::TakeTransport(const duva::TransportParameters& window, bool all) {
    const duva::RunParameters none;
    for (const Row& row : rows_) {
        const FitParameter p = row.parameter;
        if (!duva::IsTransportParameter(p))
            continue;
        const double value = duva::FitParameterValue(p, none, window);
        if (all || !transportTaken_ || duva::FitParameterValue(p, none, *transportTaken_) != value)
            SetValue(p, value);
    }
    // Kept for the next comparison; setting it before the loop would make every value look
    // unchanged.
    transportTaken_ = window;
}

// Affects visibility only; whether hidden rows count is decided by the transportInUse argument of
// Check and Fitted.
void FitParameterRows::ShowTransport(bool shown) {
    for (const Row& row : rows_)
        if (duva::IsTransportParameter(row.parameter))
            for (QWidget* w :
                 std::initializer_list<QWidget*>{row.label, row.box, row.field, row.slider})
                w->setVisible(shown);
}

// Reports the first bad row and stops. The test for use comes first, so a transport row that is
// not in use neither fails the check nor writes error.
bool FitParameterRows::Check(bool transportInUse, QString& error) const {
    double value;
    for (const Row& row : rows_)
        if ((transportInUse || !duva::IsTransportParameter(row.parameter)) &&
            !Value(row.parameter, value, &error))
            return false;
    return true;
}

// Returns the checked parameters in row order. A transport box left checked is ignored while
// transport is not in use.
std::vector<FitParameter> FitParameterRows::Fitted(bool transportInUse) const {
    std::vector<FitParameter> fitted;
    for (const Row& row : rows_)
        if (row.box->isChecked() && (transportInUse || !duva::IsTransportParameter(row.parameter)))
            fitted.push_back(row.parameter);
    return fitted;
}

// Writes both densities and both levels from the estimate, then sets the boxes so that a fit
// varies the majority dopant. For electrons the donor density is checked and the acceptor density
// unchecked; for holes it is the reverse.
void FitParameterRows::TakeEstimate(const duva::StartEstimate& e) {
    const bool electrons = e.carrier == duva::MeasuredQuantity::Electrons;
    for (const FitParameter p : {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                                 FitParameter::DonorLevel, FitParameter::AcceptorLevel})
        SetValue(p, duva::FitParameterValue(p, e.start));
    FitBox(electrons ? FitParameter::DonorDensity : FitParameter::AcceptorDensity)
        ->setChecked(true);
    FitBox(electrons ? FitParameter::AcceptorDensity : FitParameter::DonorDensity)
        ->setChecked(false);
    // Without an estimated level the level boxes stay as the user left them; the other dopant's
    // level box is not touched in either case.
    if (e.level)
        FitBox(electrons ? FitParameter::DonorLevel : FitParameter::AcceptorLevel)
            ->setChecked(true);
}

// Only the parameters listed in values change; held rows keep their texts.
void FitParameterRows::TakeFitted(const std::vector<duva::FittedValue>& values) {
    for (const duva::FittedValue& v : values)
        SetValue(v.parameter, v.value);
}

// Locks or unlocks the widgets against the user. SetValue still works on locked rows.
void FitParameterRows::SetEditable(bool editable) {
    for (const Row& row : rows_) {
        row.box->setEnabled(editable);
        row.field->setEnabled(editable);
        row.slider->setEnabled(editable);
    }
}
