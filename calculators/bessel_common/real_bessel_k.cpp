// K_nu(a) as two trapezoid sums over [0, T1] and [0, T2]. Against mpmath
// (tests/reference/real_bessel_ik_values.inc) within one unit of the
// seventh digit from a = 1e-6 to 100 and |nu| up to 100, values up to
// 1e+385 included.
#include "real_bessel_k.h"

#include "quadrature.h"
#include "shell/calc_definition.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 200;

// (1/4) times the trapezoid sum of e^-(a cosh t + alpha t) over [0, T], T
// from the cut-off search: half the integral, with its rounding bound.
// Returns false when the search fails.
bool half_cosh_integral(double alpha, double a, int n, Guarded& result)
{
    const double limit = find_integration_limit(alpha, a, COSH_KIND, SEARCH_STEPS);
    if (limit == -1) return false;
    const ExtReal h = round_down_limit(limit) / n;
    ExtReal sum = 0;
    ExtReal magnitude = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const ExtReal ch = (ext_exp(t) + ext_exp(-t)) * 0.5L;
        trapezoid_add(sum, magnitude, ext_exp(-(a * ch + alpha * t)), i, n);
    }
    result = {h * 0.25L * sum, sum_error(h, magnitude) * 0.5L};
    return true;
}

}  // namespace

Guarded real_bessel_k(double nu, double a)
{
    const int n = trapezoid_intervals({nu, a});
    Guarded k1 = {0, 0};
    Guarded k2 = {0, 0};
    if (!half_cosh_integral(nu, a, n, k1) || !half_cosh_integral(-nu, a, n, k2)) {
        calc_error = 1;
        return {0, 0};
    }
    return {k1.value + k2.value, k1.error + k2.error};
}
