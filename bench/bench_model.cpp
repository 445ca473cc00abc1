// The carrier model's cost: one Fermi-level search, and whole sweeps reported
// per point.
#include "model/batch_run.h"
#include "model/neutrality.h"
#include "model/presets.h"
#include "model/sweep_walk.h"

#include <benchmark/benchmark.h>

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

static void BM_BatchRunToText(benchmark::State& state) {
    FieldTexts t = FieldTexts::Defaults();
    ApplyDopantExample(t);
    t[Field::Edit16] = "0.1";
    for (auto _ : state) {
        NeutralityState s;
        benchmark::DoNotOptimize(RunSweepToText(t, s));
    }
    state.SetItemsProcessed(state.iterations() * 9900);
}
BENCHMARK(BM_BatchRunToText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
