// Complex gamma G(z) and upper incomplete gamma G(p,z).
//
// G(z) = e^R (cos I + i sin I) with R + iI = ln G(z) from the shifted
// Stirling series; the parts go to the formatter as decimal logarithms, so
// 999! = G(1000) shows as 4.023873E+2564.
//
// G(p,z) for p < |z + 1|: G(z) - g(p,z), with the lower function
//   g(p,z) = p^z e^(-p) sum_n p^n / (z (z+1) ... (z+n)),
// the subtraction done on the logarithmic scale: a part whose magnitude is
// below e^-23 of the other is dropped. For p >= |z + 1|: the continued
// fraction e^(-p) p^z / (p + 1 - z - 1(1 - z) / (p + 3 - z - ...)) summed as
// the differences of successive convergents. Both stop when their tail is
// below 1e-15 of the sum and give "ERROR" after 10000 terms. For |z| < 0.1,
// where G(z) and g(p,z) both come close to 1/z, the series side is taken
// from upper_gamma_small_order instead, which removes the 1/z analytically.
//
// Each result is certified before it is shown: the error bounds of the sum,
// of ln p^z and of ln G(z) are carried into each part (an error of an angle
// moves each part by the other one), and the parts are shown by the rule of
// xmath/shown_parts.h (as computed within 5e-8 of themselves, or as 0 below
// 1e-10 of the other part); else both parts read "ERROR".
#include "gamma.h"
#include "upper_gamma_small_order.h"

#include <cmath>
#include <cstring>

#include "calculators/gamma_common/incomplete_gamma.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/kernel.h"
#include "xmath/lngamma.h"
#include "xmath/shown_parts.h"

namespace {

constexpr ExtReal CUT_OFF = 23;
constexpr ExtReal LOG_RELATIVE_ERROR = 1e-16L;
constexpr ExtReal DOUBLE_ROUNDING = 1.2e-16L;

// One part of G(z) - g(p,z): c = cos I or sin I of G(z) = e^R (c + ...), and
// a the matching part of g(p,z) = e^(V - p) (a + ...); 0 where the part to
// show, `shown`, is 0.
void write_difference_part(char* out, ExtReal shown, ExtReal R, double c, ExtReal V_minus_p,
                           ExtReal a)
{
    if (shown == 0) {
        std::strcpy(out, zero_text());
        return;
    }
    if (c == 0) {
        write_scaled_part(out, V_minus_p, -a);
        return;
    }
    if (a == 0) {
        write_scaled_part(out, R, c);
        return;
    }
    const ExtReal E = ext_log(std::fabs(c));
    const ExtReal F = ext_log(std::fabs(static_cast<double>(a))) + (V_minus_p - R);
    const ExtReal d = E - F;  // ln(|Re G(z)| / |Re g(p,z)|)
    if (d > CUT_OFF) {
        write_scaled_part(out, R, c);
    } else if (d >= -CUT_OFF) {
        write_scaled_part(out, R, c - a * ext_exp(V_minus_p - R));
    } else {
        write_scaled_part(out, V_minus_p, -a);
    }
}

// e^exponent b, from the logarithm of its magnitude.
void write_exp_times(char* out, ExtReal exponent, ExtReal b)
{
    if (b > 0) {
        write_log_part(out, exponent + ext_log(b), false);
    } else if (b < 0) {
        write_log_part(out, exponent + ext_log(-b), true);
    } else {
        std::strcpy(out, zero_text());
    }
}

// p^z e^-p = e^exponent (cos angle + i sin angle).
struct PowerFactor {
    ExtReal exponent;  // x ln p - p
    double angle;      // y ln p
};

// The part errors of e^(-exponent) times a term e^(ln_modulus) (cos theta +
// i sin theta) = v shown on the scale e^exponent: `relative` and `angle` are
// the errors of ln_modulus and theta, `absolute` the error of the rotated sum
// relative to |v|. e^(ln_modulus - exponent) is formed by ext_exp, whose
// range reduction by the double ln 2 adds 5e-17 of its argument; cos and sin
// add a rounding each.
PartErrors term_errors(ExtComplex v, ExtReal relative, ExtReal angle, ExtReal absolute,
                       ExtReal scale_argument)
{
    const ExtReal modulus = cx_modulus(v);
    return part_errors(v, relative + 5e-17L * std::fabs(scale_argument), angle,
                       modulus * (absolute + 2 * DOUBLE_ROUNDING));
}

// The errors of ln p^z = x ln p + i y ln p: ln p from ext_log is within
// 1e-16 of itself, and the angle is rounded to a double.
ExtReal power_modulus_error(ExtReal x, ExtReal L)
{
    return LOG_RELATIVE_ERROR * std::fabs(x * L);
}

ExtReal power_angle_error(ExtReal y, ExtReal L)
{
    return LOG_RELATIVE_ERROR * std::fabs(y * L) + DOUBLE_ROUNDING * std::fabs(y * L);
}

// e^a for a common scale on which e^a may be too small to matter: 0 below
// the extended range.
ExtReal scale_factor(ExtReal a)
{
    return a < -11000 ? 0 : ext_exp(a);
}

// G(p,z) = G(z) - g(p,z) with the lower series, written when each part of
// the difference is certified; false (nothing written) when cancellation or
// the series leaves a part uncertain.
bool write_series_difference(ExtComplex w, ExtComplex s, const PowerFactor& f, ExtReal L)
{
    IncompleteGammaSum S;
    if (!lower_gamma_series(w, s, S)) return false;
    const ExtComplex g = cx_rotate(S.value, f.angle);
    ExtComplex lngamma = {0, 0};
    if (!complex_lngamma(static_cast<double>(s.re), static_cast<double>(s.im), lngamma)) {
        return false;
    }
    const double I = static_cast<double>(lngamma.im);
    const double c = dcos(I);
    const double d = dsin(I);

    // Both terms on the scale of the larger one.
    const ExtReal M = lngamma.re > f.exponent ? lngamma.re : f.exponent;
    const ExtReal gamma_scale = scale_factor(lngamma.re - M);
    const ExtReal g_scale = scale_factor(f.exponent - M);
    const ExtComplex G = {gamma_scale * c, gamma_scale * d};
    const ExtComplex h = {g_scale * g.re, g_scale * g.im};
    // ln G(z) as the kernel bounds it, with the rounding of I to a double.
    const ExtReal angle_error =
        complex_lngamma_angle_error(lngamma, static_cast<double>(s.re),
                                    static_cast<double>(s.im)) +
        DOUBLE_ROUNDING * std::fabs(I);
    const PartErrors G_errors = term_errors(G, complex_lngamma_modulus_error(lngamma),
                                            angle_error, 0, lngamma.re - M);
    const PartErrors h_errors = term_errors(
        h, power_modulus_error(s.re, L), power_angle_error(s.im, L),
        S.error / cx_modulus(S.value), f.exponent - M);
    const auto shown = shown_parts({G.re - h.re, G.im - h.im}, sum_of(G_errors, h_errors));
    if (!shown) return false;
    write_difference_part(result_re, shown->re, lngamma.re, c, f.exponent, g.re);
    write_difference_part(result_im, shown->im, lngamma.re, d, f.exponent, g.im);
    return true;
}

// G(x + iy) from ln G(z), written as the two result texts; a failed
// log-gamma writes "ERROR" and sets calc_error.
void write_gamma(double x, double y)
{
    ExtComplex lngamma = {0, 0};
    if (!complex_lngamma(x, y, lngamma)) {
        write_failure("ERROR");
        return;
    }
    const double angle = static_cast<double>(lngamma.im);
    write_scaled_part(result_re, lngamma.re, dcos(angle));
    write_scaled_part(result_im, lngamma.re, dsin(angle));
}

}  // namespace

