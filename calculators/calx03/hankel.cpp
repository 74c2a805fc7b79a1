// Hankel functions Hv(1;z) and Hv(2;z), real v, Re z >= 0. With s = +1 for
// the first kind and s = -1 for the second, mu = |v|:
//
//   H_mu(s;z) = (1/pi) int_0^pi e^(i s (z sin th - mu th)) dth
//               - ((sin mu pi + i s cos mu pi) / pi) int_0^inf e^(-mu t - z sinh t) dt
//               - (i s / pi) int_0^inf e^(mu t - z sinh t) dt,
//   H_-mu(1;z) = e^(i mu pi) H_mu(1;z),  H_-mu(2;z) = e^(-i mu pi) H_mu(2;z).
//
// Each integral is one trapezoid sum on 2000 to 400000 intervals (2000 per
// unit of the largest of mu, |x|, |y|), the infinite ranges cut where the
// exponent passes 700 (at t = 20 at most). On the imaginary axis
// H = J +- i N with J_mu(ia) and N_mu(ia) from I and K of the argument
// a = |y|, conjugated for y < 0. sin and cos of multiples of pi/2 are exact
// (sin_pi, cos_pi), so H_-n = (-1)^n H_n holds exactly for integer orders,
// and on the axis the I terms of J and N, which cancel in one kind, are
// summed before the K terms. No part is flushed to 0.
//
// Accuracy against mpmath (tests/reference/calx03_values.inc): as calx02's
// Jv and Nv, of which these are the sums: seven digits where the tails'
// error (about h^2 (|z| + mu) / (12 pi) absolute) stays below the last
// digit, up to tens of units of the seventh digit at unit-sized values, and
// no digits where a value lies far below the integrals that form it (a
// small Jv part beside a large Nv part, or oscillating tails of e^250).
#include "hankel.h"

#include <cmath>
#include <cstring>

#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_i.h"
#include "calculators/bessel_common/real_bessel_k.h"
#include "calculators/bessel_common/result_texts.h"
#include "calculators/bessel_common/sinh_tail.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

bool is_even(double integer)
{
    return dfloor(integer * 0.5) * 2 == integer;
}

// The limits along the positive real axis: the real part is J's, the
// imaginary part +-N's; Hv(2;0) is the conjugate of Hv(1;0).
void write_origin(double v, bool second)
{
    const double mu = std::fabs(v);
    const double n = dfloor(mu);
    const bool integer = n == mu;
    const bool half_odd = dfloor(2 * mu) == 2 * mu && !integer;
    // The sign of the imaginary infinity of Hv(1;0); Hv(2;0) has the other.
    bool negative_im = true;
    if (v == 0) {
        format_scientific(result_re, 0, false);
    } else if (v > 0 || integer) {
        std::strcpy(result_re, zero_text());
        if (v < 0) negative_im = is_even(n);
    } else {
        std::strcpy(result_re, infinity_text(!is_even(n)));
        negative_im = is_even(dfloor(mu + 0.5));
    }
    if (half_odd && v < 0) {
        std::strcpy(result_im, zero_text());
    } else {
        std::strcpy(result_im, infinity_text(negative_im != second));
    }
}

// (1/pi) int_0^pi e^(i s (z sin th - mu th)) dth.
ExtComplex theta_integral(double mu, double x, double y, int s)
{
    const int n = trapezoid_intervals({mu, x, y});
    const ExtReal h = BESSEL_PI / n;
    ExtReal sum_g = 0;
    ExtReal sum_d = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal theta = i * h;
        const double sine = dsin(static_cast<double>(theta));
        const double a = static_cast<double>(x * static_cast<ExtReal>(sine) - mu * theta);
        const ExtReal b = y * static_cast<ExtReal>(sine);
        const ExtReal w = ext_exp(-s * b);
        trapezoid_add(sum_g, dcos(a) * w, i, n);
        trapezoid_add(sum_d, s * dsin(a) * w, i, n);
    }
    return {sum_g * h * BESSEL_INV_TWO_PI, sum_d * h * BESSEL_INV_TWO_PI};
}

