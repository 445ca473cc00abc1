// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/side_window.h"

#include <QAbstractButton>
#include <QShortcut>

void SideWindow::CloseClicked() {
    setVisible(false);
}

void SideWindow::Settle(QPoint designedPlace, QAbstractButton* button) {
    move(designedPlace);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(button, &QAbstractButton::clicked, this, &SideWindow::CloseClicked);
    // Escape hides it too, as it closes a dialog, wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &SideWindow::CloseClicked);
}
