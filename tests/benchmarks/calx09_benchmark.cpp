// One calx09 evaluation at ordinary points and at the most expensive
// admissible points: the damped series at the far corner of the range,
// whose passes double P some seventy times before two sums agree, and the
// Gauss function after Pfaff's transformation close to the unit circle.
#include <benchmark/benchmark.h>

#include "calculators/calx09/hypergeometric.h"
#include "shell/calc_definition.h"

namespace {

void run(benchmark::State& state, double x, double y, double a, double b, double c, bool gauss)
{
    for (auto _ : state) {
        calc_error = 0;
        evaluate_hypergeometric(x, y, a, b, c, gauss);
    }
}

void BM_confluent_ordinary(benchmark::State& state) { run(state, 2, 1, 1.5, 0, 2.5, false); }
BENCHMARK(BM_confluent_ordinary)->Unit(benchmark::kMillisecond);

void BM_confluent_corner(benchmark::State& state) { run(state, 100, 40, 10, 0, -9.5, false); }
BENCHMARK(BM_confluent_corner)->Unit(benchmark::kMillisecond);

void BM_confluent_kummer_corner(benchmark::State& state) { run(state, -100, -40, 10, 0, -9.5, false); }
BENCHMARK(BM_confluent_kummer_corner)->Unit(benchmark::kMillisecond);

void BM_gauss_ordinary(benchmark::State& state) { run(state, -2, 0.5, 1, 1, 2, true); }
BENCHMARK(BM_gauss_ordinary)->Unit(benchmark::kMillisecond);

void BM_gauss_pfaff_left_edge(benchmark::State& state) { run(state, -100, 0, 0.5, 1.5, 2.5, true); }
BENCHMARK(BM_gauss_pfaff_left_edge)->Unit(benchmark::kMillisecond);

}  // namespace