void evaluate_gamma(double p, double x, double y, bool incomplete)
{
    if (!incomplete || p == 0) {
        write_gamma(x, y);
    } else {
        evaluate_incomplete_gamma(p, x, y);
    }
}

void evaluate_incomplete_gamma(double p_in, double x_in, double y_in)
{
    const ExtReal p = p_in;
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    const ExtReal K = ext_sqrt((x + 1) * (x + 1) + y * y);
    if (p < K && x * x + y * y < SMALL_ORDER * SMALL_ORDER) {
        const ExtComplex G = upper_gamma_small_order(p, x, y);
        write_scaled_part(result_re, 0, G.re);
        write_scaled_part(result_im, 0, G.im);
        return;
    }
    const ExtReal L = ext_log(p);
    const PowerFactor f = {x * L - p, static_cast<double>(y * L)};

    // G(p,z) is G(s,w) of order s = z at the limit w = p.
    const ExtComplex w = {p, 0};
    const ExtComplex s = {x, y};
    if (p < K) {
        if (!write_series_difference(w, s, f, L)) write_failure("ERROR");
        return;
    }
    IncompleteGammaSum S;
    if (!upper_gamma_continued_fraction(w, s, S)) {
        write_failure("ERROR");
        return;
    }
    const ExtComplex G = cx_rotate(S.value, f.angle);
    const PartErrors errors = term_errors(G, power_modulus_error(x, L), power_angle_error(y, L),
                                          S.error / cx_modulus(S.value), 0);
    const auto shown = shown_parts(G, errors);
    if (!shown) {
        write_failure("ERROR");
        return;
    }
    write_exp_times(result_re, f.exponent, shown->re);
    write_exp_times(result_im, f.exponent, shown->im);
}
