// The double-precision elementary functions against the runtime library's,
// on the argument ranges the calculators use.
#include <benchmark/benchmark.h>

#include <cmath>

#include "xmath/double_math.h"

namespace {

// Arguments spread over [start, start + span) so that every quadrant and a
// fresh reduction are exercised.
// Both sides are called through a pointer, so neither is inlined.
void run_unary(benchmark::State& state, double (*f)(double), double start, double span)
{
    constexpr int COUNT = 1024;
    double args[COUNT];
    for (int i = 0; i < COUNT; ++i) {
        const double golden = i * 0.6180339887498949;
        args[i] = start + span * (golden - static_cast<int>(golden));
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(args[i]));
        i = (i + 1) & (COUNT - 1);
    }
}

double std_sin(double x) { return std::sin(x); }
double std_cos(double x) { return std::cos(x); }
double std_exp(double x) { return std::exp(x); }
double std_log(double x) { return std::log(x); }
double std_atan(double x) { return std::atan2(x, 1.7); }
double our_atan(double x) { return datan2(x, 1.7); }
double std_pow10(double x) { return std::pow(10.0, x); }
double our_pow10(double x) { return dpow(10.0, x); }

BENCHMARK_CAPTURE(run_unary, dsin_0_to_10, dsin, 0.0, 10.0);
BENCHMARK_CAPTURE(run_unary, std_sin_0_to_10, std_sin, 0.0, 10.0);
BENCHMARK_CAPTURE(run_unary, dcos_0_to_5000, dcos, 0.0, 5000.0);
BENCHMARK_CAPTURE(run_unary, std_cos_0_to_5000, std_cos, 0.0, 5000.0);
BENCHMARK_CAPTURE(run_unary, dsin_1e20, dsin, 1e20, 1e20);
BENCHMARK_CAPTURE(run_unary, std_sin_1e20, std_sin, 1e20, 1e20);
BENCHMARK_CAPTURE(run_unary, dexp, dexp, -700.0, 1400.0);
BENCHMARK_CAPTURE(run_unary, std_exp, std_exp, -700.0, 1400.0);
BENCHMARK_CAPTURE(run_unary, dlog, dlog, 1e-3, 1e3);
BENCHMARK_CAPTURE(run_unary, std_log, std_log, 1e-3, 1e3);
BENCHMARK_CAPTURE(run_unary, datan2, our_atan, -10.0, 20.0);
BENCHMARK_CAPTURE(run_unary, std_atan2, std_atan, -10.0, 20.0);
BENCHMARK_CAPTURE(run_unary, dpow_10, our_pow10, 0.0, 1.0);
BENCHMARK_CAPTURE(run_unary, std_pow_10, std_pow10, 0.0, 1.0);

}  // namespace
