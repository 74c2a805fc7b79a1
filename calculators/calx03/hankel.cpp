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
// digit, up to tens of units of the seventh digit at unit-sized values.
// Where a value lies far below the integrals that form it, "ERROR": the
// rounding guard (rounding_guard.h) refuses a part whose rounding estimate
// passes 1e-7 of it (oscillating tails of e^250), and a part whose leading
// Euler-Maclaurin error term, about h^2 |z| / (6 pi), passes 1e-1 of it (the
// kind that decays like e^-|Im z|, 1e-45 at 1000 + 100i). Between those, the
// decaying kind at |Im z| near 10 still shows that trapezoid error, up to
// 2e-3 relative in a sweep of random points.
#include "hankel.h"

#include <cmath>
#include <cstring>

#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_i.h"
#include "calculators/bessel_common/real_bessel_k.h"
#include "calculators/bessel_common/result_texts.h"
#include "calculators/bessel_common/rounding_guard.h"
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

// (1/pi) int_0^pi e^(i s (z sin th - mu th)) dth, with the rounding bounds
// of its parts.
GuardedComplex theta_integral(double mu, double x, double y, int s)
{
    const int n = trapezoid_intervals({mu, x, y});
    const ExtReal h = BESSEL_PI / n;
    ExtReal sum_g = 0;
    ExtReal sum_d = 0;
    ExtReal magnitude_g = 0;
    ExtReal magnitude_d = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal theta = i * h;
        const double sine = dsin(static_cast<double>(theta));
        const double a = static_cast<double>(x * static_cast<ExtReal>(sine) - mu * theta);
        const ExtReal b = y * static_cast<ExtReal>(sine);
        const ExtReal w = ext_exp(-s * b);
        const double weight = std::fabs(a) + std::fabs(static_cast<double>(b));
        trapezoid_add(sum_g, magnitude_g, dcos(a) * w, weight, i, n);
        trapezoid_add(sum_d, magnitude_d, s * dsin(a) * w, weight, i, n);
    }
    return {{sum_g * h * BESSEL_INV_TWO_PI, sum_d * h * BESSEL_INV_TWO_PI},
            {sum_error(h, magnitude_g) * BESSEL_INV_PI, sum_error(h, magnitude_d) * BESSEL_INV_PI}};
}

// -((sin mu pi + i s cos mu pi) / pi) int_0^T e^(-mu t - z sinh t) dt, with
// (1/pi) int = p - i q; 0 when the integral fails. Both parts combine p and
// q with the factors sin mu pi and cos mu pi.
GuardedComplex tail_minus(double mu, double x, double y, int s)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(mu, x, y, p, q)) return {{0, 0}, {0, 0}};
    const double Sn = sin_pi(mu);
    const double Cs = cos_pi(mu);
    const ExtReal f_error = pi_multiple_error(mu);
    const ExtComplex error = {scaled_error(p, Sn, f_error) + scaled_error(q, Cs, f_error),
                              scaled_error(q, Sn, f_error) + scaled_error(p, Cs, f_error)};
    if (s > 0) return {{-p.value * Sn - q.value * Cs, q.value * Sn - p.value * Cs}, error};
    return {{-p.value * Sn + q.value * Cs, q.value * Sn + p.value * Cs}, error};
}

