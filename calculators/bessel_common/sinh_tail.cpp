#include "sinh_tail.h"

#include "quadrature.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr ExtReal UNDERFLOW_EXPONENT = 708;
constexpr ExtReal OVERFLOW_EXPONENT = -4000;

}  // namespace

bool sinh_tail_integral(double alpha, double x, double y, Guarded& p, Guarded& q)
{
    const double limit = find_integration_limit(alpha, x, SINH_KIND, SINH_TAIL_SEARCH_STEPS);
    if (limit == -1) {
        calc_error = 1;
        return false;
    }
    const int n = trapezoid_intervals({alpha, x, y});
    const ExtReal h = round_down_limit(limit) / n;
    const ExtReal half_x = x * 0.5L;
    const ExtReal half_y = y * 0.5L;
    ExtReal sum_re = 0;
    ExtReal sum_im = 0;
    ExtReal magnitude_re = 0;
    ExtReal magnitude_im = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const ExtReal o = ext_exp(t) - ext_exp(-t);  // 2 sinh t
        const ExtReal E = half_x * o + alpha * t;
        if (E > UNDERFLOW_EXPONENT) continue;  // both samples are 0
        if (E < OVERFLOW_EXPONENT) {
            calc_error = 1;
            return false;
        }
        const double w = static_cast<double>(half_y * o);
        const ExtReal e = ext_exp(-E);
        trapezoid_add(sum_re, magnitude_re, e * dcos(w), w, i, n);
        trapezoid_add(sum_im, magnitude_im, e * dsin(w), w, i, n);
    }
    p = {sum_re * h * BESSEL_INV_TWO_PI, sum_error(h, magnitude_re) * BESSEL_INV_PI};
    q = {sum_im * h * BESSEL_INV_TWO_PI, sum_error(h, magnitude_im) * BESSEL_INV_PI};
    return true;
}
