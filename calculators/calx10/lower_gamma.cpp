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
// expansions stop on
// terms within 1e-10 and give "NOT CONVERGED" after 10000 terms. Against
// mpmath (tests/reference/lower_gamma_values.inc) the series agrees to the
// last shown digit; the continued-fraction results carry the error of the
// Stirling value of ln G(p) (up to about 3e-7 for p <= 2).
#include "lower_gamma.h"

#include <cstring>

#include "calculators/gamma_common/incomplete_gamma.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"

namespace {

constexpr ExtReal SCALE_BOUND = 4500;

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
    const ExtReal c = ext_log(r2) * (p * 0.5L) - x;
    const double angle = static_cast<double>(p * ext_arg(y_in, x_in) - y);

    // g(z,p) is g(s,w) of order s = p at the limit w = z.
    const ExtComplex w = {x, y};
    const ExtComplex s = {p, 0};
    ExtComplex S;
    if (ext_sqrt(r2) < p + 1) {
        if (!lower_gamma_series(w, s, S)) {
            calc_error = 1;
            write_failure("NOT CONVERGED");
            return;
        }
        const ExtComplex g = cx_rotate(S, angle);
        write_scaled_part(result_re, c, g.re);
        write_scaled_part(result_im, c, g.im);
        return;
    }

    if (!upper_gamma_continued_fraction(w, s, S)) {
        calc_error = 1;
        write_failure("NOT CONVERGED");
        return;
    }
    // g = G(p) - e^c e^(i angle) S on the common scale e^d.
    const ExtReal a = real_lngamma_stirling(p_in);
    const ExtReal m = a >= c ? a : c;
    const ExtReal d = m > SCALE_BOUND ? m - SCALE_BOUND : 0;
    const ExtComplex G = cx_rotate(S, angle);
    const bool upper_shown = c - d >= -SCALE_BOUND;
    const bool gamma_shown = a - d >= -SCALE_BOUND;
    ExtReal re = 0;
    ExtReal im = 0;
    if (upper_shown) {
        const ExtReal scale = ext_exp(c - d);
        re = -scale * G.re;
        im = -scale * G.im;
    }
    if (gamma_shown) re = ext_exp(a - d) + re;
    write_scaled_part(result_re, d, re);
    // Where G(p,z) lies below e^-4500 of the scale it no longer counts in the
    // real part, but it is still the whole imaginary part, -Im G(p,z), which
    // is written from its own logarithm instead of being dropped to zero.
    if (upper_shown) {
        write_scaled_part(result_im, d, im);
    } else {
        write_scaled_part(result_im, c, -G.im);
    }
}
