// SPDX-License-Identifier: GPL-3.0-or-later
// The fit panel's commands under its rows: the temperature range of the fit
// (two fields, empty for no limit, and "範囲を選ぶ" to drag it on the
// window's chart), the buttons "初期値を推定", "フィット実行", "停止" and
// "値を入力欄に反映", and a line of state under them.
//
// Its texts are the panel's (translation context FitPanel).
#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

class FitControls {
    Q_DECLARE_TR_FUNCTIONS(FitPanel)
  public:
    // Adds the range row, the buttons and the state line to `layout`,
    // children of `owner`.
    FitControls(QWidget* owner, QVBoxLayout* layout);

    QLineEdit* RangeLowField() const { return rangeLow_; }
    QLineEdit* RangeHighField() const { return rangeHigh_; }
    QPushButton* PickButton() const { return pick_; }
    QPushButton* EstimateButton() const { return estimate_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* StopButton() const { return stop_; }
    QPushButton* ApplyButton() const { return apply_; }

    // The range, in K, in ascending order; an end that is not finite and
    // above 0 empties its field, which is no limit.
    void SetRange(double low, double high);
    // The range of the fields, 0 to infinity where empty; false with a
    // message when one is not a number.
    bool ReadRange(double& low, double& high, QString& error) const;

    void ShowState(const QString& text);
    // While a fit runs only "停止" is enabled, and the state says so; the
    // state is emptied when it ends.
    void SetFitting(bool fitting);

  private:
    void AddRangeRow(QWidget* owner, QVBoxLayout* layout);
    void AddButtons(QWidget* owner, QVBoxLayout* layout);

    QLineEdit* rangeLow_ = nullptr;
    QLineEdit* rangeHigh_ = nullptr;
    QPushButton* pick_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* estimate_ = nullptr;
    QLabel* state_ = nullptr;
};
