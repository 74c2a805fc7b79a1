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
// exponent of the integrand passes 700, or at t = 20 at most. Each sum
// carries the estimates of its rounding and discretisation (the rule of
// step 2h) and of its cut-off, and the result is shown only where they
// certify seven digits (xmath/shown_parts.h); elsewhere it shows "ERROR".
//
// Accuracy of the integrals: the angle integral of an integer order is
// periodic and its sum exact to the rounding of its samples; the tails (and
// the angle integral of other orders) have a nonzero slope at their ends, so
// their error is about h^2 (|z| + |v|) / (12 pi) absolute, up to 2e-6 of a
// unit-sized value (N0(1)). Such values, values far below the integrand's
// peak (J of order 0.5 at 1e-7; order 50 at 1 + 40i, whose samples of e^250
// cancel by oscillation; J100(1)) and Re z below about 1e-6, where the
// cut-off at t = 20 truncates the e^(vt) tail, are not certified.
//
// Accuracy against mpmath, 200 admissible points per function, seed 1
// (docs/accuracy.md): Jv(z) 200 of 200 correct; Nv(z) 200 of 200 correct;
// largest error 4.7e-7 of the larger part.
// Failure texts: "ERROR" where no route certifies seven digits; the poles at
// the origin show as "+infinity" or "-infinity".
#include "bessel_neumann.h"

#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/bessel_fallback.h"
#include "calculators/bessel_common/result_texts.h"
#include "calculators/bessel_common/route_choice.h"
#include "calculators/bessel_common/rounding_guard.h"
#include "calculators/bessel_common/sinh_tail.h"
#include "calculators/bessel_common/theta_integral.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

#include <algorithm>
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

// -(f/pi) int_0^T e^(-vt - z sinh t) dt with f = sin v pi (Jv) or
// cos v pi (Nv); unbounded when the integral fails. The errors include the
// rounding of f.
GuardedComplex tail_minus(double v, double x, double y, bool neumann)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(v, x, y, p, q)) return unbounded();
    const ExtReal f = neumann ? dcos(v * DOUBLE_PI) : dsin(v * DOUBLE_PI);
    const ExtReal f_error = angle_error(v * DOUBLE_PI);
    return {{-f * p.value, f * q.value},
            {std::fabs(f) * p.error + f_error * std::fabs(p.value),
             std::fabs(f) * q.error + f_error * std::fabs(q.value)}};
}

// -(1/pi) int_0^T e^(vt - z sinh t) dt; unbounded when the integral fails.
GuardedComplex neumann_tail_plus(double v, double x, double y)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(-v, x, y, p, q)) return unbounded();
    return {{-p.value, q.value}, {p.error, q.error}};
}

// ln of the largest magnitude of the samples of the integrals of
// bessel_half_plane: e^|y| of the angle integral, and the peaks of the tails
// it computes where they rise (e^(-vt) for v < 0, N's e^(vt) for v > 0).
ExtReal largest_sample_log(double v, double x, double y, bool neumann)
{
    const double mu = std::fabs(v);
    const double twice = 2 * v;
    const bool minus_tail = neumann ? !(dfloor(twice) == twice && !is_even(twice)) : dfloor(v) != v;
    ExtReal peak = std::fabs(y);
    if (minus_tail && v < 0) peak = std::max(peak, sinh_tail_peak_log(mu, x));
    if (neumann && v > 0) peak = std::max(peak, sinh_tail_peak_log(mu, x));
    return peak;
}

}  // namespace

GuardedComplex bessel_half_plane(double v, double x, double y, bool neumann)
{
    const GuardedComplex P1 = theta_integral(v, x, y, neumann ? ThetaKernel::SINE : ThetaKernel::COSINE);
    GuardedComplex P2 = {{0, 0}, {0, 0}};
    GuardedComplex P3 = {{0, 0}, {0, 0}};
    if (!neumann) {
        // For an integer order sin v pi = 0 and the tail is left out.
        if (dfloor(v) != v) P2 = tail_minus(v, x, y, false);
    } else {
        // For a half-odd order cos v pi = 0 and the e^(-vt) tail is left out.
        const double twice = 2 * v;
        if (!(dfloor(twice) == twice && !is_even(twice))) P2 = tail_minus(v, x, y, true);
        P3 = neumann_tail_plus(v, x, y);
    }
    // J's angle integral is (1/pi) int cos(w) = g - i d; N's is (1/pi) int sin(w) = d + i g.
    return {{P1.value.re + P2.value.re + P3.value.re, P1.value.im + P2.value.im + P3.value.im},
            {P1.error.re + P2.error.re + P3.error.re, P1.error.im + P2.error.im + P3.error.im}};
}

void evaluate_bessel_neumann(double v, double x, double y, bool neumann)
{
    if (x == 0 && y == 0) {
        write_origin(v, neumann);
        return;
    }
    if (x == 0) {
        write_bessel_value(neumann ? BesselKind::N : BesselKind::J, v, x, y, INFINITY,
                           [&] { return bessel_imaginary_axis(v, y, neumann); });
        return;
    }
    write_bessel_value(neumann ? BesselKind::N : BesselKind::J, v, x, y, largest_sample_log(v, x, y, neumann),
                       [&] { return bessel_half_plane(v, x, y, neumann); });
}
