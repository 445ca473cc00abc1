// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/read_cancel.h"

namespace duva {

namespace {
thread_local const std::atomic<bool>* tCancelled = nullptr;
thread_local unsigned tCalls = 0;
} // namespace

ReadCancelScope::ReadCancelScope(const std::atomic<bool>* cancelled) : outer_(tCancelled) {
    tCancelled = cancelled;
}

ReadCancelScope::~ReadCancelScope() {
    tCancelled = outer_;
}

void PollReadCancel(unsigned every) {
    if (!tCancelled || ++tCalls % (every ? every : 1) != 0)
        return;
    if (tCancelled->load(std::memory_order_relaxed))
        throw ReadCancelled();
}

} // namespace duva
