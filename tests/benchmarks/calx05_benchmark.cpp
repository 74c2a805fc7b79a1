// calx05: one evaluation at an ordinary point and at the most expensive
// admissible points, and bare loops of the elementary calls of one sample.
#include <benchmark/benchmark.h>

#include "calculators/calx05/modified_bessel.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

void run(double v, double x, double y, bool for_k)
{
    calc_error = 0;
    evaluate_modified_bessel(v, x, y, for_k);
}

void BM_modified_i_ordinary(benchmark::State& state)
{
    for (auto _ : state) run(0.5, 2, 1, false);
}
BENCHMARK(BM_modified_i_ordinary)->Unit(benchmark::kMillisecond);

void BM_modified_k_ordinary(benchmark::State& state)
{
    for (auto _ : state) run(0.5, 2, 1, true);
}
BENCHMARK(BM_modified_k_ordinary)->Unit(benchmark::kMillisecond);

// Iv of a negative non-integer order on the largest half-plane grid (202000
// intervals): the theta integral, the e^(-mu t) tail, and Kv's two tails.
void BM_modified_i_negative_order_largest_grid(benchmark::State& state)
{
    for (auto _ : state) run(-99.5, 100, 100, false);
}
BENCHMARK(BM_modified_i_negative_order_largest_grid)->Unit(benchmark::kMillisecond);

// Kv on the imaginary axis at the largest grid: Jv and Nv, five sums.
void BM_modified_k_imaginary_axis_largest_grid(benchmark::State& state)
{
    for (auto _ : state) run(-99.5, 0, 100, true);
}
BENCHMARK(BM_modified_k_imaginary_axis_largest_grid)->Unit(benchmark::kMillisecond);

// One theta-integral sample's calls (cos t, cos mu t, cos g, sin g, e^d) and
// one tail sample's calls (e^t, e^-t, e^-E, cos w, sin w), 202001 of each.
void BM_bare_theta_sample_loop(benchmark::State& state)
{
    const int n = 202000;
    const ExtReal h = 3.141592653589793L / n;
    for (auto _ : state) {
        ExtReal sum = 0;
        for (int i = 0; i <= n; ++i) {
            const ExtReal t = i * h;
            const double c = dcos(static_cast<double>(t));
            const double g = c * 100;
            sum += ext_exp(c * 100.0L) * dcos(g) * dcos(static_cast<double>(99.5L * t)) + dsin(g);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_bare_theta_sample_loop)->Unit(benchmark::kMillisecond);

void BM_bare_tail_sample_loop(benchmark::State& state)
{
    const int n = 202000;
    const ExtReal h = 7.0L / n;
    for (auto _ : state) {
        ExtReal sum = 0;
        for (int i = 0; i <= n; ++i) {
            const ExtReal t = i * h;
            const ExtReal o = ext_exp(t) + ext_exp(-t);
            const double w = static_cast<double>(50 * o);
            sum += ext_exp(-(50 * o + 99.5L * t)) * (dcos(w) + dsin(w));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_bare_tail_sample_loop)->Unit(benchmark::kMillisecond);

}  // namespace
