// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that reports every mouse-button release it receives, once
// its own handling of the release (and so the click that the release may
// complete) is done.
//
// A release reaches the button for any mouse button pressed on it: the left
// button's release comes to it even when the pointer has left it, and
// whether or not the release completes a click. A click made from the
// keyboard (Space) has no release and reports nothing.
#pragma once

#include <QPushButton>

class ReleaseButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  signals:
    // Before the button handles the release: nothing of the click has run.
    void mouseReleaseStarting(Qt::MouseButton button);
    // After the button has handled the release, including the click (and
    // every handler of clicked()) that the release completed.
    void mouseReleaseDone(Qt::MouseButton button);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
