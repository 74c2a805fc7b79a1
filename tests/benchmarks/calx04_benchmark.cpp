// One calx04 evaluation of each function, and the kernel operations that
// dominate it.
#include <benchmark/benchmark.h>

#include "calculators/calx04/gamma.h"
#include "xmath/kernel.h"
#include "xmath/lngamma.h"

namespace {

void BM_ext_exp(benchmark::State& state)
{
    ExtReal x = -700;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ext_exp(x));
        x += 0.001L;
    }
}
BENCHMARK(BM_ext_exp);

// Arguments as the gamma shift loop meets them: squared moduli up to 1e8.
void BM_ext_log(benchmark::State& state)
{
    ExtReal x = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ext_log(x));
        x = x < 1e8L ? x * 1.001L : 1;
    }
}
BENCHMARK(BM_ext_log);

// The range reduction halves or doubles once per factor of two, so tiny and
// huge arguments cost about a thousand steps.
void BM_ext_log_extreme(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ext_log(1e-300L));
}
BENCHMARK(BM_ext_log_extreme);

// Re z near 0: the shift to Re w >= 10000 multiplies about 10000 factors.
void BM_complex_lngamma_near_zero(benchmark::State& state)
{
    ExtComplex result;
    for (auto _ : state) benchmark::DoNotOptimize(complex_lngamma(0.001, 3, result));
}
BENCHMARK(BM_complex_lngamma_near_zero)->Unit(benchmark::kMicrosecond);

// The largest imaginary part: the product turns through about 300 turns.
void BM_complex_lngamma_near_zero_far_up(benchmark::State& state)
{
    ExtComplex result;
    for (auto _ : state) benchmark::DoNotOptimize(complex_lngamma(1e-7, 500, result));
}
BENCHMARK(BM_complex_lngamma_near_zero_far_up)->Unit(benchmark::kMicrosecond);

void BM_gamma(benchmark::State& state)
{
    for (auto _ : state) evaluate_gamma(0, 0.5, 10, false);
}
BENCHMARK(BM_gamma)->Unit(benchmark::kMicrosecond);

// G(z) - g(p,z): the lower function's series and one log-gamma.
void BM_incomplete_gamma_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_gamma(0.5, 0.5, 0, true);
}
BENCHMARK(BM_incomplete_gamma_series)->Unit(benchmark::kMicrosecond);

// |z| < 0.1: the 1/z taken out analytically, no log-gamma.
void BM_incomplete_gamma_small_order(benchmark::State& state)
{
    for (auto _ : state) evaluate_gamma(0.5, 0.001, 0, true);
}
BENCHMARK(BM_incomplete_gamma_small_order)->Unit(benchmark::kMicrosecond);

void BM_incomplete_gamma_continued_fraction(benchmark::State& state)
{
    for (auto _ : state) evaluate_gamma(100, 3, 20, true);
}
BENCHMARK(BM_incomplete_gamma_continued_fraction)->Unit(benchmark::kMillisecond);

// p just below |z + 1| for a large z: the lower series falls by p/|z + n|,
// close to 1, and is summed to 1e-15 of its sum.
void BM_incomplete_gamma_slow_series(benchmark::State& state)
{
    for (auto _ : state) evaluate_gamma(973.15, 914.12, 337.22, true);
}
BENCHMARK(BM_incomplete_gamma_slow_series)->Unit(benchmark::kMicrosecond);

}  // namespace
