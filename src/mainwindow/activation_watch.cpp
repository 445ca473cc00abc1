// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/activation_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Turns the window's first Show event and certain focus changes into activated(). The event filter
// sees the first, the application-wide focus signal the second.
ActivationWatch::ActivationWatch(QWidget* window, std::function<bool(QWindow*)> sideWindow)
    : QObject(window), window_(window), sideWindow_(std::move(sideWindow)) {
    window_->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationWatch::FocusWindowChanged);
}

bool ActivationWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        emit activated();
    }
    return false;
}

void ActivationWatch::FocusWindowChanged(QWindow* window) {
    if (!window)
        return;
    // Taken before last_ is overwritten, because the test below needs the window that had focus
    // earlier; it is null at the first focus change.
    QWindow* previous = last_;
    last_ = window;
    if (window != window_->windowHandle() || !previous)
        return;
    if (sideWindow_(previous))
        emit activated();
}
