// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event_hook.h"

EventHook::EventHook(QObject* owner, Handler handler)
    : QObject(owner), handler_(std::move(handler)) {}

void EventHook::Watch(QObject* object) {
    object->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) {
    return handler_(watched, event);
}
