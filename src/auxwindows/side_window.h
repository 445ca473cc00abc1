// SPDX-License-Identifier: GPL-3.0-or-later
// What the About and usage windows share: shown beside the main window
// without blocking it, at their designed place on the screen, hidden again by
// their button, their close box or Escape, and left out when the application asks
// whether its last window has closed.
#pragma once

#include <QPoint>
#include <QWidget>

class QAbstractButton;

class SideWindow : public QWidget {
  public:
    // Hides the window: the click of its button (Button1) or Escape.
    void CloseClicked();

  protected:
    using QWidget::QWidget;

    // Once the form is set up: moves the window to `designedPlace` and lets
    // `button` and Escape hide it. Closing the main window then ends the application
    // even while this one is shown.
    void Settle(QPoint designedPlace, QAbstractButton* button);
};