// -(i s / pi) int_0^T e^(mu t - z sinh t) dt; 0 when the integral fails.
GuardedComplex tail_plus(double mu, double x, double y, int s)
{
    Guarded p = {0, 0};
    Guarded q = {0, 0};
    if (!sinh_tail_integral(-mu, x, y, p, q)) return {{0, 0}, {0, 0}};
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

// |c| for c = (re, im).
ExtReal modulus(ExtReal re, ExtReal im)
{
    return std::sqrt(re * re + im * im);
}

// The leading Euler-Maclaurin term (h^2/12)(f'(b) - f'(0)) of the three sums
// as they enter Hmu(s;z), by modulus: f'(0) = i s (z - mu), f'(pi) =
// -i s (z + mu) e^(-i s mu pi) for the angle integral, f'(0) = -(mu + z) and
// -(z - mu) for the tails (their integrands vanish at the cut-off), each
// with its own step. This is the trapezoid error of the result, about
// h^2 |z| / (6 pi), 1e-9 at |z| = 1000; it is not in the rounding bound.
ExtReal discretization_estimate(double mu, double x, double y, int s)
{
    const int n = trapezoid_intervals({mu, x, y});
    const ExtReal h_theta = BESSEL_PI / n;
    const double limit_minus = find_integration_limit(mu, x, SINH_KIND, SINH_TAIL_SEARCH_STEPS);
    const double limit_plus = find_integration_limit(-mu, x, SINH_KIND, SINH_TAIL_SEARCH_STEPS);
    const ExtReal h_minus = round_down_limit(limit_minus) / n;
    const ExtReal h_plus = round_down_limit(limit_plus) / n;
    const double Sn = sin_pi(mu);
    const double Cs = cos_pi(mu);
    // A = -(z + mu) (Cs - i s Sn) - (z - mu); E_theta = i s A h^2 / (12 pi).
    const ExtReal a_re = -(x + mu) * Cs - s * y * Sn - (x - mu);
    const ExtReal a_im = s * (x + mu) * Sn - y * Cs - y;
    const ExtReal k_theta = h_theta * h_theta / 12 * BESSEL_INV_PI;
    ExtReal re = -s * a_im * k_theta;
    ExtReal im = s * a_re * k_theta;
    // -((Sn + i s Cs) / pi) (h^2 / 12) (mu + z).
    const ExtReal k_minus = h_minus * h_minus / 12 * BESSEL_INV_PI;
    re -= (Sn * (mu + x) - s * Cs * y) * k_minus;
    im -= (Sn * y + s * Cs * (mu + x)) * k_minus;
    // -(i s / pi) (h^2 / 12) (z - mu).
    const ExtReal k_plus = h_plus * h_plus / 12 * BESSEL_INV_PI;
    re += s * y * k_plus;
    im -= s * (x - mu) * k_plus;
    return modulus(re, im);
}

}  // namespace

void hankel_half_plane(double v, double x, double y, bool second)
{
    const int s = second ? -1 : 1;
    const double mu = std::fabs(v);
    const GuardedComplex P1 = theta_integral(mu, x, y, s);
    const GuardedComplex P2 = tail_minus(mu, x, y, s);
    GuardedComplex P3 = {{0, 0}, {0, 0}};
    if (!calc_error) P3 = tail_plus(mu, x, y, s);
    ExtReal re = P1.value.re + P2.value.re + P3.value.re;
    ExtReal im = P1.value.im + P2.value.im + P3.value.im;
    ExtReal re_error = P1.error.re + P2.error.re + P3.error.re;
    ExtReal im_error = P1.error.im + P2.error.im + P3.error.im;
    if (v < 0) rotate_to_negative_order(mu, s, re, im, re_error, im_error);
    // A part whose rounding bound reaches its seventh digit fails the whole
    // calculation: "ERROR" in both texts, as for every failure. This takes in
    // the kind that decays like e^-|Im z| (Hv(1) above the axis, Hv(2) below),
    // whose sums are formed of samples up to e^|Im z| and cancel below their
    // rounding where |Im z| is large.
    guard_part({re, re_error});
    guard_part({im, im_error});
    // The same for the trapezoid error, which (unlike rounding) the reference
    // tables accept up to tens of units of the seventh digit; a part it
    // outweighs by DISCRETIZATION_RESOLUTION is that error, not the function
    // (the e^-|Im z| kind at |Im z| of 20 and more).
    if (!calc_error) {
        const ExtReal e = discretization_estimate(mu, x, y, s);
        guard_discretization({re, e});
        guard_discretization({im, e});
    }
    write_result_texts(re, im);
}

void hankel_imaginary_axis(double v, double y, bool second)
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
    guard_part({re, re_error});
    guard_part({im, im_error});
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
