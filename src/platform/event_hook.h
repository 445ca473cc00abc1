// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the events of watched objects to a function, which returns true to
// stop an event before it reaches the object.
#pragma once

#include <QObject>

#include <functional>

class QEvent;

class EventHook : public QObject {
  public:
    using Handler = std::function<bool(QObject* watched, QEvent* event)>;

    EventHook(QObject* owner, Handler handler);

    void Watch(QObject* object);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler handler_;
};
