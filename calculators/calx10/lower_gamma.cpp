// Lower incomplete gamma function g(z,p) = integral from 0 to z of
// exp(-t) t^(p-1) dt for a real order 0 < p <= 1000 and a complex limit z.
//
// Inside the circle |z| < p + 1 the power series
//   g(z,p) = z^p e^(-z) sum_n z^n / (p (p+1) ... (p+n));
// outside it g = G(p) - G(p,z) with the continued fraction
//   G(p,z) = e^(-z) z^p / (z + 1 - p - 1(1 - p) / (z + 3 - p - 2(2 - p) / ...))
// summed as the differences of successive convergents, and ln G(p) from the
// double-precision Stirling formula. The difference is formed on a common
// scale e^d that keeps every exponential below e^4500, so that
// g(10000, 1000) = G(1000) shows as 4.023873E+2564; an imaginary part
// -Im G(p,z) below that scale is written from its own logarithm. Both
// expansions stop when their tail is below 1e-15 of the sum and give
// "NOT CONVERGED" after 10000 terms.
//
// Each result is certified before it is shown, from the error bounds of the
// sum, of ln(z^p e^-z) and of ln G(p) carried into each part, and its parts
// are shown by the rule of xmath/shown_parts.h (as computed within 5e-8 of
// themselves, or as 0 below 1e-10 of the other part). Where the Stirling value of
// ln G(p) (within 3e-7 up to p = 2, 1/(1188 p^9) beyond) leaves the real part
// uncertain, ln G(p) is summed exactly as sum ln(p - k) + ln G(1 + f)
// instead; a result still uncertain reads "NOT CONVERGED".
#include "lower_gamma.h"

#include <cmath>
#include <cstring>

#include "calculators/gamma_common/incomplete_gamma.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/kernel.h"
#include "xmath/shown_parts.h"
#include "xmath/real_gamma.h"

namespace {

constexpr ExtReal SCALE_BOUND = 4500;
constexpr ExtReal DOUBLE_ROUNDING = 1.2e-16L;

// The errors of ln(z^p e^-z) = c + i angle: ln |z|^2 from ext_log is within
// 1e-16 of itself, arg z from ext_arg is a double, and the angle is rounded
// to a double before its cos and sin.
ExtReal power_modulus_error(ExtReal c_log, ExtReal p)
{
    return 1e-16L * std::fabs(c_log) * p * 0.5L;
}

ExtReal power_angle_error(ExtReal p, double arg, double angle)
{
    return DOUBLE_ROUNDING * (p * std::fabs(arg) + std::fabs(angle));
}

// The part errors of v = e^(modulus error) e^(i angle error) plus an error
// `absolute` of |v|, with the rounding of cos and sin.
PartErrors rotated_errors(ExtComplex v, ExtReal modulus_error, ExtReal angle_error,
                          ExtReal absolute)
{
    return part_errors(v, modulus_error, angle_error,
                       cx_modulus(v) * (absolute + 2 * DOUBLE_ROUNDING));
}

// Bound on the error of real_lngamma_stirling(p): its polynomial up to 2,
// the first omitted Stirling term 1/(1188 p^9) beyond, and the rounding of
// the double result.
ExtReal stirling_error(ExtReal p)
{
    const ExtReal p2 = p * p;
    const ExtReal truncation = p <= 2 ? 3e-7L : 1 / (1188 * p2 * p2 * p2 * p2 * p);
    return truncation + 1e-15L * (1 + p * std::fabs(ext_log(p)));
}

// Bound on the error of real_lngamma(p): 4e-15 + 1e-16 |ln G(p)|, twice.
ExtReal exact_lngamma_error(ExtReal lngamma)
{
    return 8e-15L + 2e-16L * std::fabs(lngamma);
}

void write_not_converged()
{
    write_failure("NOT CONVERGED");
}

// g = G(p) - e^c e^(i angle) S on the common scale e^d, with a = ln G(p)
// known within a_error; false (nothing written) where a part is uncertain.
bool write_difference(ExtReal a, ExtReal a_error, ExtReal c, const ExtComplex& G,
                      const PartErrors& G_errors)
{
    const ExtReal m = a >= c ? a : c;
    const ExtReal d = m > SCALE_BOUND ? m - SCALE_BOUND : 0;
    const bool upper_shown = c - d >= -SCALE_BOUND;
    const bool gamma_shown = a - d >= -SCALE_BOUND;
    ExtReal re = 0;
    ExtReal im = 0;
    ExtReal upper_scale = 0;
    ExtReal gamma_value = 0;
    if (upper_shown) {
        upper_scale = ext_exp(c - d);
        re = -upper_scale * G.re;
        im = -upper_scale * G.im;
    }
    if (gamma_shown) {
        gamma_value = ext_exp(a - d);
        re = gamma_value + re;
    }
    // The scale factors come from ext_exp, whose range reduction by the
    // double ln 2 adds 5e-17 of its argument; G(p) is real and moves only
    // the real part.
    const ExtReal gamma_error = gamma_value * (a_error + 5e-17L * std::fabs(a - d));
    const ExtReal upper_extra = 5e-17L * std::fabs(c - d);
    const PartErrors errors = {
        upper_scale * (G_errors.re + std::fabs(G.re) * upper_extra) + gamma_error,
        upper_scale * (G_errors.im + std::fabs(G.im) * upper_extra)};
    // Where G(p,z) lies below e^-4500 of the scale it no longer counts in the
    // real part, but it is still the whole imaginary part, -Im G(p,z), which
    // is written from its own logarithm where its bound certifies its digits
    // (else as 0, which it is beside the real part).
    if (!upper_shown) {
        if (!(gamma_error <= OWN_DIGITS_SHARE * std::fabs(re))) return false;
        const bool own_digits = G_errors.im <= OWN_DIGITS_SHARE * std::fabs(G.im);
        write_scaled_part(result_re, d, re);
        write_scaled_part(result_im, c, own_digits ? -G.im : 0);
        return true;
    }
    const auto shown = shown_parts({re, im}, errors);
    if (!shown) return false;
    write_scaled_part(result_re, d, shown->re);
    write_scaled_part(result_im, d, shown->im);
    return true;
}

}  // namespace

