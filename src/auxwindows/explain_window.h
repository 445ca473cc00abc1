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
    // The search for the Fermi level and the three temperature ranges (part
    // of ModelSectionsHtml).
    static QString SearchSectionsHtml();
    static QString LimitsAndFitSectionsHtml();
    // The font family of the formulas and of the symbols in the text.
    static QString FormulaFamily();
    // A section newer than the page's translation: while a translation is
    // in use and has no text for `japanese` (marked in this class's
    // context), "", so a page in another language never mixes in Japanese;
    // else the text.
    static QString NewerSection(const char* japanese);
    QTextBrowser* Browser() const { return browser_; }

    // The slopes of the page's worked example (Si, dEd = 45 meV, Nd = 1e15,
    // 20 to 30 K): without compensation and with Na = 1e13.
    struct WorkedSlopes {
        duva::ActivationReading uncompensated, compensated;
    };
    static WorkedSlopes WorkedSlopeExample();

    // n with the original donor factor 0.5 over n with the textbooks' g_D = 2
    // (Si, dEd = 45 meV, Nd = 1e15, 30 K): without compensation and with
    // Na = 1e13.
    struct DonorFactorRatios {
        double uncompensated = 0, compensated = 0;
    };
    static DonorFactorRatios DonorFactorExample();

    // The page's example of a walk that stops short (Ge, Na = 1e15 at
    // 10 meV, the first point of a sweep from 20 K): how far its p lies
    // below the exact solve's, and its charge balance, both as fractions.
    struct ShortWalk {
        double holesLow = 0; // 1 - p(walk) / p(exact)
        double balance = 0;  // ChargeBalance of the walk's point
    };
    static ShortWalk ShortWalkExample();

  private:
    QTextBrowser* browser_;
};
