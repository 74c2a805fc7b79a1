/*
 * Evaluates the Bessel tail integral on [0, T] by a guarded trapezoid sum of e^(-alpha t - x sinh
 * t) times the phase e^(-i y sinh t), with T from the cut-off search and the error of the range
 * beyond T added in.
 */
#include "sinh_tail.h"

#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "quadrature.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr ExtReal UNDERFLOW_EXPONENT = 708;
constexpr ExtReal OVERFLOW_EXPONENT = -4000;

}  // namespace

bool sinh_tail_integral(double alpha, double x, double y, Guarded& p, Guarded& q)
{
    const double limit = find_integration_limit(alpha, x, SINH_KIND, SINH_TAIL_SEARCH_STEPS);
    // -1 is the search's failure result.
    if (limit == -1) return false;
    const int n = trapezoid_intervals({alpha, x, y});
    const ExtReal T = round_down_limit(limit);
    const ExtReal h = T / n;
    const ExtReal half_x = x * 0.5L;
    const ExtReal half_y = y * 0.5L;
    const TrapezoidSum sum = guarded_trapezoid(h, n, [&](ExtReal t) {
        const ExtReal o = ext_exp(t) - ext_exp(-t);  // 2 sinh t
        const ExtReal E = half_x * o + alpha * t;
        if (E > UNDERFLOW_EXPONENT) return TrapezoidSample{{0, 0}};  // both samples are 0
        if (E < OVERFLOW_EXPONENT) return TrapezoidSample{{0, 0}, 0, true};
        // w is the phase y sinh t, passed on as the sample's angle weight for the rounding bound.
        const double w = static_cast<double>(half_y * o);
        const ExtReal e = ext_exp(-E);
        // The phase y sinh t turns by y cosh t h per step.
        const bool unresolved = std::fabs(half_y * (ext_exp(t) + ext_exp(-t)) * h) > 1;
        // The imaginary part holds +e sin w, so it sums to q of p - i q directly.
        return TrapezoidSample{{e * dcos(w), e * dsin(w)}, w, false, unresolved};
    });
    if (sum.failed) return false;
    const ExtComplex error = trapezoid_error(sum, cut_off_error(alpha, x, SINH_KIND, T));
    p = {sum.value.re * BESSEL_INV_PI, error.re * BESSEL_INV_PI};
    q = {sum.value.im * BESSEL_INV_PI, error.im * BESSEL_INV_PI};
    return true;
}
