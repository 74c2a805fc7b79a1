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

// The whole evaluation where the integrals are tried and refused first:
// J100(1) (largest grid of the angle integral, then the series).
void BM_j_integral_then_series(benchmark::State& state)
{
    for (auto _ : state) {
        calc_error = 0;
        evaluate_bessel_neumann(100, 1, 0, false);
    }
}
BENCHMARK(BM_j_integral_then_series)->Unit(benchmark::kMillisecond);

}  // namespace
