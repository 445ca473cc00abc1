// SPDX-License-Identifier: GPL-3.0-or-later
// The 移動度 input page: the check box that turns the transport quantities
// on (off at start-up) and the mobility model's parameters: eight, and the
// holes' own Hall factor r_Hp beside r_H (empty: r_H for both). The
// material choice sets their defaults as it sets the material's other values.
#pragma once

#include "model/transport.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class TransportInputs : public QObject {
    Q_OBJECT
  public:
    // Fills `page` with its controls.
    explicit TransportInputs(QWidget* page);

    // 輸送特性を計算する is checked.
    bool Enabled() const;
    void SetEnabled(bool on);

    // Writes the defaults of material 1 (Si), 2 (Ge) or 3 (GaAs); other
    // indices change nothing.
    void ApplyMaterial(int materialIndex);
    // Follows the material combo box: picking or typing a material's name
    // writes its defaults.
    void FollowMaterialChoice(QComboBox* combo);

    QLineEdit* Edit(duva::TransportField field) const;
    QCheckBox* CheckBox() const { return check_; }

    // The values of the fields. A text that is not a number throws
    // duva::ParseError, as the other fields do; a value out of range gives
    // false with `field` and `message` (Japanese). Nothing is marked here.
    bool Read(duva::TransportParameters& parameters, duva::TransportField& field,
              QString& message) const;
    // Paints a field yellow, or every field back to normal.
    void MarkField(duva::TransportField field);
    void ClearMarks();

    // The values read for the run being started, by the run command's
    // checks; none when the box is unchecked or the values were refused.
    const duva::TransportParameters* RunValues() const;
    void SetRunValues(std::optional<duva::TransportParameters> values);

  private:
    QCheckBox* check_ = nullptr;
    std::optional<duva::TransportParameters> runValues_;
    std::array<QLineEdit*, duva::kTransportFieldCount> edits_{};
};
