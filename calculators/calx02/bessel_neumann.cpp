// Bessel function Jv(z) and Neumann function Nv(z), Re z > 0, real v:
//
//   Jv(z) = (1/pi) int_0^pi cos(z sin th - v th) dth
//           - (sin v pi / pi) int_0^inf e^(-vt - z sinh t) dt,
//   Nv(z) = (1/pi) int_0^pi sin(z sin th - v th) dth
//           - (cos v pi / pi) int_0^inf e^(-vt - z sinh t) dt
//           - (1/pi) int_0^inf e^(vt - z sinh t) dt.
//
// Each integral is one trapezoid sum on 2000 to 400000 intervals (2000 per
// unit of the largest of |v|, |x|, |y|); the infinite ranges end where the
// exponent of the integrand passes 700, or at t = 20 at most. Parts of
// magnitude 1e-100 or less are shown as 0.
//
// Accuracy against mpmath (tests/reference/calx02_values.inc, 70 texts):
// the angle integral of an integer order is periodic and its sum exact to
// the rounding of its samples, so Jn shows all seven digits; the tails (and
// the angle integral of other orders) have a nonzero slope at their ends,
// so their error is about h^2 (|z| + |v|) / (12 pi) absolute: up to 20
// units of the seventh digit at unit-sized values (N0(1)). The sums carry
// this absolute error of order 1e-6 .. 1e-12 and the rounding of samples
// as large as the integrand's peak, so a value far below either is not
// resolved: J of order 0.5 at 1e-7 is 0.5% off. Where the integrand grows
// to e^250 and cancels by oscillation (order 50 at 1 + 40i, order -80.3 at
// 2 - 30i, J100(1)) the rounding guard (rounding_guard.h) shows "ERROR": each
// part's rounding estimate, 4e-19 of its samples' magnitudes weighted by
// their angles, must stay below 1e-7 of it. With Re z below about 1e-6 the
// cut-off at t = 20 truncates the e^(vt) tail (N0(1e-9) is 5% off).
#include "bessel_neumann.h"

#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/result_texts.h"
#include "calculators/bessel_common/rounding_guard.h"
#include "calculators/bessel_common/sinh_tail.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

#include <cmath>
#include <cstring>

namespace {

bool is_even(double integer)
{
    return dfloor(integer * 0.5) * 2 == integer;
}

double ceiling(double v)
{
    return -dfloor(-v);
}

// Jv(0) and Nv(0): finite only for Jv of order 0 and of positive or
// negative integer orders (0), and for Nv of negative half-odd orders (0).
void write_origin(double v, bool neumann)
{
    std::strcpy(result_im, zero_text());
    if (!neumann) {
        if (v == 0) {
            format_scientific(result_re, 0, false);
        } else if (v < 0 && dfloor(v) != v) {
            std::strcpy(result_re, infinity_text(!is_even(ceiling(v))));
        } else {
            std::strcpy(result_re, zero_text());
        }
        return;
    }
    const double twice = 2 * v;
    if (v >= 0) {
        std::strcpy(result_re, infinity_text(true));
    } else if (dfloor(twice) == twice && !is_even(twice)) {
        std::strcpy(result_re, zero_text());
    } else {
        std::strcpy(result_re, infinity_text(is_even(ceiling(v - 0.5))));
    }
}

// (1/pi) int_0^pi of cos(z sin th - v th) (Jv) or sin(z sin th - v th) (Nv),
// with the rounding bounds of its parts.
GuardedComplex theta_integral(double v, double x, double y, bool neumann)
{
    const int n = trapezoid_intervals({v, x, y});
    const ExtReal h = BESSEL_PI / n;
    const ExtReal sigma = neumann ? -1 : 1;
    ExtReal sum_g = 0;
    ExtReal sum_d = 0;
    ExtReal magnitude_g = 0;
    ExtReal magnitude_d = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal theta = i * h;
        const double s = dsin(static_cast<double>(theta));
        const double a = static_cast<double>(x * static_cast<ExtReal>(s) - v * theta);
        const ExtReal b = y * static_cast<ExtReal>(s);
        const ExtReal ep = ext_exp(b);
        const ExtReal em = ext_exp(-b);
        const double weight = std::fabs(a) + std::fabs(static_cast<double>(b));
        trapezoid_add(sum_g, magnitude_g, dcos(a) * (ep + sigma * em) / 2, weight, i, n);
        trapezoid_add(sum_d, magnitude_d, dsin(a) * (ep - sigma * em) / 2, weight, i, n);
    }
    const ExtReal g = sum_g * h * BESSEL_INV_TWO_PI;
    const ExtReal d = sum_d * h * BESSEL_INV_TWO_PI;
    const ExtReal g_error = sum_error(h, magnitude_g) * BESSEL_INV_PI;
    const ExtReal d_error = sum_error(h, magnitude_d) * BESSEL_INV_PI;
    if (neumann) return {{d, g}, {d_error, g_error}};
    return {{g, -d}, {g_error, d_error}};
}

