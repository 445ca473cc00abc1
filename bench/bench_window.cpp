// SPDX-License-Identifier: GPL-3.0-or-later
// End to end in the window, offscreen: from the run command to the idle
// arrangement of the run controls, for a sweep of 9,900 points and one of
// about 1,000,000. Reported beside the model-only walk of the same points,
// measured in the same process: the ratio of the two, the peak resident
// memory of the process, and the longest time the window thread went without
// returning to its event loop (measured by a zero-interval timer): stall_ms
// in wall time, stall_cpu_ms in the window thread's own processor time (the
// same gap without the time other processes had the processor, which on a
// busy machine can dwarf the work itself), and the resident memory after
// the sweep (kept_MB: what stays once the sweep's passing buffers are gone).
//
// Run each size in a process of its own so the peak memory is that size's:
//   build/bin/bench_window --benchmark_filter=WindowSweep/9900
//   build/bin/bench_window --benchmark_filter=WindowSweep/1000000
//
// BM_MeasuredMarks: the window taking a measured series of 10^6 points
// (drawn on the carrier chart and shown): the longest time its thread went
// without returning to its event loop, from the series' arrival to its
// first drawing.
#include "mainwindow/form1.h"
#include "mainwindow/measured_data.h"
#include "model/sweep_walk.h"
#include "platform/chart_widget.h"
#include "ui_form1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The walk alone, on a thread of its own as the worker runs it. (On the
// window thread it would not be a fair reference: once the toolkit has run,
// that thread can carry a dirty upper vector-register state that slows plain
// SSE arithmetic several times over; a new thread starts clean.)
double ModelOnlySeconds(const duva::RunParameters& p, long& points) {
    double seconds = 0;
    std::thread t([&] {
        const auto t0 = std::chrono::steady_clock::now();
        duva::SweepWalk walk(p);
        points = 0;
        while (auto r = walk.Next()) {
            benchmark::DoNotOptimize(*r);
            ++points;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    });
    t.join();
    return seconds;
}

qint64 ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double PeakResidentMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Resident memory now: what the window keeps once the sweep is over.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

static void BM_WindowSweep(benchmark::State& state) {
    // 10 K to 1000 K: by 0.1 K gives 9,900 points, by 0.00099 K about 1,000,000.
    const QString step = state.range(0) == 9900 ? QStringLiteral("0.1") : QStringLiteral("0.00099");
    for (auto _ : state) {
        TForm1 window;
        window.show();
        window.Controls().Edit16->setText(step);
        QCoreApplication::processEvents();

        // Longest gap between two turns of the event loop.
        QElapsedTimer sinceLastTurn;
        qint64 longestGapNs = 0;
        qint64 cpuAtLastTurn = 0;
        qint64 longestCpuGapNs = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestGapNs = std::max(longestGapNs, sinceLastTurn.nsecsElapsed());
            sinceLastTurn.restart();
            const qint64 cpu = ThreadCpuNs();
            longestCpuGapNs = std::max(longestCpuGapNs, cpu - cpuAtLastTurn);
            cpuAtLastTurn = cpu;
        });

        QElapsedTimer wall;
        wall.start();
        const qint64 commandCpu0 = ThreadCpuNs();
        window.RunClicked();
        const qint64 commandNs = wall.nsecsElapsed();
        cpuAtLastTurn = ThreadCpuNs();
        longestCpuGapNs = cpuAtLastTurn - commandCpu0;
        sinceLastTurn.start();
        probe.start();
        while (window.RunActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
        // What the end of the sweep queued (the last replots) is part of it.
        QElapsedTimer tail;
        tail.start();
        while (tail.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        probe.stop();
        longestGapNs = std::max(longestGapNs, commandNs);

        long points = 0;
        const double modelSeconds = ModelOnlySeconds(window.CapturedRun(), points);
        state.SetIterationTime(wallSeconds);
        state.counters["points"] = double(points);
        state.counters["shown"] = double(window.Controls().Chart2->Series(0).Count());
        state.counters["window_ms"] = wallSeconds * 1e3;
        state.counters["model_ms"] = modelSeconds * 1e3;
        state.counters["ratio"] = wallSeconds / modelSeconds;
        state.counters["limit_ms"] = (2 * modelSeconds + 0.05) * 1e3;
        state.counters["stall_ms"] = double(longestGapNs) / 1e6;
        state.counters["stall_cpu_ms"] = double(longestCpuGapNs) / 1e6;
        state.counters["peak_MB"] = PeakResidentMegabytes();
        state.counters["kept_MB"] = ResidentMegabytes();
    }
}
BENCHMARK(BM_WindowSweep)
    ->Arg(9900)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

static void BM_MeasuredMarks(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 window;
        window.show();
        QCoreApplication::processEvents();
        duva::MeasuredSeries series;
        const long count = state.range(0);
        series.points.reserve(std::size_t(count));
        for (long i = 0; i < count; ++i) {
            const double t = 300 + 100 * double(i % 1000) / 1000 + double(i) * 1e-7;
            series.points.push_back({t, 1e15 * (1 + 1e-3 * double(i % 97)), 0, 0, false});
        }
        QElapsedTimer sinceLastTurn;
        qint64 longestGapNs = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestGapNs = std::max(longestGapNs, sinceLastTurn.nsecsElapsed());
            sinceLastTurn.restart();
        });
        QElapsedTimer wall;
        wall.start();
        const qint64 cpu0 = ThreadCpuNs();
        window.Measured().Set(std::move(series), QStringLiteral("big.csv"), false);
        longestGapNs = wall.nsecsElapsed();
        state.counters["set_cpu_ms"] = double(ThreadCpuNs() - cpu0) / 1e6;
        const double setMs = double(longestGapNs) / 1e6;
        sinceLastTurn.start();
        probe.start();
        QElapsedTimer tail;
        tail.start();
        while (tail.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        probe.stop();
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.counters["set_ms"] = setMs;
        state.counters["stall_ms"] = double(longestGapNs) / 1e6;
    }
}
BENCHMARK(BM_MeasuredMarks)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
