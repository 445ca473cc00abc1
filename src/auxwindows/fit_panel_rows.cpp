// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's rows: one per parameter, a check box "fit", a field and a
// slider, their scales and the values they hold; the rows of the transport
// model follow the window's transport values.
#include "auxwindows/fit_panel.h"

#include "auxwindows/fit_parameter_names.h"
#include "model/numtext.h"

#include <QCheckBox>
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

// One slider's mapping between whole positions 0 .. positions and parameter values. SliderPosition
// and SliderValue both read it, so the two directions stay in step. The logarithmic branch ignores
// step, and the linear branch ignores zeroAtStart.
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
        // Thirteen decades give positions up to 1300; position 700 is 10^(8 + 7) = 1e15.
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
        return {true, 0, 0, 6 * kStepsPerDecade, false}; // 1 .. 1e6 cm^2/(V s)
    case FitParameter::ElectronMobilityExponent:
    case FitParameter::HoleMobilityExponent:
        return {false, 0, 0.01, 500, false}; // 0 .. 5
    case FitParameter::HallFactor:
        return {false, 0.1, 0.01, 290, false}; // 0.1 .. 3
    }
    // Reached only by a value outside the cases above. The slider then has the single position 0,
    // and a step of 1 keeps the division in SliderPosition defined.
    return {false, 0, 1, 0, false};
}

} // namespace

// Row i belongs to the parameter numbered i, which FitBox, ValueField, ValueSlider and the
// handlers' captured index rely on. It stands at grid row i + 1, because row 0 holds the headings.
void FitPanel::BuildRows(QGridLayout* grid) {
    grid->addWidget(new QLabel(tr("パラメータ"), this), 0, 0);
    grid->addWidget(new QLabel(tr("値"), this), 0, 2);
    for (int i = 0; i < kParameterCount; ++i) {
        Row& row = rows_[i];
        row.parameter = FitParameter(i);
        const QString name = QStringLiteral("Fit%1").arg(i);
        row.box = new QCheckBox(tr("fit"), this);
        row.box->setObjectName(name + QStringLiteral("Box"));
        // Doping is fitted by default; the masses, the gap and the
        // transport model's values are held.
        row.box->setChecked(i < 4);
        row.field = new QLineEdit(this);
        row.field->setObjectName(name + QStringLiteral("Field"));
        row.field->setMaximumWidth(110);
        row.slider = new QSlider(Qt::Horizontal, this);
        row.slider->setObjectName(name + QStringLiteral("Slider"));
        row.slider->setMinimumWidth(200);
        // Set before the signals are connected, so preparing the slider cannot reach SliderMoved.
        row.slider->setRange(0, ScaleOf(row.parameter).positions);
        // One press of an arrow key: a hundredth of a decade or one step;
        // Page Up/Down: a tenth of a decade or ten steps.
        row.slider->setSingleStep(1);
        row.slider->setPageStep(10);
        row.label = new QLabel(NamesOf(row.parameter).label, this);
        row.label->setBuddy(row.field);
        grid->addWidget(row.label, i + 1, 0);
        grid->addWidget(row.box, i + 1, 1);
        grid->addWidget(row.field, i + 1, 2);
        grid->addWidget(row.slider, i + 1, 3);
        // textEdited comes from the user's typing and not from setText, so code that writes the
        // field does not re-enter FieldEdited.
        connect(row.field, &QLineEdit::textEdited, this, [this, i] { FieldEdited(i); });
        // valueChanged also comes from setValue; updating_ tells SliderMoved to ignore those
        // changes.
        connect(row.slider, &QSlider::valueChanged, this, [this, i] { SliderMoved(i); });
    }
    grid->setColumnStretch(3, 1);
    // Needs all rows built, since it walks the label, box, field and slider of each transport row.
    ShowTransportRows();
}

QCheckBox* FitPanel::FitBox(FitParameter p) const {
    return rows_[int(p)].box;
}
QLineEdit* FitPanel::ValueField(FitParameter p) const {
    return rows_[int(p)].field;
}
QSlider* FitPanel::ValueSlider(FitParameter p) const {
    return rows_[int(p)].slider;
}

