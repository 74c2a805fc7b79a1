// One calx13 evaluation at an ordinary point and at the most expensive
// kind of point: the asymptotic series near |z|^2 = 20 by the diagonal,
// where the acceleration runs some 160 of its 200 passes.
#include <benchmark/benchmark.h>

#include "calculators/calx13/erf.h"

namespace {

void BM_erf_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_erf(1, 1, false);
}
BENCHMARK(BM_erf_ordinary)->Unit(benchmark::kMicrosecond);

void BM_erf_longest_acceleration(benchmark::State& state)
{
    for (auto _ : state) evaluate_erf(-3.44304, -3.43404, false);
}
BENCHMARK(BM_erf_longest_acceleration)->Unit(benchmark::kMicrosecond);

void BM_erfc_largest_result(benchmark::State& state)
{
    for (auto _ : state) evaluate_erf(1, 100, true);
}
BENCHMARK(BM_erfc_largest_result)->Unit(benchmark::kMicrosecond);

}  // namespace
