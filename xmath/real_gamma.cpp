// Gamma and ln Gamma of a positive real argument.
//
// real_gamma: Gamma(x) = w(x) P(r) / Q(r), where r = x - floor(x), P/Q is a
// rational approximation (degrees 4 and 7) of Gamma(2 + r) on [0, 1), and w
// carries the recurrence: w = (x-1)(x-2)...(r+2) for x >= 1, 1/(x(x+1)) for
// x < 1. real_lngamma sums ln(f + n - 1) + ... + ln(f + 1) for x = n + f > 2
// and adds ln Gamma(1 + f).
//
// real_lngamma_stirling: Gamma(1 + t) ~ g(t), a degree-8 polynomial on
// [0, 1] with error below 3e-7, used as ln(g(x)/x) for x <= 1 and ln g(x - 1)
// for 1 < x <= 2; above 2 the Stirling series
//   ln Gamma(x) = (x - 1/2) ln x - x + ln sqrt(2 pi)
//                 + 1/(12x) - 1/(360x^3) + 1/(1260x^5) - 1/(1680x^7).
// The polynomial and the series are evaluated in double precision.
//
// Measured against mpmath (tests/reference/real_gamma_values.inc, 1e-300 <= x <= 1e6):
//   real_gamma on (0, 5]: relative error below 3.7e-15 (that of P/Q).
//   real_lngamma: error below 4e-15 + 1e-16 |ln Gamma(x)| throughout: 4e-15
//     absolute for x <= 10, 5e-17 relative to the result near x = 1e6.
//   real_lngamma_stirling: absolute error below 2.5e-7 on (0, 2]; 1.1e-6 just
//     above 2, where the series is cut after four terms, falling as about
//     1/(1188 x^9): 3.5e-8 at x = 3, 8e-13 at x = 10, rounding beyond
//     (4e-17 relative at x = 1e6).
#include "real_gamma.h"

#include "double_math.h"
#include "kernel.h"

namespace {

// Gamma(2 + r) ~ P(r) / Q(r), highest power first.
constexpr ExtReal GAMMA_P[5] = {
    -45.30104765151624, -261.0284950616458, -1817.799191156434,
    -4954.768972677267, -13572.650111036857,
};
constexpr ExtReal GAMMA_Q[8] = {
    1,  -16.16160629773462, 93.7769173224393,   -124.79472562273833,
    -931.1785045593484, 3440.699241346454, 783.5348800559551, -13572.650111036906,
};

// Gamma(1 + t) ~ g(t) on [0, 1], highest power first.
constexpr double STIRLING_POLY[9] = {
    0.035868343, -0.193527818, 0.482199394, -0.756704078, 0.918206857,
    -0.897056937, 0.988205891, -0.577191652, 1.0,
};
constexpr double LN_SQRT_2PI = 0.9189385332046727;
constexpr double C12 = 0.08333333333333333;
constexpr double C360 = -0.002777777777777778;
constexpr double C1260 = 0.0007936507936507937;
constexpr ExtReal C1680 = 0.0005952380952380952918;

constexpr double LNGAMMA_MAX_ARGUMENT = 2147483647;

double stirling_polynomial(double t)
{
    double g = STIRLING_POLY[0];
    for (int i = 1; i < 9; ++i) g = g * t + STIRLING_POLY[i];
    return g;
}

}  // namespace

ExtReal real_gamma(double x)
{
    ExtReal t = x;
    ExtReal w = 1 / ((t + 1) * t);
    t = t - 1;
    while (t >= 0) {
        w = w * (t + 2);
        t = t - 1;
    }
    const ExtReal r = x - dfloor(x);
    ExtReal P = GAMMA_P[0];
    for (int i = 1; i < 5; ++i) P = P * r + GAMMA_P[i];
    ExtReal Q = GAMMA_Q[0];
    for (int i = 1; i < 8; ++i) Q = Q * r + GAMMA_Q[i];
    return w * P / Q;
}

ExtReal real_lngamma(double x)
{
    if (!(x <= LNGAMMA_MAX_ARGUMENT)) return -1;  // also NaN
    if (x > 2) {
        long n = static_cast<long>(x);
        const double f = x - static_cast<double>(n);
        ExtReal s = 0;
        while (n >= 2) {
            --n;
            s = s + ext_log(static_cast<ExtReal>(n) + f);
        }
        return s + ext_log(real_gamma(1 + f));
    }
    if (x >= 1) return ext_log(real_gamma(x));
    if (x > 0) return ext_log(real_gamma(x + 1) / x);
    return -1;
}

double real_lngamma_stirling(double x)
{
    if (x <= 1) return dlog(stirling_polynomial(x) / x);
    if (x <= 2) return dlog(stirling_polynomial(x - 1));
    const double u = 1 / x;
    const double v = u * u;
    const double inner = static_cast<double>(C1260 - v * C1680);
    const double s = u * (C12 + v * (C360 + v * inner));
    return dlog(x) * (x - 0.5) + (LN_SQRT_2PI - x) + s;
}
