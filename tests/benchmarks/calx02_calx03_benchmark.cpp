// One calx02 and one calx03 evaluation at an ordinary point and at the most
// expensive admissible points (400001-sample grids: Re z = 1000, or
// |v| = 100 on the imaginary axis), and bare loops of one sample's
// elementary calls on the same grid, to which the sums are compared.
#include <benchmark/benchmark.h>

#include "calculators/calx02/bessel_neumann.h"
#include "calculators/calx03/hankel.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int LARGEST_GRID = 400000;

void BM_calx02_j_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_bessel_neumann(0.5, 5, 0.2, false);
}
BENCHMARK(BM_calx02_j_ordinary)->Unit(benchmark::kMillisecond);

void BM_calx02_n_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_bessel_neumann(0.5, 5, 0.2, true);
}
BENCHMARK(BM_calx02_n_ordinary)->Unit(benchmark::kMillisecond);

// Three sums of 400001 samples: the angle integral and both tails.
void BM_calx02_n_largest_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_bessel_neumann(0.7, 1000, 100, true);
}
BENCHMARK(BM_calx02_n_largest_grid)->Unit(benchmark::kMillisecond);

void BM_calx02_j_largest_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_bessel_neumann(0.7, 1000, 100, false);
}
BENCHMARK(BM_calx02_j_largest_grid)->Unit(benchmark::kMillisecond);

// I and both halves of K on 400001 samples each.
void BM_calx02_n_imaginary_axis_largest_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_bessel_neumann(-99.7, 0, 100, true);
}
BENCHMARK(BM_calx02_n_imaginary_axis_largest_grid)->Unit(benchmark::kMillisecond);

void BM_calx03_ordinary(benchmark::State& state)
{
    for (auto _ : state) evaluate_hankel(0.5, 5, 0.2, false);
}
BENCHMARK(BM_calx03_ordinary)->Unit(benchmark::kMillisecond);

void BM_calx03_largest_grid(benchmark::State& state)
{
    for (auto _ : state) evaluate_hankel(-0.7, 1000, 100, true);
}
BENCHMARK(BM_calx03_largest_grid)->Unit(benchmark::kMillisecond);

// The elementary calls of one angle sample of Jv and Nv (sin theta, two
// ext_exp, cos a, sin a) on the largest grid, without the sums.
void BM_bare_theta_sample_calls(benchmark::State& state)
{
    for (auto _ : state) {
        ExtReal acc = 0;
        const ExtReal h = 3.141592653589793L / LARGEST_GRID;
        for (int i = 0; i <= LARGEST_GRID; ++i) {
            const ExtReal theta = i * h;
            const double s = dsin(static_cast<double>(theta));
            const double a = static_cast<double>(1000 * s - 0.7L * theta);
            const ExtReal b = 100 * static_cast<ExtReal>(s);
            acc += dcos(a) * ext_exp(b) + dsin(a) * ext_exp(-b);
        }
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_bare_theta_sample_calls)->Unit(benchmark::kMillisecond);

// The elementary calls of one tail sample (ext_exp of t, -t and -E, cos w,
// sin w) on the largest grid.
void BM_bare_tail_sample_calls(benchmark::State& state)
{
    for (auto _ : state) {
        ExtReal acc = 0;
        const ExtReal h = 1.5L / LARGEST_GRID;
        for (int i = 0; i <= LARGEST_GRID; ++i) {
            const ExtReal t = i * h;
            const ExtReal o = ext_exp(t) - ext_exp(-t);
            const double w = static_cast<double>(50 * o);
            acc += ext_exp(-500 * o) * dcos(w) + dsin(w);
        }
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_bare_tail_sample_calls)->Unit(benchmark::kMillisecond);

}  // namespace
