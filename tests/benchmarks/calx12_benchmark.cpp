// calx12: one evaluation at an ordinary point and on the largest grid, and
// a bare loop of the elementary calls of one sample for comparison.
#include <benchmark/benchmark.h>

#include "calculators/calx12/anger_weber.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

void BM_anger_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(0.3, 5, 0.2, false);
}
BENCHMARK(BM_anger_ordinary)->Unit(benchmark::kMillisecond);

// v = 100, z = 1000 + 100i: 400001 samples.
void BM_weber_largest_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(100, 1000, 100, true);
}
BENCHMARK(BM_weber_largest_grid)->Unit(benchmark::kMillisecond);

// The calls one sample makes (sin t, cos a, sin a, e^b, e^-b) over the same
// 400001 points, summed so that none is optimised away.
void BM_bare_sample_loop(benchmark::State& state)
{
    const int n = 400000;
    const ExtReal h = 3.141592653589793L / n;
    for (auto _ : state) {
        ExtReal sum = 0;
        for (int i = 0; i <= n; ++i) {
            const ExtReal t = i * h;
            const double s = dsin(static_cast<double>(t));
            const double a = 1000 * s - static_cast<double>(100 * t);
            const ExtReal b = 100 * s;
            sum += dcos(a) * ext_exp(b) + dsin(a) * ext_exp(-b);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_bare_sample_loop)->Unit(benchmark::kMillisecond);

}  // namespace