// The text put into a field. It is rounded, so a value read back from the field can differ from
// the one passed in beyond the fourth digit. A density of 0 takes the general path below, as it
// has no mantissa and power to show.
QString FitPanel::FieldText(FitParameter p, double value) {
    if (duva::IsDensityParameter(p) && value > 0 && std::isfinite(value)) {
        // A density as one types it: a mantissa of up to four digits and
        // its power of ten, "1E15", "3.333E12".
        const QString e = QString::number(value, 'e', 3); // "3.333e+12"
        const qsizetype at = e.indexOf(QLatin1Char('e'));
        QString mantissa = e.left(at);
        // Trailing zeros go first and then a bare point: "1.000" becomes "1." and then "1", while
        // "3.330" becomes "3.33".
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
        // Going through an integer drops the plus sign and leading zeros of the exponent: "+08"
        // becomes 8.
        return mantissa + QLatin1Char('E') + QString::number(e.mid(at + 1).toInt());
    }
    // Rounded to four significant digits, then written by the fields' rule.
    const double rounded = QString::number(value, 'g', 4).toDouble();
    return QString::fromStdString(duva::FormatGeneral(rounded));
}

// The nearest slider position for a value; values beyond the scale rest at an end. Positions are
// coarser than the field: 3.333E12 gives 452.3, so position 452, which reads back as about
// 3.311E12.
int FitPanel::SliderPosition(FitParameter p, double value) const {
    const Scale s = ScaleOf(p);
    if (s.logarithmic) {
        // Written as a negation so that NaN also ends here, before the logarithm.
        if (!(value > 0))
            return 0;
        const double position = (std::log10(value) - s.low) * kStepsPerDecade;
        // Where position 0 means exactly zero, a small positive value stops at 1 instead: 1e5
        // would give -300 and is shown at position 1, so that the slider does not claim zero.
        return int(
            std::lround(std::clamp(position, s.zeroAtStart ? 1.0 : 0.0, double(s.positions))));
    }
    // For example a gap of 1.12 eV gives (1.12 - 0.05) / 0.001 = 1070.
    const double position = (value - s.low) / s.step;
    return int(std::lround(std::clamp(position, 0.0, double(s.positions))));
}

// The inverse of SliderPosition, up to rounding. A density's position 0 is 0 and its position 1 is
// 10^8.01, about 1.02e8; a mobility's position 0 is 10^0 = 1.
double FitPanel::SliderValue(FitParameter p, int position) const {
    const Scale s = ScaleOf(p);
    if (s.logarithmic)
        return s.zeroAtStart && position == 0
                   ? 0.0
                   : std::pow(10.0, s.low + double(position) / kStepsPerDecade);
    return s.low + position * s.step;
}

// Reads and checks a row's field. Use value only when this returns true, as a refused number may
// already be stored in it. The error text is written only on failure and only if the caller passes
// a pointer.
bool FitPanel::RowValue(int row, double& value, QString* error) const {
    const FitParameter p = rows_[row].parameter;
    const std::string text = rows_[row].field->text().toStdString();
    // The finite test runs only after a successful parse, so an unset value is not examined. An
    // infinite result counts as not being a number.
    const bool number = duva::TryParseNumber(text, value) && std::isfinite(value);
    // Densities, levels and the mobilities' exponents may be 0; masses, the
    // gap, mobilities and the Hall factor must be above it.
    const bool zeroAllowed = int(p) < 4 || p == FitParameter::ElectronMobilityExponent ||
                             p == FitParameter::HoleMobilityExponent;
    if (number && (zeroAllowed ? value >= 0 : value > 0))
        return true;
    if (error)
        *error = number ? (zeroAllowed ? tr("%1 には 0 以上の数を入力してください")
                                       : tr("%1 には正の数を入力してください"))
                              .arg(NamesOf(p).label)
                        : tr("%1 の「%2」は数値ではありません")
                              .arg(NamesOf(p).label, rows_[row].field->text());
    return false;
}

