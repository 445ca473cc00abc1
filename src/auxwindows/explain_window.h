// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window: a scrollable, resizable page on the model
// as this program computes it. Shown without blocking the main window.
#pragma once

#include "model/activation_energy.h"

#include <QWidget>

class QTextBrowser;

class ExplainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ExplainWindow(QWidget* parent = nullptr);

    // The page as rich text (HTML).
    static QString PageHtml();
    static QString ModelSectionsHtml();
    static QString LimitsAndFitSectionsHtml();
    // The font family of the formulas and of the symbols in the text.
    static QString FormulaFamily();
    QTextBrowser* Browser() const { return browser_; }

    // The slopes of the page's worked example (Si, dEd = 45 meV, Nd = 1e15,
    // 20 to 30 K): without compensation and with Na = 1e13.
    struct WorkedSlopes {
        duva::ActivationReading uncompensated, compensated;
    };
    static WorkedSlopes WorkedSlopeExample();

  private:
    QTextBrowser* browser_;
};
