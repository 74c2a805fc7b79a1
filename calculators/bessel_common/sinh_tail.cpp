#include "sinh_tail.h"

#include "quadrature.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 200;
constexpr ExtReal UNDERFLOW_EXPONENT = 708;
constexpr ExtReal OVERFLOW_EXPONENT = -4000;

}  // namespace

bool sinh_tail_integral(double alpha, double x, double y, ExtReal& p, ExtReal& q)
{
    const double limit = find_integration_limit(alpha, x, SINH_KIND, SEARCH_STEPS);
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
        trapezoid_add(sum_re, e * dcos(w), i, n);
        trapezoid_add(sum_im, e * dsin(w), i, n);
    }
    p = sum_re * h * BESSEL_INV_TWO_PI;
    q = sum_im * h * BESSEL_INV_TWO_PI;
    return true;
}
