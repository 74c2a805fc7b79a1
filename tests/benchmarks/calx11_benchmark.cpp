// One calx11 evaluation at an ordinary point and at the most expensive
// admissible point (Re z near 0: 100 recurrence steps, order 5).
#include <benchmark/benchmark.h>

#include "calculators/calx11/polygamma.h"

namespace {

void BM_polygamma_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_polygamma(1, 2.5, 3);
}
BENCHMARK(BM_polygamma_ordinary)->Unit(benchmark::kMicrosecond);

void BM_polygamma_longest_recurrence(benchmark::State& state)
{
    for (auto _ : state) evaluate_polygamma(5, 1e-7, 100);
}
BENCHMARK(BM_polygamma_longest_recurrence)->Unit(benchmark::kMicrosecond);

}  // namespace
