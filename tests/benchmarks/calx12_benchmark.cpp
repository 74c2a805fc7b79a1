// calx12: one evaluation by each method (the certified grid at an ordinary
// point and on the largest grid, the ascending series, the Bessel functions
// with the expansion of Av, the wide series), and a bare loop of the
// elementary calls of one sample for comparison.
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

// The series alone: the grid's leading error term rules the grid out.
void BM_anger_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(-35.5, 0, -7.233846, false);
}
BENCHMARK(BM_anger_series)->Unit(benchmark::kMillisecond);

// The series below the grid's reach: J100(20 + i), near 1e-59.
void BM_anger_series_tiny_value(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(100, 20, 1, false);
}
BENCHMARK(BM_anger_series_tiny_value)->Unit(benchmark::kMillisecond);

// The Bessel J and Y with the large-|z| expansion of Av, where the grid of
// 400001 samples cannot be certified and is not computed.
void BM_weber_bessel_expansion(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(82.440172, 1000, -0.175632, true);
}
BENCHMARK(BM_weber_bessel_expansion)->Unit(benchmark::kMillisecond);

// An integer order beyond the series: the Anger J-97(89.841643 + 81.764547i)
// is the Bessel J-97.
void BM_anger_integer_order_bessel(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(-97, 89.841643, 81.764547, false);
}
BENCHMARK(BM_anger_integer_order_bessel)->Unit(benchmark::kMillisecond);

// The series in the wide arithmetic, where the extended one cancels too far
// and |z| is too small for the expansion: |z| near the order.
void BM_anger_wide_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(98.865184, 76.933493, 6.364973, false);
}
BENCHMARK(BM_anger_wide_series)->Unit(benchmark::kMillisecond);

// The worst case: no cheap route has its digits beforehand, so the grid of
// 162000 intervals is computed, is not certified, and the wide series is
// shown.
void BM_weber_grid_then_wide_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_anger_weber(80.380824, 73.140515, 33.044008, true);
}
BENCHMARK(BM_weber_grid_then_wide_series)->Unit(benchmark::kMillisecond);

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
