// One calx14 evaluation at an ordinary point and at the largest grid
// (Ei_bar with |Im z| >= 399: 400001 samples), beside bare loops of the
// elementary calls each sample makes, to give the quadratures' cost per
// sample against the cost of their exponentials, sines and cosines.
#include <benchmark/benchmark.h>

#include "calculators/calx14/expint.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

void BM_ei_minus_z_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(2.5, 3, false);
}
BENCHMARK(BM_ei_minus_z_ordinary)->Unit(benchmark::kMillisecond);

void BM_ei_bar_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(2.5, 3, true);
}
BENCHMARK(BM_ei_bar_ordinary)->Unit(benchmark::kMillisecond);

void BM_ei_bar_largest_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(1000, 500, true);
}
BENCHMARK(BM_ei_bar_largest_grid)->Unit(benchmark::kMillisecond);

// The 100001 exponentials of Ei(-z) alone.
void BM_bare_exp_loop_100001(benchmark::State& state)
{
    for (auto _ : state) {
        ExtReal sum = 0;
        const ExtReal h = 0.005L;
        for (int i = 0; i <= 100000; ++i) sum += ext_exp(-(h * i));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_bare_exp_loop_100001)->Unit(benchmark::kMillisecond);

// The 400001 exponentials, sines and cosines of Ei_bar at the largest grid.
void BM_bare_exp_sin_cos_loop_400001(benchmark::State& state)
{
    for (auto _ : state) {
        ExtReal sum = 0;
        const ExtReal h = 1.0L / 400000;
        for (int i = 0; i <= 400000; ++i) {
            const ExtReal s = h * i;
            const double angle = static_cast<double>(s * 500);
            sum += ext_exp(s * 1000) + dsin(angle) + dcos(angle);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_bare_exp_sin_cos_loop_400001)->Unit(benchmark::kMillisecond);

}  // namespace
