// Anger function Jv(z) = (1/pi) Int_0^pi cos(v t - z sin t) dt and Weber
// function Ev(z) = (1/pi) Int_0^pi sin(v t - z sin t) dt, real order
// -100 <= v <= 100, z = x + iy with 0 <= x <= 1000 and -100 <= y <= 100.
//
// Method: with a = x sin t - v t and b = y sin t the integrand's argument is
// -(a + ib), so
//   Jv(z) =  (1/pi) Int (cos a cosh b - i sin a sinh b) dt,
//   Ev(z) = -(1/pi) Int (sin a cosh b + i cos a sinh b) dt,
// both by one composite trapezoid sum on a uniform grid of 2000 intervals per
// unit of the largest of |v|, |x|, |y| (2000 to 400000 intervals), with the
// samples in extended precision and the sines and cosines in double
// precision. At z = 0 the closed forms Jv(0) = sin(v pi)/(v pi) and
// Ev(0) = (1 - cos(v pi))/(v pi) are used.
//
// Accuracy: the trapezoid error is (h^2/12)(f'(pi) - f'(0))/pi plus higher
// orders; f'(0) = 0 and f'(pi) carries the factor sin(v pi) (Jv) or
// cos(v pi) (Ev), so for integer v (Jv) or half-odd v (Ev) the sum converges
// geometrically, and otherwise the absolute error is below about 7e-8 / n
// with n the grid's number of thousands of intervals. On the reference table
// (mpmath, tests/reference/anger_weber_values.inc: 31 values, orders to
// +-100, |z| to 1005) the shown texts equal those of the mpmath value plus
// that error term, and differ from the function's own by at most one unit of
// the seventh digit. The double-precision angles leave an absolute noise
// floor of about 1e-17 times the largest sample e^|b|; where a part's
// rounding estimate (rounding_guard.h: 4e-19 of the samples' magnitudes
// weighted by their angles and exponents) passes 1e-7 of it, "ERROR" shows
// instead (J100(20 + i), about 1e-59, would show -1.4E-17).
#include "anger_weber.h"

#include <cstring>

#include "calculators/bessel_common/quadrature.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

// The closed forms at z = 0; the exact zeros of integer orders are written
// as zero texts rather than as the rounding residue of sin(v pi).
void write_origin_values(double v, bool weber)
{
    const double w = v * DOUBLE_PI;
    if (!weber) {
        if (v == 0) {
            format_scientific(result_re, 0, false);
            std::strcpy(result_im, zero_text());
            return;
        }
        if (dfloor(v) == v) {
            std::strcpy(result_re, zero_text());
            std::strcpy(result_im, zero_text());
            return;
        }
        write_scaled_part(result_re, 0, static_cast<ExtReal>(dsin(w)) / w);
    } else {
        const double half = v / 2;
        if (dfloor(half) == half) {
            std::strcpy(result_re, zero_text());
            std::strcpy(result_im, zero_text());
            return;
        }
        write_scaled_part(result_re, 0, (1 - static_cast<ExtReal>(dcos(w))) / w);
    }
    std::strcpy(result_im, zero_text());
}

}  // namespace

GuardedComplex anger_weber_integral(double v, double x, double y, bool weber)
{
    const int n = trapezoid_intervals({v, x, y});
    const ExtReal h = BESSEL_PI / n;
    const ExtReal sigma = weber ? -1 : 1;
    const ExtReal ev = v, ex = x, ey = y;
    ExtReal sum_g = 0, sum_d = 0;
    ExtReal magnitude_g = 0, magnitude_d = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const double s = dsin(static_cast<double>(t));
        const double a = static_cast<double>(ex * s - ev * t);
        const ExtReal b = ey * s;
        // e^0 = 1 exactly, so on the real axis the two exponentials are skipped.
        const ExtReal ep = b == 0 ? 1 : ext_exp(b);
        const ExtReal em = b == 0 ? 1 : ext_exp(-b);
        const double weight = std::fabs(a) + std::fabs(static_cast<double>(b));
        const ExtReal g = dcos(a) * 0.5L * (ep + sigma * em);
        const ExtReal d = dsin(a) * 0.5L * (ep - sigma * em);
        trapezoid_add(sum_g, magnitude_g, g, weight, i, n);
        trapezoid_add(sum_d, magnitude_d, d, weight, i, n);
    }
    const ExtReal g = sum_g * h * BESSEL_INV_TWO_PI;
    const ExtReal d = sum_d * h * BESSEL_INV_TWO_PI;
    const ExtReal g_error = sum_error(h, magnitude_g) * BESSEL_INV_PI;
    const ExtReal d_error = sum_error(h, magnitude_d) * BESSEL_INV_PI;
    if (weber) return {{-d, -g}, {d_error, g_error}};
    return {{g, -d}, {g_error, d_error}};
}

void evaluate_anger_weber(double v, double x, double y, bool weber)
{
    if (x == 0 && y == 0) {
        write_origin_values(v, weber);
        return;
    }
    const GuardedComplex value = anger_weber_integral(v, x, y, weber);
    // A part whose rounding bound reaches its seventh digit fails the whole
    // calculation: "ERROR" in both texts, the sound part included, as for
    // every failure.
    guard_part({value.value.re, value.error.re});
    guard_part({value.value.im, value.error.im});
    if (calc_error) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, 0, value.value.re);
    write_scaled_part(result_im, 0, value.value.im);
}
