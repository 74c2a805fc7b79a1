// The routes of the Bessel family beyond their integrals, one evaluation
// each at a point where that route gives the value (without the integral
// tried first), and the whole evaluation at a point where the integral
// fails and the fallback follows.
#include <benchmark/benchmark.h>

#include "calculators/bessel_common/bessel_fallback.h"
#include "calculators/calx02/bessel_neumann.h"
#include "shell/calc_definition.h"

namespace {

void fallback(benchmark::State& state, BesselKind kind, double v, double x, double y)
{
    for (auto _ : state) benchmark::DoNotOptimize(bessel_fallback(kind, v, x, y));
}

// Ascending series: J80(1e-4), N-100(1e-7) (the series of integer order).
BENCHMARK_CAPTURE(fallback, series_j, BesselKind::J, 80, 1e-4, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fallback, series_integer_n, BesselKind::N, -100, 1e-7, 0)->Unit(benchmark::kMillisecond);
// Temme's series and the recurrence: N of order 3 + 1e-7, and of order 99.5
// at |z| = 9.9.
BENCHMARK_CAPTURE(fallback, temme_n, BesselKind::N, 3.0000001, 4, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fallback, temme_recurrence_n, BesselKind::N, 99.5, 7, 7)->Unit(benchmark::kMillisecond);
// Hankel's expansions, the recurrence, the ratio and the Wronskian: J100(95),
// H0(1;1000 + 100i), the largest |z| with the longest ratio recurrence.
BENCHMARK_CAPTURE(fallback, expansion_wronskian_j, BesselKind::J, 100, 95, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fallback, expansion_largest_z, BesselKind::H1, -99.5, 1000, 100)->Unit(benchmark::kMillisecond);
// The K integral of the decaying Hankel kind: H2.5(1;3 + 9i).
BENCHMARK_CAPTURE(fallback, k_integral_h1, BesselKind::H1, 2.5, 3, 9)->Unit(benchmark::kMillisecond);

// The ascending series on the logarithmic scale: J80(1e-70), about
// 1E-5743, and K of order -80.5 at 1e-70 - 1e-71i, about 1E+5776.
void scaled(benchmark::State& state, BesselKind kind, double v, double x, double y)
{
    for (auto _ : state) benchmark::DoNotOptimize(scaled_bessel_fallback(kind, v, x, y));
}
BENCHMARK_CAPTURE(scaled, series_j_beyond_range, BesselKind::J, 80, 1e-70, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scaled, series_k_beyond_range, BesselKind::K, -80.5, 1e-70, -1e-71)->Unit(benchmark::kMillisecond);

// Whole evaluations where the value lies below 1e-12 of the integrals'
// largest sample, so that they are not computed: J100(1) (8.4e-189 beside
// samples of 1), and N100(0.5 + 3i), whose e^(100t) tail peaks near e^500
// for a value of 1E+137.
void evaluation(benchmark::State& state, double v, double x, double y, bool neumann)
{
    for (auto _ : state) {
        calc_error = 0;
        evaluate_bessel_neumann(v, x, y, neumann);
    }
}
BENCHMARK_CAPTURE(evaluation, j_below_the_integrals, 100, 1, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluation, n_below_the_integrals, 100, 0.5, 3, true)->Unit(benchmark::kMillisecond);
// Where the integrals are tried and refused and the other methods follow:
// J of order 10.5 at 1, 5.7e-11, whose discretisation error the sums'
// estimate cannot bring below 1e-7.
BENCHMARK_CAPTURE(evaluation, j_integral_then_series, 10.5, 1, 0, false)->Unit(benchmark::kMillisecond);

}  // namespace
