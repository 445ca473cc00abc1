// SPDX-License-Identifier: GPL-3.0-or-later
// The carrier model's cost: one Fermi-level search, and whole sweeps reported
// per point.
#include "model/batch_run.h"
#include "model/neutrality.h"
#include "model/presets.h"
#include "model/sweep_walk.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

using namespace duva;

namespace {
RunParameters DopedSilicon(double step) {
    RunParameters p;
    p.doping = {39 * kMilli, 1e16, 45 * kMilli, 1e10};
    p.material = {1.170, 4.73 * kAlphaUnit, 636, 0.33, 0.55, 6};
    p.sweep = {10, 1000, step};
    return p;
}
} // namespace

// One search as the worker makes it at 300 K, seeded from the previous
// temperature's state.
static void BM_SolveNeutrality300K(benchmark::State& state) {
    const RunParameters p = DopedSilicon(10);
    const BandState band = EvaluateBandState(300, p.material);
    NeutralityState seed;
    seed.iteration = 1;
    seed.fermiLevel = band.bandGap / 2;
    (void)SolveNeutrality(300, band, p.doping, seed);
    long passes = 0;
    for (auto _ : state) {
        NeutralityState s = seed;
        s.iteration = 1;
        s.fermiLevel += 0.01;
        benchmark::DoNotOptimize(SolveNeutrality(300, band, p.doping, s));
        passes += static_cast<long>(s.iteration);
    }
    state.counters["passes"] = benchmark::Counter(double(passes) / double(state.iterations()));
}
BENCHMARK(BM_SolveNeutrality300K);

// The run command's two end-temperature searches, which run on the window
// thread before a sweep starts (at most 3333 passes together).
static void BM_SolveEndpoints(benchmark::State& state) {
    const RunParameters p = DopedSilicon(10);
    for (auto _ : state) {
        NeutralityState s;
        benchmark::DoNotOptimize(SolveEndpoints(p, s));
    }
}
BENCHMARK(BM_SolveEndpoints)->Unit(benchmark::kMicrosecond);

