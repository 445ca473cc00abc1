// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/release_button.h"

#include <QMouseEvent>
#include <QPointer>

void ReleaseButton::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    // A handler of the click may delete the button.
    QPointer<ReleaseButton> self(this);
    emit mouseReleaseStarting(button);
    if (!self)
        return;
    QPushButton::mouseReleaseEvent(event);
    if (self)
        emit mouseReleaseDone(button);
}
