// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker/run_thread.h"

#include <exception>
#include <optional>
#include <utility>

namespace {
// Room made for the next batch when one is taken, on the taking thread, so a
// worker that the window keeps up with never allocates.
constexpr std::size_t kBatchReserve = 256;
} // namespace

RunThread::RunThread(const duva::RunParameters& parameters, Notify notify)
    : parameters_(parameters), notify_(std::move(notify)) {
    pending_.points.reserve(kBatchReserve);
    thread_ = std::thread(&RunThread::Execute, this);
}

RunThread::~RunThread() {
    {
        std::lock_guard lock(mutex_);
        silent_ = true;
        stop_ = true;
    }
    wake_.notify_all();
    Wait();
}

void RunThread::Suspend() {
    std::lock_guard lock(mutex_);
    ++holds_;
}

void RunThread::Resume() {
    std::lock_guard lock(mutex_);
    if (holds_ == 0)
        return;
    if (--holds_ == 0)
        wake_.notify_all();
}

int RunThread::Holds() const {
    std::lock_guard lock(mutex_);
    return holds_;
}

bool RunThread::Held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

void RunThread::Stop() {
    std::lock_guard lock(mutex_);
    stop_ = true;
    wake_.notify_all();
}

void RunThread::Wait() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

bool RunThread::Active() const {
    return !endTaken_;
}

RunThread::Batch RunThread::TakePending() {
    Batch taken;
    taken.points.reserve(kBatchReserve);
    std::lock_guard lock(mutex_);
    std::swap(taken, pending_);
    notified_ = false;
    if (taken.end != Batch::End::None)
        endTaken_ = true;
    return taken;
}

void RunThread::Publish() {
    if (notified_ || silent_)
        return;
    notified_ = true;
    if (notify_)
        notify_();
}

void RunThread::Finish(Batch::End end) {
    if (ended_)
        return;
    ended_ = true;
    pending_.end = end;
    Publish();
}

void RunThread::Execute() {
    duva::SweepWalk walk(parameters_);
    std::unique_lock lock(mutex_);
    try {
        bool begun = false;
        for (;;) {
            // Holds take effect here, between two points.
            while (holds_ > 0 && !stop_) {
                held_ = true;
                wake_.wait(lock);
            }
            held_ = false;
            if (stop_) {
                Finish(Batch::End::Stopped);
                return;
            }
            if (!begun) {
                begun = true;
                pending_.started = true;
                Publish();
            }

            lock.unlock();
            std::optional<duva::PointResult> point;
            try {
                point = walk.Next();
            } catch (const duva::SweepError& e) {
                lock.lock();
                pending_.rowGrownWithoutPoint = e.RowGrown();
                pending_.error = e.what();
                pending_.errorTemperature = e.Temperature();
                Finish(Batch::End::Failed);
                return;
            }
            lock.lock();

            if (!point) {
                Finish(Batch::End::Completed);
                return;
            }
            pending_.points.push_back(*point);
            Publish();
        }
    } catch (const std::exception& e) {
        // Out of memory for the queue, or a Notify that threw: the run ends
        // here as a failure rather than taking the program down.
        if (!lock.owns_lock())
            lock.lock();
        if (!ended_) {
            pending_.error = e.what();
            pending_.errorTemperature = walk.Temperature();
            Finish(Batch::End::Failed);
        }
    }
}
