// One calx06 evaluation at an ordinary point and at the points where the
// corrections run longest (large |z|, a near 0, the derivative).
#include <benchmark/benchmark.h>

#include "calculators/calx06/zeta.h"

namespace {

void BM_zeta_ordinary(benchmark::State& state)
{
    for (auto _ : state) zeta_evaluate(2, 3, 1, false);
}
BENCHMARK(BM_zeta_ordinary)->Unit(benchmark::kMicrosecond);

void BM_zeta_derivative_ordinary(benchmark::State& state)
{
    for (auto _ : state) zeta_evaluate(2, 3, 1, true);
}
BENCHMARK(BM_zeta_derivative_ordinary)->Unit(benchmark::kMicrosecond);

void BM_zeta_derivative_far_corner(benchmark::State& state)
{
    for (auto _ : state) zeta_evaluate(100, 100, 1e-7, true);
}
BENCHMARK(BM_zeta_derivative_far_corner)->Unit(benchmark::kMicrosecond);

void BM_zeta_derivative_imaginary_axis(benchmark::State& state)
{
    for (auto _ : state) zeta_evaluate(0, -100, 1e-7, true);
}
BENCHMARK(BM_zeta_derivative_imaginary_axis)->Unit(benchmark::kMicrosecond);

}  // namespace