void evaluate_lower_gamma(double p, double x, double y)
{
    if (x == 0 && y == 0) {
        std::strcpy(result_re, zero_text());
        std::strcpy(result_im, zero_text());
        return;
    }
    lower_gamma_compute(p, x, y);
}

void lower_gamma_compute(double p_in, double x_in, double y_in)
{
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    const ExtReal p = p_in;
    const ExtReal r2 = x * x + y * y;
    // ln|z^p e^-z| and the angle of z^p e^-z.
    const ExtReal c_log = ext_log(r2);
    const ExtReal c = c_log * (p * 0.5L) - x;
    const double arg = ext_arg(y_in, x_in);
    const double angle = static_cast<double>(p * arg - y);
    const ExtReal modulus_error = power_modulus_error(c_log, p);
    const ExtReal angle_error = power_angle_error(p, arg, angle);

    // g(z,p) is g(s,w) of order s = p at the limit w = z.
    const ExtComplex w = {x, y};
    const ExtComplex s = {p, 0};
    IncompleteGammaSum S;
    if (ext_sqrt(r2) < p + 1) {
        if (!lower_gamma_series(w, s, S)) {
            write_not_converged();
            return;
        }
        const ExtComplex g = cx_rotate(S.value, angle);
        const PartErrors errors =
            rotated_errors(g, modulus_error, angle_error, S.error / cx_modulus(S.value));
        const auto shown = shown_parts(g, errors);
        if (!shown) {
            write_not_converged();
            return;
        }
        write_scaled_part(result_re, c, shown->re);
        write_scaled_part(result_im, c, shown->im);
        return;
    }

    if (!upper_gamma_continued_fraction(w, s, S)) {
        write_not_converged();
        return;
    }
    const ExtComplex G = cx_rotate(S.value, angle);
    const PartErrors G_errors =
        rotated_errors(G, modulus_error, angle_error, S.error / cx_modulus(S.value));
    if (write_difference(real_lngamma_stirling(p_in), stirling_error(p), c, G, G_errors)) return;
    const ExtReal a = real_lngamma(p_in);
    if (write_difference(a, exact_lngamma_error(a), c, G, G_errors)) return;
    write_not_converged();
}
