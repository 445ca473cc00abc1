// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's rows: one per parameter (duva::FitParameter), a check box
// "fit", a field and a slider.
//
// Densities and mobilities slide on a logarithmic scale, a hundred positions
// a decade (position 0 of a density is 0), the others linearly:
//   log:    value = 10^(low + position / 100)
//   linear: value = low + position * step
// A value typed beyond a slider's scale is kept and the slider stops at its
// end. Typing a valid value or moving a slider emits valueChanged; a value
// set from code does not.
//
// The transport model's rows (mobilities, their exponents, r_H) are shown
// only while the points are compared with that model; they take the
// window's transport values, and later only those that change there, so a
// fitted value stays until its field in the window changes.
//
// Its texts are the panel's (translation context FitPanel).
#pragma once

#include "model/doping_fit.h"
#include "model/transport.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace duva {
struct StartEstimate;
}
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

class FitParameterRows : public QObject {
    Q_OBJECT
  public:
    // Fills `grid` with a heading and the rows, their widgets children of
    // `owner`; the transport rows start hidden.
    FitParameterRows(QWidget* owner, QGridLayout* grid);

    QCheckBox* FitBox(duva::FitParameter p) const { return rows_[int(p)].box; }
    QLineEdit* Field(duva::FitParameter p) const { return rows_[int(p)].field; }
    QSlider* Slider(duva::FitParameter p) const { return rows_[int(p)].slider; }

    // A value as a user would type it in the window's field, to four
    // significant digits: a density with its power of ten ("1.023E15",
    // "1E13"), anything else by the fields' number rule ("44.87", "0.33").
    static QString FieldText(duva::FitParameter p, double value);

    // Sets a row's field and slider (no valueChanged).
    void SetValue(duva::FitParameter p, double value);
    // The value in a row's field; false, with a message in `error` when
    // given, when it is not a valid value.
    bool Value(duva::FitParameter p, double& value, QString* error = nullptr) const;

    // The carrier model's rows take their values from `run`.
    void TakeModel(const duva::RunParameters& run);
    // The rows' valid values put into `run` (the carrier model's) and into
    // `transport` (the transport model's).
    void PutModel(duva::RunParameters& run) const;
    void PutTransport(duva::TransportParameters& transport) const;
    // The transport rows take the window's values: all of them, or those
    // that differ from the values they last took.
    void TakeTransport(const duva::TransportParameters& window, bool all);
    void ShowTransport(bool shown);

    // Every row in use (the transport rows only with `transportInUse`)
    // holds a valid value; else false with the message.
    bool Check(bool transportInUse, QString& error) const;
    // The checked rows in use, in the parameters' order.
    std::vector<duva::FitParameter> Fitted(bool transportInUse) const;
    // The dopants' rows take an estimate; the majority dopant's density is
    // checked, the other's not, and its level where the estimate has one.
    void TakeEstimate(const duva::StartEstimate& estimate);
    void TakeFitted(const std::vector<duva::FittedValue>& values);
    // Disabled while a fit runs.
    void SetEditable(bool editable);

  signals:
    // The user typed a valid value or moved a slider.
    void valueChanged();

  private:
    struct Row {
        duva::FitParameter parameter;
        QLabel* label = nullptr;
        QCheckBox* box = nullptr;
        QLineEdit* field = nullptr;
        QSlider* slider = nullptr;
    };
    void AddRow(QWidget* owner, QGridLayout* grid, int i);
    void FieldEdited(int row);
    void SliderMoved(int row);

    std::array<Row, duva::kFitParameterCount> rows_;
    // The window's transport values as the rows last took them.
    std::optional<duva::TransportParameters> transportTaken_;
    bool updating_ = false; // rows being set from code: no feedback loop
};