// -(f/pi) int_0^T e^(-vt - z sinh t) dt with f = sin v pi (Jv) or
// cos v pi (Nv); 0 when the integral fails. The bounds include the
// rounding of f.
GuardedComplex tail_minus(double v, double x, double y, bool neumann)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(v, x, y, p, q)) return {{0, 0}, {0, 0}};
    const ExtReal f = neumann ? dcos(v * DOUBLE_PI) : dsin(v * DOUBLE_PI);
    const ExtReal f_error = angle_error(v * DOUBLE_PI);
    return {{-f * p.value, f * q.value},
            {std::fabs(f) * p.error + f_error * std::fabs(p.value),
             std::fabs(f) * q.error + f_error * std::fabs(q.value)}};
}

// -(1/pi) int_0^T e^(vt - z sinh t) dt; 0 when the integral fails.
GuardedComplex neumann_tail_plus(double v, double x, double y)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(-v, x, y, p, q)) return {{0, 0}, {0, 0}};
    return {{-p.value, q.value}, {p.error, q.error}};
}

}  // namespace

void bessel_half_plane(double v, double x, double y, bool neumann)
{
    const GuardedComplex P1 = theta_integral(v, x, y, neumann);
    GuardedComplex P2 = {{0, 0}, {0, 0}};
    GuardedComplex P3 = {{0, 0}, {0, 0}};
    if (!neumann) {
        // For an integer order sin v pi = 0 and the tail is left out.
        if (dfloor(v) != v) P2 = tail_minus(v, x, y, false);
    } else {
        // For a half-odd order cos v pi = 0 and the e^(-vt) tail is left out.
        const double twice = 2 * v;
        if (!(dfloor(twice) == twice && !is_even(twice))) P2 = tail_minus(v, x, y, true);
        if (!calc_error) P3 = neumann_tail_plus(v, x, y);
    }
    const ExtReal p = P1.value.re + P2.value.re + P3.value.re;
    const ExtReal q = P1.value.im + P2.value.im + P3.value.im;
    // A part whose rounding bound reaches its seventh digit fails the whole
    // calculation: "ERROR" shows in both texts, the sound part included, as
    // for every other failure of the calculator.
    guard_flushed_part({p, P1.error.re + P2.error.re + P3.error.re});
    guard_flushed_part({q, P1.error.im + P2.error.im + P3.error.im});
    write_result_texts(flush_tiny(p), flush_tiny(q));
}

void evaluate_bessel_neumann(double v, double x, double y, bool neumann)
{
    if (x == 0 && y == 0) {
        write_origin(v, neumann);
    } else if (x != 0) {
        bessel_half_plane(v, x, y, neumann);
    } else {
        bessel_imaginary_axis(v, y, neumann);
    }
}
