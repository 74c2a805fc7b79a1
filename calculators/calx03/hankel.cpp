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
// Each sum carries the estimates of its rounding and discretisation (the
// rule of step 2h) and of its cut-off, and the result is shown only where
// they certify seven digits (xmath/shown_parts.h): the tails' error, about
// h^2 (|z| + mu) / (12 pi) absolute, leaves small values uncertified, and
// so does the kind that decays like e^-|Im z| (Hv(1) above the axis, Hv(2)
// below), whose sums of samples up to e^|Im z| cancel below their rounding.
// Elsewhere it shows "ERROR".
//
// Accuracy against mpmath, 200 admissible points per function, seed 1
// (docs/accuracy.md): Hv(1;z) 200 of 200 correct; Hv(2;z) 200 of 200 correct;
// largest error 4.1e-7 of the larger part.
// Failure texts: "ERROR" where no route certifies seven digits; the poles at
// the origin show as "+infinity" or "-infinity".
#include "hankel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_i.h"
#include "calculators/bessel_common/real_bessel_k.h"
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

// -((sin mu pi + i s cos mu pi) / pi) int_0^T e^(-mu t - z sinh t) dt, with
// (1/pi) int = p - i q. Both parts combine p and
// q with the factors sin mu pi and cos mu pi; unbounded when the integral
// fails.
GuardedComplex tail_minus(double mu, double x, double y, int s)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(mu, x, y, p, q)) return unbounded();
    const double Sn = sin_pi(mu);
    const double Cs = cos_pi(mu);
    const ExtReal f_error = pi_multiple_error(mu);
    const ExtComplex error = {scaled_error(p, Sn, f_error) + scaled_error(q, Cs, f_error),
                              scaled_error(q, Sn, f_error) + scaled_error(p, Cs, f_error)};
    if (s > 0) return {{-p.value * Sn - q.value * Cs, q.value * Sn - p.value * Cs}, error};
    return {{-p.value * Sn + q.value * Cs, q.value * Sn + p.value * Cs}, error};
}

// -(i s / pi) int_0^T e^(mu t - z sinh t) dt; unbounded when the integral
// fails.
GuardedComplex tail_plus(double mu, double x, double y, int s)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(-mu, x, y, p, q)) return unbounded();
    if (s > 0) return {{-q.value, -p.value}, {q.error, p.error}};
    return {{q.value, p.value}, {q.error, p.error}};
}

// H_-mu(1) = e^(i mu pi) H_mu(1), H_-mu(2) = e^(-i mu pi) H_mu(2); the
// bounds of the parts (re_error, im_error) follow.
void rotate_to_negative_order(double mu, int s, ExtReal& re, ExtReal& im, ExtReal& re_error,
                              ExtReal& im_error)
{
    const ExtReal f_error = pi_multiple_error(mu);
    const Guarded r_old = {re, re_error};
    const Guarded i_old = {im, im_error};
    re_error = scaled_error(r_old, cos_pi(mu), f_error) + scaled_error(i_old, sin_pi(mu), f_error);
    im_error = scaled_error(i_old, cos_pi(mu), f_error) + scaled_error(r_old, sin_pi(mu), f_error);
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

GuardedComplex hankel_half_plane(double v, double x, double y, bool second)
{
    const int s = second ? -1 : 1;
    const double mu = std::fabs(v);
    const GuardedComplex P1 = theta_integral(mu, x, y, second ? ThetaKernel::EXP_MINUS : ThetaKernel::EXP_PLUS);
    const GuardedComplex P2 = tail_minus(mu, x, y, s);
    const GuardedComplex P3 = tail_plus(mu, x, y, s);
    ExtReal re = P1.value.re + P2.value.re + P3.value.re;
    ExtReal im = P1.value.im + P2.value.im + P3.value.im;
    ExtReal re_error = P1.error.re + P2.error.re + P3.error.re;
    ExtReal im_error = P1.error.im + P2.error.im + P3.error.im;
    if (v < 0) rotate_to_negative_order(mu, s, re, im, re_error, im_error);
    return {{re, im}, {re_error, im_error}};
}

GuardedComplex hankel_imaginary_axis(double v, double y, bool second)
{
    const int s = second ? -1 : 1;
    const double mu = std::fabs(v);
    const double a = std::fabs(y);
    const double sin_l = sin_pi(mu / 2);
    const double cos_l = cos_pi(mu / 2);
    const Guarded Ig = real_bessel_i(mu, a);
    const Guarded Kg = real_bessel_k(mu, a);
    const ExtReal I = Ig.value;
    const ExtReal K = Kg.value;
    const ExtReal e_l = pi_multiple_error(mu / 2);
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
    const ExtReal I_re = s > 0 ? J_re - NI_im : J_re + NI_im;
    const ExtReal I_im = s > 0 ? J_im + NI_re : J_im - NI_re;
    ExtReal re = s > 0 ? I_re - NK_im : I_re + NK_im;
    ExtReal im = s > 0 ? I_im + NK_re : I_im - NK_re;
    // Each I term is 0 or I times twice cos or sin of mu pi/2; each K term is
    // K times (2/pi) cos or sin of mu pi/2.
    auto i_term_error = [&](ExtReal term) {
        return term == 0 ? 0 : Ig.error * std::fabs(term / I) + 2 * e_l * std::fabs(I);
    };
    ExtReal re_error = i_term_error(I_re) + scaled_error(Kg, 2 * sin_l, 2 * e_l) * BESSEL_INV_PI;
    ExtReal im_error = i_term_error(I_im) + scaled_error(Kg, 2 * cos_l, 2 * e_l) * BESSEL_INV_PI;
    if (v < 0) rotate_to_negative_order(mu, s, re, im, re_error, im_error);
    return {{re, im}, {re_error, im_error}};
}

void evaluate_hankel(double v, double x, double y, bool second)
{
    if (x == 0 && y == 0) {
        write_origin(v, second);
        return;
    }
    const BesselKind kind = second ? BesselKind::H2 : BesselKind::H1;
    if (x == 0) {
        write_bessel_value(kind, v, x, y, INFINITY, [&] { return hankel_imaginary_axis(v, y, second); });
        return;
    }
    // The largest samples: e^(-s y sin th) of the angle integral, 1 of the
    // e^(-mu t) tail, and the peak of the e^(mu t) tail.
    const ExtReal peak = std::max({static_cast<ExtReal>(second ? y : -y), ExtReal(0), sinh_tail_peak_log(std::fabs(v), x)});
    write_bessel_value(kind, v, x, y, peak, [&] { return hankel_half_plane(v, x, y, second); });
}