static void BM_Sweep(benchmark::State& state) {
    const double step = state.range(0) == 100 ? 10.0 : 0.1;
    const RunParameters p = DopedSilicon(step);
    long points = 0;
    for (auto _ : state) {
        SweepWalk walk(p);
        while (auto r = walk.Next()) {
            benchmark::DoNotOptimize(*r);
            ++points;
        }
    }
    state.SetItemsProcessed(points);
    state.counters["per_point_ns"] = benchmark::Counter(
        double(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Sweep)->Arg(100)->Arg(9900)->Unit(benchmark::kMillisecond);

// The floor: the same sweep in plain double arithmetic with no test of any
// kind, the same operations in the same order (this file is built without
// floating-point contraction, as the model is). It gives the same results as
// the model for this sweep, which never comes near the double range.
namespace plainfloor {
double Exp(double x) {
    if (x >= kExpUpperBound)
        return HUGE_VAL;
    if (x <= kExpLowerBound)
        return 0.0;
    return std::exp(x);
}

long Sweep(const RunParameters& p, std::vector<PointResult>* out) {
    const MaterialParameters& m = p.material;
    const DopingParameters& d = p.doping;
    double fermiLevel = 0;
    double step = 0;
    long points = 0;
    for (double t = p.sweep.startTemperature; t <= p.sweep.endTemperature;
         t = t + p.sweep.temperatureStep) {
        ClearUpperVectorState();
        const double nc = std::pow(m.electronMass * t, kDensityExponent) * kDensityPrefactor *
                          m.valleyCount * kDensityScale;
        const double nv =
            std::pow(m.holeMass * t, kDensityExponent) * kDensityPrefactor * kDensityScale;
        const double eg = m.gapAtZero - m.alpha * t * t / (t + m.beta);
        const double halfGap = (eg + kValenceEdge) / 2.0;
        double iteration = 1;
        double n, holes;
        for (;;) {
            iteration = iteration + 1.0;
            fermiLevel = fermiLevel + step;
            const double kT = kBoltzmann * t;
            n = nc * Exp((fermiLevel - eg) / kT);
            holes = nv * Exp((kValenceEdge - fermiLevel) / kT);
            const double na = d.acceptorDensity /
                              (1.0 + kAcceptorFactor * Exp((d.acceptorLevel - fermiLevel) / kT));
            const double nd = d.donorDensity /
                              (1.0 + kDonorFactor * Exp(((fermiLevel - eg) + d.donorLevel) / kT));
            if (iteration >= kPassCap)
                break;
            const double positive = nd + holes;
            const double negative = n + na;
            if (positive == negative)
                break;
            double ratio;
            if (positive > negative) {
                step = halfGap / iteration;
                ratio = negative == 0.0 ? kZeroSumRatio : positive / negative;
            } else {
                step = -(halfGap / iteration);
                ratio = positive == 0.0 ? kZeroSumRatio : negative / positive;
            }
            if (!(ratio >= kRatioThreshold))
                break;
        }
        if (out)
            out->push_back({t, n, holes, fermiLevel, eg});
        else
            benchmark::DoNotOptimize(fermiLevel);
        ++points;
    }
    return points;
}
} // namespace plainfloor

static void BM_SweepFloor(benchmark::State& state) {
    const RunParameters p = DopedSilicon(0.1);
    long points = 0;
    for (auto _ : state)
        points += plainfloor::Sweep(p, nullptr);
    state.SetItemsProcessed(points);
}
BENCHMARK(BM_SweepFloor)->Arg(9900)->Unit(benchmark::kMillisecond);

// The checked sweep and the floor, timed alternately in each iteration so
// that both see the same load, each by the CPU time of this thread (so other
// processes on a busy machine count less); ratio = checked / floor.
static void BM_SweepCheckedOverFloor(benchmark::State& state) {
    const RunParameters p = DopedSilicon(0.1);
    std::vector<PointResult> floorPoints;
    plainfloor::Sweep(p, &floorPoints);
    {
        SweepWalk walk(p);
        std::size_t i = 0;
        while (auto r = walk.Next()) {
            if (i >= floorPoints.size() ||
                std::memcmp(&*r, &floorPoints[i], sizeof(PointResult)) != 0) {
                state.SkipWithError("the floor's results differ from the model's");
                return;
            }
            ++i;
        }
    }
    const auto threadSeconds = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
    };
    double checkedSeconds = 0;
    double floorSeconds = 0;
    double bestChecked = HUGE_VAL;
    double bestFloor = HUGE_VAL;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        SweepWalk walk(p);
        while (auto r = walk.Next())
            benchmark::DoNotOptimize(*r);
        const double t1 = threadSeconds();
        plainfloor::Sweep(p, nullptr);
        const double t2 = threadSeconds();
        const double c = t1 - t0;
        const double f = t2 - t1;
        checkedSeconds += c;
        floorSeconds += f;
        bestChecked = std::min(bestChecked, c);
        bestFloor = std::min(bestFloor, f);
        state.SetIterationTime(c + f);
    }
    const double n = double(state.iterations());
    state.counters["checked_ms"] = checkedSeconds / n * 1e3;
    state.counters["floor_ms"] = floorSeconds / n * 1e3;
    state.counters["ratio"] = checkedSeconds / floorSeconds;
    state.counters["best_checked_ms"] = bestChecked * 1e3;
    state.counters["best_floor_ms"] = bestFloor * 1e3;
    state.counters["best_ratio"] = bestChecked / bestFloor;
}
BENCHMARK(BM_SweepCheckedOverFloor)
    ->Arg(9900)
    ->MinTime(2.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

static void BM_BatchRunToText(benchmark::State& state) {
    FieldTexts t = FieldTexts::Defaults();
    ApplyDopantExample(t);
    t[Field::TemperatureStep] = "0.1";
    for (auto _ : state) {
        NeutralityState s;
        benchmark::DoNotOptimize(RunSweepToText(t, s));
    }
    state.SetItemsProcessed(state.iterations() * 9900);
}
BENCHMARK(BM_BatchRunToText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
