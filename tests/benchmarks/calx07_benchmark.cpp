// One calx07 evaluation at an ordinary point, at the most expensive
// admissible points (|Re w| = 100: 128597 intervals; the theta form also
// calls the power function per sample), by the power series and by the
// tanh-sinh integral, and a bare loop of the elementary calls of one sample
// for comparison.
#include <benchmark/benchmark.h>

#include "calculators/calx07/struve.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

void BM_calx07(benchmark::State& state, double v, double x, double y, bool modified)
{
    for (auto _ : state) {
        evaluate_struve(v, x, y, modified);
    }
}

BENCHMARK_CAPTURE(BM_calx07, ordinary_H_v2_5_z3_4i, 2.5, 3.0, 4.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_calx07, ordinary_L_v0_3_z2_1i, 0.3, 2.0, 1.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_calx07, costliest_theta_H_v0_3_z100_100i, 0.3, 100.0, 100.0, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_calx07, costliest_t_H_v7_3_z100_100i, 7.3, -100.0, 100.0, false)
    ->Unit(benchmark::kMillisecond);
// The grid shown at nearly its largest size (126684 intervals, Re z near 100).
BENCHMARK_CAPTURE(BM_calx07, largest_certified_grid_H_v42_8_z98_5_98_5i, 42.801492, 98.497391, -98.49138, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_calx07, series_H_v0_553_z0_339_19_122i, 0.553, 0.339, 19.122, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_calx07, tanh_sinh_H_v0_z82_7_1_7i, 0.0, 82.732691, -1.739938, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_calx07, tanh_sinh_L_v80_z73_8_98_8i, 80.002476016007577, 73.824251314426164,
                  98.825084981510116, true)
    ->Unit(benchmark::kMillisecond);

// The elementary calls of one theta-form sample (sin, cos of the angle,
// sin, cos of the argument, one ext_exp, one power) and of one t-form sample
// (sin, cos, ext_exp, log, ext_exp), 128598 times.
void BM_bare_theta_samples(benchmark::State& state)
{
    for (auto _ : state) {
        double acc = 0;
        for (int i = 0; i <= 128597; ++i) {
            const double th = i * 1.2214e-5;
            const double c = dcos(th);
            acc += dsin(th) + dsin(100 * c) + dcos(100 * c) + static_cast<double>(ext_exp(100.0L * c)) * 1e-50 +
                   dpow(c, 0.6);
        }
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_bare_theta_samples)->Unit(benchmark::kMillisecond);

void BM_bare_t_samples(benchmark::State& state)
{
    for (auto _ : state) {
        double acc = 0;
        for (int i = 0; i <= 128597; ++i) {
            const double t = i * 7.7762e-6;
            acc += dsin(100 * t) + dcos(100 * t) + static_cast<double>(ext_exp(100.0L * t)) * 1e-50 +
                   static_cast<double>(ext_exp(dlog(1 - t * t) * 6.8));
        }
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_bare_t_samples)->Unit(benchmark::kMillisecond);

}  // namespace