// -((sin mu pi + i s cos mu pi) / pi) int_0^T e^(-mu t - z sinh t) dt, with
// (1/pi) int = p - i q; 0 when the integral fails.
ExtComplex tail_minus(double mu, double x, double y, int s)
{
    ExtReal p = 0;
    ExtReal q = 0;
    if (!sinh_tail_integral(mu, x, y, p, q)) return {0, 0};
    const double Sn = sin_pi(mu);
    const double Cs = cos_pi(mu);
    if (s > 0) return {-p * Sn - q * Cs, q * Sn - p * Cs};
    return {-p * Sn + q * Cs, q * Sn + p * Cs};
}

// -(i s / pi) int_0^T e^(mu t - z sinh t) dt; 0 when the integral fails.
ExtComplex tail_plus(double mu, double x, double y, int s)
{
    ExtReal p = 0;
    ExtReal q = 0;
    if (!sinh_tail_integral(-mu, x, y, p, q)) return {0, 0};
    if (s > 0) return {-q, -p};
    return {q, p};
}

// H_-mu(1) = e^(i mu pi) H_mu(1), H_-mu(2) = e^(-i mu pi) H_mu(2).
void rotate_to_negative_order(double mu, int s, ExtReal& re, ExtReal& im)
{
    const double Cs = cos_pi(mu);
    const double Sn = sin_pi(mu);
    const ExtReal r = re;
    const ExtReal i = im;
    if (s > 0) {
        re = r * Cs - i * Sn;
        im = i * Cs + r * Sn;
    } else {
        re = r * Cs + i * Sn;
        im = i * Cs - r * Sn;
    }
}

}  // namespace

void hankel_half_plane(double v, double x, double y, bool second)
{
    const int s = second ? -1 : 1;
    const double mu = std::fabs(v);
    const ExtComplex P1 = theta_integral(mu, x, y, s);
    const ExtComplex P2 = tail_minus(mu, x, y, s);
    ExtComplex P3 = {0, 0};
    if (!calc_error) P3 = tail_plus(mu, x, y, s);
    ExtReal re = P1.re + P2.re + P3.re;
    ExtReal im = P1.im + P2.im + P3.im;
    if (v < 0) rotate_to_negative_order(mu, s, re, im);
    write_result_texts(re, im);
}

void hankel_imaginary_axis(double v, double y, bool second)
{
    const int s = second ? -1 : 1;
    const double mu = std::fabs(v);
    const double a = std::fabs(y);
    const double sin_l = sin_pi(mu / 2);
    const double cos_l = cos_pi(mu / 2);
    const ExtReal I = real_bessel_i(mu, a);
    const ExtReal K = real_bessel_k(mu, a);
    // J_mu(ia) = e^(i mu pi/2) I and N_mu(ia) = e^(i(mu+1) pi/2) I - (2/pi)
    // e^(-i mu pi/2) K; the I terms of J and of +-iN cancel in one of the
    // two kinds (H(1) at ia is -(2i/pi) e^(-i mu pi/2) K alone), so they are
    // summed first, where the cancellation is exact, and the K terms after.
    const ExtReal J_re = I * cos_l;
    ExtReal J_im = I * sin_l;
    const ExtReal NI_re = -I * sin_l;
    ExtReal NI_im = I * cos_l;
    const ExtReal NK_re = -2 * K * cos_l * BESSEL_INV_PI;
    ExtReal NK_im = 2 * K * sin_l * BESSEL_INV_PI;
    if (y < 0) {
        J_im = -J_im;
        NI_im = -NI_im;
        NK_im = -NK_im;
    }
    ExtReal re = s > 0 ? (J_re - NI_im) - NK_im : (J_re + NI_im) + NK_im;
    ExtReal im = s > 0 ? (J_im + NI_re) + NK_re : (J_im - NI_re) - NK_re;
    if (v < 0) rotate_to_negative_order(mu, s, re, im);
    write_result_texts(re, im);
}

void evaluate_hankel(double v, double x, double y, bool second)
{
    if (x == 0 && y == 0) {
        write_origin(v, second);
    } else if (x != 0) {
        hankel_half_plane(v, x, y, second);
    } else {
        hankel_imaginary_axis(v, y, second);
    }
}
