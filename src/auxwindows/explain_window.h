// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window: a scrollable, resizable Japanese page on the model
// as this program computes it. Shown without blocking the main window.
#pragma once

#include <QWidget>

class QTextBrowser;

class ExplainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ExplainWindow(QWidget* parent = nullptr);

    // The page as rich text (HTML).
    static QString PageHtml();
    // The font family of the formulas and of the symbols in the text.
    static QString FormulaFamily();
    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};
