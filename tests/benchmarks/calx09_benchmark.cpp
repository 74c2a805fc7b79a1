// One calx09 evaluation at ordinary points, at the most expensive
// admissible points (the damped series at the far corner of the range,
// whose passes double P some seventy times before two sums agree, and the
// Gauss function after Pfaff's transformation close to the unit circle),
// and at one point of each certified route: the confluent series in wide
// precision, the polynomial, Gauss's sum, the series at 1 - z, 1 - 1/z, 1/z
// and 1/(1 - z), their extrapolated limits and the Taylor continuation.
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

void BM_confluent_wide_imaginary_edge(benchmark::State& state) { run(state, 0, -40, 5.5, 0, -7.358063, false); }
BENCHMARK(BM_confluent_wide_imaginary_edge)->Unit(benchmark::kMillisecond);

void BM_gauss_polynomial(benchmark::State& state) { run(state, 83, 29, 2, -1, 3, true); }
BENCHMARK(BM_gauss_polynomial)->Unit(benchmark::kMillisecond);

void BM_gauss_sum_at_one(benchmark::State& state) { run(state, 1, 0, 0.5, 1.2, 3.3, true); }
BENCHMARK(BM_gauss_sum_at_one)->Unit(benchmark::kMillisecond);

void BM_gauss_one_minus(benchmark::State& state) { run(state, 1.2, 0.3, 0.7, 1.9, 3.1, true); }
BENCHMARK(BM_gauss_one_minus)->Unit(benchmark::kMillisecond);

void BM_gauss_one_minus_limit(benchmark::State& state) { run(state, 1.1, -0.2, 2, 3, 5, true); }
BENCHMARK(BM_gauss_one_minus_limit)->Unit(benchmark::kMillisecond);

void BM_gauss_one_minus_inverse(benchmark::State& state) { run(state, 1.5, 0.5, 2.5, -1.3, 0.7, true); }
BENCHMARK(BM_gauss_one_minus_inverse)->Unit(benchmark::kMillisecond);

void BM_gauss_inverse_limit(benchmark::State& state) { run(state, -30, 10, 1.5, 3.5, 2.2, true); }
BENCHMARK(BM_gauss_inverse_limit)->Unit(benchmark::kMillisecond);

void BM_gauss_inverse_one_minus(benchmark::State& state) { run(state, 0.2, 2, 3.3, -0.4, 1.1, true); }
BENCHMARK(BM_gauss_inverse_one_minus)->Unit(benchmark::kMillisecond);

void BM_gauss_continuation(benchmark::State& state) { run(state, 0.5, 0.866, 10, 7.7417739, -1.09981, true); }
BENCHMARK(BM_gauss_continuation)->Unit(benchmark::kMillisecond);

void BM_gauss_routes_near_circle(benchmark::State& state) { run(state, 0.42, -0.91, 8.67, 0.5, 0.25, true); }
BENCHMARK(BM_gauss_routes_near_circle)->Unit(benchmark::kMillisecond);

}  // namespace