// Transport rows count only while TransportValues gives a result; the other rows count in either
// case.
bool FitPanel::RowInUse(int row) const {
    return !duva::IsTransportParameter(rows_[row].parameter) || TransportValues();
}

// Stops at the first bad row, so error names one field. Rows not in use are skipped, so bad text
// in a hidden transport field cannot block a fit.
bool FitPanel::CheckRows(QString& error) const {
    double value;
    for (int i = 0; i < kParameterCount; ++i)
        if (RowInUse(i) && !RowValue(i, value, &error))
            return false;
    return true;
}

// Writes field and slider together without recomputing the curve; that is left to the caller. The
// flag is needed because setValue would otherwise run SliderMoved, which would replace the exact
// text by the slider's coarser value.
void FitPanel::SetRowValue(int row, double value) {
    updating_ = true;
    rows_[row].field->setText(FieldText(rows_[row].parameter, value));
    // Shows the start of a text longer than the field.
    rows_[row].field->setCursorPosition(0);
    rows_[row].field->setStyleSheet({});
    rows_[row].slider->setValue(SliderPosition(rows_[row].parameter, value));
    updating_ = false;
}

// Moves the slider after the typed text but leaves the text itself alone, so typing is not
// disturbed. While the text is invalid the field is yellow, and slider and curve keep their last
// state.
void FitPanel::FieldEdited(int row) {
    double value;
    const bool valid = RowValue(row, value);
    rows_[row].field->setStyleSheet(valid ? QString()
                                          : QStringLiteral("QLineEdit { background: #ffff80; }"));
    if (!valid)
        return;
    updating_ = true;
    rows_[row].slider->setValue(SliderPosition(rows_[row].parameter, value));
    updating_ = false;
    UpdateCurve();
}

// Handles a move by the user: the field takes the position's value and loses any yellow mark,
// since a position always gives a number the scale covers.
void FitPanel::SliderMoved(int row) {
    if (updating_)
        return;
    const double value = SliderValue(rows_[row].parameter, rows_[row].slider->value());
    rows_[row].field->setText(FieldText(rows_[row].parameter, value));
    rows_[row].field->setCursorPosition(0);
    rows_[row].field->setStyleSheet({});
    UpdateCurve();
}

// Copies the window's transport values into their rows, but without all only those that differ
// from the last copy. If the window gave 1400 and the user typed 1200, another call with 1400
// keeps 1200, and one with 1500 replaces it. The first call fills every transport row.
void FitPanel::TakeTransportRows(const duva::TransportParameters& window, bool all) {
    const duva::RunParameters none;
    for (int i = 0; i < kParameterCount; ++i) {
        const FitParameter p = rows_[i].parameter;
        if (!duva::IsTransportParameter(p))
            continue;
        const double value = duva::FitParameterValue(p, none, window);
        if (all || !transportRows_ || duva::FitParameterValue(p, none, *transportRows_) != value)
            SetRowValue(i, value);
    }
    // Stored after the loop, which still compares against the previous copy.
    transportRows_ = window;
}

// Hiding leaves the texts and check marks in place, so they are back when the rows are shown
// again.
void FitPanel::ShowTransportRows() {
    const bool shown = TransportModel().has_value();
    for (const Row& row : rows_)
        if (duva::IsTransportParameter(row.parameter))
            for (QWidget* w :
                 std::initializer_list<QWidget*>{row.label, row.box, row.field, row.slider})
                w->setVisible(shown);
}

// Starts from the window's values and lays the valid rows over them; a row with invalid text
// therefore keeps the window's value. It calls RowValue directly, because RowInUse itself depends
// on this method.
std::optional<duva::TransportParameters> FitPanel::TransportValues() const {
    if (!transport_ || !TransportModel())
        return std::nullopt;
    duva::TransportParameters values = *transport_;
    // SetFitParameterValue takes both structures; with transport parameters only, this one's
    // content is not used.
    duva::RunParameters unused;
    for (int i = 0; i < kParameterCount; ++i)
        if (double value; duva::IsTransportParameter(rows_[i].parameter) && RowValue(i, value))
            duva::SetFitParameterValue(rows_[i].parameter, value, unused, values);
    return values;
}
