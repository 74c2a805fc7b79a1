// One evaluation of each function of calx01, calx08 and calx10 at an
// ordinary point and at the most expensive admissible points found.
#include <benchmark/benchmark.h>

#include "calculators/calx01/beta.h"
#include "calculators/calx08/complex_limit_beta.h"
#include "calculators/calx10/lower_gamma.h"
#include "shell/calc_definition.h"

namespace {

void beta_point(benchmark::State& state, double x, double p_re, double p_im, double q_re,
                double q_im)
{
    for (auto _ : state) {
        calc_error = 0;
        evaluate_beta(x, p_re, p_im, q_re, q_im);
    }
}

void complex_limit_beta_point(benchmark::State& state, double p, double q, double x, double y)
{
    for (auto _ : state) {
        calc_error = 0;
        evaluate_complex_limit_beta(p, q, x, y);
    }
}

void lower_gamma_point(benchmark::State& state, double p, double x, double y)
{
    for (auto _ : state) {
        calc_error = 0;
        evaluate_lower_gamma(p, x, y);
    }
}

// calx01: every complete beta shifts three log-gammas up to 10000.
BENCHMARK_CAPTURE(beta_point, complete_ordinary, 1, 2, 3, 1.5, -0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(beta_point, complete_smallest_real_parts, 1, 1e-10, 0, 1e-10, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(beta_point, incomplete_ordinary, 0.3, 2, 1, 1.5, -0.5)->Unit(benchmark::kMillisecond);
// The direct series reaches its 10000 terms.
BENCHMARK_CAPTURE(beta_point, incomplete_term_limit, 0.998, 500, 0, 1e-10, 0)
    ->Unit(benchmark::kMillisecond);
// Both sides of the turning point, Euler's form on each.
BENCHMARK_CAPTURE(beta_point, incomplete_both_sides, 0.998, 500, 200, 1e-10, -200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(beta_point, incomplete_mirrored_near_one, 0.9999999, 0.5, 0, 1e-10, 0)
    ->Unit(benchmark::kMillisecond);
// Mirrored with a tiny p: B(p,q) formed again from the digamma series.
BENCHMARK_CAPTURE(beta_point, incomplete_tiny_p_large_q, 0.714, 9.6e-6, 0, 1e-7, 172.5)
    ->Unit(benchmark::kMillisecond);

// calx08
BENCHMARK_CAPTURE(complex_limit_beta_point, ordinary, 5, 7, 0.8, 0.3)->Unit(benchmark::kMillisecond);
// |1 - z| near 1 with b = 500: the direct series cancels and Euler's form
// runs tens of thousands of terms.
BENCHMARK_CAPTURE(complex_limit_beta_point, long_euler_series, 500, 5, 0.99, -0.999)
    ->Unit(benchmark::kMillisecond);
// Both sides of the turning point and Euler's form on each fail; the
// continued fraction gives the value.
BENCHMARK_CAPTURE(complex_limit_beta_point, both_sides_euler, 500, 500, 0.35, -0.66)
    ->Unit(benchmark::kMillisecond);
// The continued fraction at z and mirrored at 1 - z, where the series fails.
BENCHMARK_CAPTURE(complex_limit_beta_point, continued_fraction, 300, 200, 0.6, 0.5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(complex_limit_beta_point, mirrored_continued_fraction, 450, 30, 0.95, 0.6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(complex_limit_beta_point, continued_fraction_near_unit_imaginary, 5, 7, 0.3, 0.99)
    ->Unit(benchmark::kMillisecond);

// calx10
BENCHMARK_CAPTURE(lower_gamma_point, ordinary, 2.5, 5, 3)->Unit(benchmark::kMillisecond);
// The series and the continued fraction at the circle |z| = p + 1.
BENCHMARK_CAPTURE(lower_gamma_point, series_at_the_circle, 1000, 1000.9, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lower_gamma_point, continued_fraction_at_the_circle, 1000, 1001, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lower_gamma_point, far_corner, 500, 1000, -10000)->Unit(benchmark::kMillisecond);

}  // namespace
