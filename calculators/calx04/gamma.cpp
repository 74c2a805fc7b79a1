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
// the differences of successive convergents. Both stop on terms within
// 1e-10 and give "ERROR" after 10000 terms. For |z| < 0.1, where G(z) and
// g(p,z) both come close to 1/z, the series side is taken from
// upper_gamma_small_order instead, which removes the 1/z analytically.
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

namespace {

constexpr ExtReal CUT_OFF = 23;

// One part of G(z) - g(p,z): c = cos I or sin I of G(z) = e^R (c + ...), and
// a the matching part of g(p,z) = e^(V - p) (a + ...).
void write_difference_part(char* out, ExtReal R, double c, ExtReal V_minus_p, ExtReal a)
{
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

void write_exp_times(char* out, ExtReal V, ExtReal p, ExtReal b)
{
    if (b > 0) {
        write_log_part(out, V + ext_log(b) - p, false);
    } else if (b < 0) {
        write_log_part(out, V + ext_log(-b) - p, true);
    } else {
        std::strcpy(out, zero_text());
    }
}

// G(x + iy) from ln G(z), written as the two result texts; a failed
// log-gamma writes "ERROR" and sets calc_error.
void write_gamma(double x, double y)
{
    ExtComplex lngamma = {0, 0};
    if (!complex_lngamma(x, y, lngamma)) {
        calc_error = 1;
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
    const ExtReal V = x * L;
    const double W = static_cast<double>(y * L);
    const double cw = dcos(W);
    const double sw = dsin(W);

    // G(p,z) is G(s,w) of order s = z at the limit w = p.
    const ExtComplex w = {p, 0};
    const ExtComplex s = {x, y};
    ExtComplex S;
    if (p >= K) {
        if (!upper_gamma_continued_fraction(w, s, S)) {
            write_failure("ERROR");
            return;
        }
        write_exp_times(result_re, V, p, S.re * cw - S.im * sw);
        write_exp_times(result_im, V, p, S.im * cw + S.re * sw);
        return;
    }

    if (!lower_gamma_series(w, s, S)) {
        write_failure("ERROR");
        return;
    }
    const ExtReal A = S.re * cw - S.im * sw;
    const ExtReal B = S.im * cw + S.re * sw;
    ExtComplex lngamma = {0, 0};
    if (!complex_lngamma(x_in, y_in, lngamma)) {
        calc_error = 1;
        write_failure("ERROR");
        return;
    }
    const double I = static_cast<double>(lngamma.im);
    write_difference_part(result_re, lngamma.re, dcos(I), V - p, A);
    write_difference_part(result_im, lngamma.re, dsin(I), V - p, B);
}
