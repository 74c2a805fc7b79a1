// One calx14 evaluation by each method: Ei(-z) by the power series and by
// the continued fraction; Ei_bar by its certified grid, by the power series
// and by the continued fraction of E1(-z); beside bare loops of the
// elementary calls each grid sample makes, to give the quadrature's cost per
// sample against the cost of its exponentials, sines and cosines.
#include <benchmark/benchmark.h>

#include "calculators/calx14/expint.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

void BM_ei_minus_z_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(0.5, 0.5, false);
}
BENCHMARK(BM_ei_minus_z_series)->Unit(benchmark::kMillisecond);

void BM_ei_minus_z_fraction(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(2.5, 3, false);
}
BENCHMARK(BM_ei_minus_z_fraction)->Unit(benchmark::kMillisecond);

// The slowest convergence of the fraction, next to z = i.
void BM_ei_minus_z_fraction_near_i(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(1e-7, 1, false);
}
BENCHMARK(BM_ei_minus_z_fraction_near_i)->Unit(benchmark::kMillisecond);

// The certified grid of 100001 samples.
void BM_ei_bar_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(2.5, 3, true);
}
BENCHMARK(BM_ei_bar_grid)->Unit(benchmark::kMillisecond);

// The longest series: about 2000 terms.
void BM_ei_bar_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(1000, 0, true);
}
BENCHMARK(BM_ei_bar_series)->Unit(benchmark::kMillisecond);

void BM_ei_bar_fraction(benchmark::State& state)
{
    for (auto _ : state) evaluate_expint(1000, 500, true);
}
BENCHMARK(BM_ei_bar_fraction)->Unit(benchmark::kMillisecond);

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
