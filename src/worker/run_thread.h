// The sweep of one run on a thread of its own.
//
// The worker computes; it never touches a control. Its results wait in a queue
// that the window thread empties in batches (TakePending), applying every
// change there, in the worker's order. The worker is told nothing back except
// holds and stop: holds are counted (Suspend adds one, Resume takes one away,
// a Resume without a hold does nothing) and take effect only between two
// points, where the worker holds nothing the window thread waits for.
#pragma once

#include "carrier_model.h"
#include "sweep_walk.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RunThread {
public:
    // Called on the worker thread when results become pending after the
    // queue was empty (at most once until the next TakePending). It must only
    // schedule work on the window thread.
    using Notify = std::function<void()>;

    struct Batch {
        bool started = false;                 // the sweep has begun (first batch only)
        std::vector<duva::PointResult> points;  // in sweep order
        // The report table grew by one more row before the failing point.
        bool rowGrownWithoutPoint = false;
        enum class End { None, Completed, Failed, Stopped };
        End end = End::None;                  // set once, in the last batch
        std::string error;                    // Failed: message
        double errorTemperature = 0;          // Failed: K
    };

    // Created suspended: the sweep starts with the first Resume.
    RunThread(const duva::RunParameters& parameters, Notify notify);
    // Stops the sweep and joins the thread.
    ~RunThread();
    RunThread(const RunThread&) = delete;
    RunThread& operator=(const RunThread&) = delete;

    void Suspend();
    void Resume();
    int Holds() const;

    // Ends the sweep before its next point (a held worker is released to
    // stop). The points computed so far stay pending.
    void Stop();
    void Wait();

    // True from construction until the sweep has ended and its last batch
    // has been taken.
    bool Active() const;

    // Window thread: everything pending, in order.
    Batch TakePending();

private:
    void Execute();

    const duva::RunParameters parameters_;
    Notify notify_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int holds_ = 1;
    bool stop_ = false;
    bool started_ = false;
    bool startedReported_ = false;
    bool ended_ = false;
    bool endTaken_ = false;
    bool notified_ = false;
    Batch pending_;
    std::thread thread_;
};
