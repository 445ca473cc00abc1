// SPDX-License-Identifier: GPL-3.0-or-later
// The モデル input page: the choices of the model beside the original one.
// The impurity levels' degeneracy factors (model/impurity_degeneracy.h):
// 元のモデル (0.5, 4), the default; 教科書 (g_D = 2, g_A = 4); or two values
// typed in. The mobility of the transport quantities (model/transport.h):
// Conwell-Weisskopf, the default, or Masetti's fit for Si. The choices and
// the typed texts are remembered in the user's settings from one start to
// the next.
#pragma once

#include "model/impurity_degeneracy.h"
#include "model/transport.h"

#include <QObject>
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class ModelOptionsPage : public QObject {
    Q_OBJECT
  public:
    // Fills `page` with its controls, set as the settings left them.
    explicit ModelOptionsPage(QWidget* page);

    duva::DegeneracyChoice Choice() const;
    void SetChoice(duva::DegeneracyChoice choice);
    // The factors chosen. A typed value that is not a positive finite number
    // gives false with `message` (Japanese) and the field it is in.
    bool Read(duva::DegeneracyFactors& factors, QLineEdit*& field, QString& message) const;
    // Paints a field yellow, or both back to normal.
    void MarkField(QLineEdit* field);
    void ClearMarks();

    duva::MobilityModel Mobility() const;
    void SetMobility(duva::MobilityModel model);

    QComboBox* ChoiceBox() const { return choice_; }
    QComboBox* MobilityBox() const { return mobility_; }
    QLineEdit* DonorEdit() const { return donor_; }
    QLineEdit* AcceptorEdit() const { return acceptor_; }

  signals:
    // A choice or a typed value changed.
    void changed();

  private:
    // The fields show the choice's factors; only typed values can be edited.
    void ShowChoice();
    void Save() const;

    // The mobility's title, list and note, below the factors.
    void AddMobilityChoice(QGridLayout* grid, int row);

    QComboBox* choice_ = nullptr;
    QComboBox* mobility_ = nullptr;
    QLineEdit* donor_ = nullptr;
    QLineEdit* acceptor_ = nullptr;
    // The typed values, kept while a preset shows its own.
    QString typedDonor_, typedAcceptor_;
};
