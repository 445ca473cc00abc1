// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of one run on a thread of its own.
//
// The worker computes; it never touches a control. It walks duva::SweepWalk
// over the parameter set handed to it and puts every point into a pending
// batch that the window thread takes (TakePending) and applies there, in the
// worker's order. The worker is told nothing back except holds and stop:
// holds are counted (Suspend adds one, Resume takes one away, a Resume without
// a hold does nothing) and take effect only between two points: before each
// temperature the worker waits on a condition variable while it has a hold,
// and it then holds no lock.
//
// A worker is created with one hold, so nothing is computed before the first
// Resume. The thread is started by the constructor and waits there.
//
// Threads: Suspend, Resume, Holds, Held, Stop, Active and TakePending may be
// called from any thread; Wait and the destructor from the owning (window)
// thread only.
#pragma once

#include "model/carrier_model.h"
#include "model/sweep_walk.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RunThread {
  public:
    // Called on the worker thread when something becomes pending after the
    // previous batch was taken (or at the first result): at most once until
    // the next TakePending, so the window gets one wake-up per batch however
    // fast the worker runs. It is called with the worker's lock held: it must
    // only schedule work elsewhere (post an event), never block and never
    // call back into this RunThread. It is not called once the destructor has
    // begun.
    using Notify = std::function<void()>;

    struct Batch {
        bool started = false;                  // the sweep has begun (first batch only)
        std::vector<duva::PointResult> points; // in sweep order
        enum class End { None, Completed, Failed, Stopped };
        End end = End::None; // set once, in the last batch
        // Failed: the report table had grown by the failing point's row
        // before the error (SweepError::RowGrown).
        bool rowGrownWithoutPoint = false;
        std::string error;           // Failed: message
        double errorTemperature = 0; // Failed: temperature of the failing point, K

        bool Empty() const { return !started && points.empty() && end == End::None; }
    };

    // Created with one hold: the sweep starts with the first Resume.
    RunThread(const duva::RunParameters& parameters, Notify notify);
    // Stops the sweep (releasing any hold) and joins the thread. Never
    // blocks for longer than the point under way.
    ~RunThread();
    RunThread(const RunThread&) = delete;
    RunThread& operator=(const RunThread&) = delete;

    void Suspend();
    void Resume();
    int Holds() const;
    // True while the worker is waiting at a hold (between two points, or
    // before the first one).
    bool Held() const;

    // Ends the sweep before its next point; a held worker is released to
    // stop. The points computed so far stay pending and the last batch
    // reports End::Stopped, unless the sweep had already ended by itself.
    void Stop();
    // Joins the thread: returns once the sweep has ended. A held worker does
    // not end until it is resumed or stopped.
    void Wait();

    // True from construction until the end of the sweep has been taken by
    // TakePending.
    bool Active() const;

    // Everything pending, in order; the pending batch is empty afterwards.
    Batch TakePending();

  private:
    void Execute();
    // With mutex_ held.
    void Publish();
    void Finish(Batch::End end);

    const duva::RunParameters parameters_;
    const Notify notify_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int holds_ = 1;
    bool held_ = false;     // the worker waits at a hold
    bool stop_ = false;     // Stop() or the destructor asked for the end
    bool silent_ = false;   // the destructor has begun: no more Notify
    bool notified_ = false; // Notify called since the last TakePending
    bool ended_ = false;    // the end is in pending_ or taken
    // TakePending has returned the end. Written under mutex_; read without
    // it, so asking whether the sweep is active never waits for the worker
    // (which holds the mutex between every two points).
    std::atomic<bool> endTaken_ = false;
    Batch pending_;
    std::thread thread_; // last: started once every other member exists
};
