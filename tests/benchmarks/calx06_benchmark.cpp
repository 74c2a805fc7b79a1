// One calx06 evaluation at an ordinary point and at the points where the
// corrections run longest (large |z|, a near 0, the derivative).
#include <benchmark/benchmark.h>

#include "calculators/calx06/zeta.h"

namespace {

void BM_zeta_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_zeta(1, 2, 3, false);
}
BENCHMARK(BM_zeta_ordinary)->Unit(benchmark::kMicrosecond);

void BM_zeta_derivative_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_zeta(1, 2, 3, true);
}
BENCHMARK(BM_zeta_derivative_ordinary)->Unit(benchmark::kMicrosecond);

void BM_zeta_derivative_far_corner(benchmark::State& state)
{
    for (auto _ : state) evaluate_zeta(1e-7, 100, 100, true);
}
BENCHMARK(BM_zeta_derivative_far_corner)->Unit(benchmark::kMicrosecond);

void BM_zeta_derivative_imaginary_axis(benchmark::State& state)
{
    for (auto _ : state) evaluate_zeta(1e-7, 0, -100, true);
}
BENCHMARK(BM_zeta_derivative_imaginary_axis)->Unit(benchmark::kMicrosecond);

}  // namespace
