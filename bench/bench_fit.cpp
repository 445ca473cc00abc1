// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of the doping to measured densities, and one model curve as a
// slider move computes it.
#include "model/doping_fit.h"
#include "model/exact_neutrality.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace duva;

namespace {

RunParameters SiTruth() {
    RunParameters run;
    run.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    run.doping = {0.045, 1e15, 0.045, 1e13};
    return run;
}

std::vector<MeasuredPoint> NoisyPoints(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, 0.05);
    std::vector<MeasuredPoint> points;
    for (int i = 0; i < count; ++i) {
        const double t = 1 / (1 / 400.0 + (1 / 15.0 - 1 / 400.0) * i / (count - 1));
        const double n = std::exp(ModelLogDensity(MeasuredQuantity::Electrons, SiTruth(), t));
        points.push_back({t, n * std::exp(gauss(random)), 0});
    }
    return points;
}

// Three parameters (Nd, Na, dEd) to 40 points, from a start off by a factor
// of two in Nd and 5 meV in dEd.
void BM_FitThreeParameters(benchmark::State& state) {
    FitRequest request;
    request.start = SiTruth();
    request.start.doping.donorDensity = 2e15;
    request.start.doping.donorLevel = 0.040;
    request.start.doping.acceptorDensity = 1e12;
    request.fitted = {FitParameter::DonorDensity, FitParameter::AcceptorDensity,
                      FitParameter::DonorLevel};
    request.points = NoisyPoints(40, 1);
    int iterations = 0;
    for (auto _ : state) {
        const FitResult result = FitDoping(request);
        iterations = result.iterations;
        benchmark::DoNotOptimize(result.chi2);
    }
    state.counters["fit_iterations"] = iterations;
}
BENCHMARK(BM_FitThreeParameters)->Unit(benchmark::kMillisecond);

// A model curve of 200 temperatures from 10 to 400 K.
void BM_ModelCurve200(benchmark::State& state) {
    const RunParameters run = SiTruth();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 200; ++i)
            sum += ModelLogDensity(MeasuredQuantity::Electrons, run, 10 + 390.0 * i / 199);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ModelCurve200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
