// K_nu(a) as two guarded trapezoid sums over [0, T1] and [0, T2]. Against
// mpmath (tests/reference/real_bessel_ik_values.inc) within one unit of the
// seventh digit from a = 1e-6 to 100 and |nu| up to 100, values up to
// 1e+385 included.
#include "real_bessel_k.h"

#include <limits>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "quadrature.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 200;

// (1/2) integral of e^-(a cosh t + alpha t) over [0, T], T from the cut-off
// search, with its error (rounding, discretisation, the range beyond T).
// Returns false when the search fails.
bool half_cosh_integral(double alpha, double a, int n, Guarded& result)
{
    const double limit = find_integration_limit(alpha, a, COSH_KIND, SEARCH_STEPS);
    if (limit == -1) return false;
    const ExtReal T = round_down_limit(limit);
    const TrapezoidSum sum = guarded_trapezoid(T / n, n, [&](ExtReal t) {
        const ExtReal ch = (ext_exp(t) + ext_exp(-t)) * 0.5L;
        return TrapezoidSample{{ext_exp(-(a * ch + alpha * t)), 0}};
    });
    result = {sum.value.re * 0.5L, trapezoid_error(sum, cut_off_error(alpha, a, COSH_KIND, T)).re * 0.5L};
    return true;
}

}  // namespace

Guarded real_bessel_k(double nu, double a)
{
    const int n = trapezoid_intervals({nu, a});
    Guarded k1 = {0, 0};
    Guarded k2 = {0, 0};
    if (!half_cosh_integral(nu, a, n, k1) || !half_cosh_integral(-nu, a, n, k2)) {
        return {0, std::numeric_limits<ExtReal>::infinity()};
    }
    return {k1.value + k2.value, k1.error + k2.error};
}
