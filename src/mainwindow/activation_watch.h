// SPDX-License-Identifier: GPL-3.0-or-later
// When the main window counts as activated anew: its first showing, whether
// or not the window manager hands it the focus at once, and the focus coming
// back to it from one of the program's own side windows. Focus coming back
// from another program does not count.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

class ActivationWatch : public QObject {
    Q_OBJECT
  public:
    // Watches `window` (and becomes its child); `sideWindow` tells whether a
    // window is one of the program's side windows.
    ActivationWatch(QWidget* window, std::function<bool(QWindow*)> sideWindow);

  signals:
    void activated();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FocusWindowChanged(QWindow* window);

    QWidget* window_;
    std::function<bool(QWindow*)> sideWindow_;
    // What had the focus last; while another program is active there is no
    // focus window, and what was active before it is kept.
    QPointer<QWindow> last_;
    bool shown_ = false;
};
