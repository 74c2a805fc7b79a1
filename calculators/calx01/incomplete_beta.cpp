// Incomplete beta function B(x,p,q) = integral from 0 to x of
// t^(p-1) (1 - t)^(q-1) dt for 0 < x < 1 and complex p, q.
//
// Sums the hypergeometric series
//   B(y; a, b) = y^a sum_n (1 - b)_n y^n / (n! (a + n))
// at (y, a, b) = (x, p, q) up to the turning point (|p| + 1)/(|p| + |q| + 2),
// and beyond it at (1 - x, q, p), subtracting that from B(p,q). The series
// stops when two successive terms differ by at most 1e-10 in both parts and
// gives "ERROR" after 10000 terms or when a term product passes 10^4500. The
// prefactor y^a keeps up to e^-4200 in the extended number and the rest as a
// deficit f on the log scale, so B(0.01; 500, 1) = 2E-1003 is shown. Against
// mpmath (tests/reference/beta_values.inc) the displayed digits agree to the
// last shown digit wherever the terms do not grow far above the sum.
#include <cmath>

#include "beta.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr ExtReal TOLERANCE = 1e-10;
constexpr int TERM_LIMIT = 10000;
constexpr ExtReal PRODUCT_BOUND = 4500;  // decimal logarithm of a term product
constexpr ExtReal PREFACTOR_FLOOR = -4200;
constexpr ExtReal DEFICIT_BOUND = 4200;

enum class SeriesEnd { converged, failed };

// Decimal logarithm of |u v|, for the guard against leaving the extended range.
ExtReal log10_product(ExtReal u, ExtReal v)
{
    static const ExtReal ln10 = ext_log(10);
    return (ext_log(std::fabs(u)) + ext_log(std::fabs(v))) / ln10;
}

// The guard on one pair (ratio part, term part); true when the loop ends.
bool product_out_of_range(ExtReal u, ExtReal t, SeriesEnd& end)
{
    if (u == 0 || t == 0) return false;
    const ExtReal g = log10_product(u, t);
    if (g < -PRODUCT_BOUND) {
        end = SeriesEnd::converged;
        return true;
    }
    if (g > PRODUCT_BOUND) {
        end = SeriesEnd::failed;
        return true;
    }
    return false;
}

// sum_n (1 - b)_n y^n / (n! (a + n)), a = F + iE, b = D + iC.
SeriesEnd beta_series(ExtReal F, ExtReal E, ExtReal D, ExtReal C, ExtReal y, ExtComplex& S)
{
    const ExtReal m = F * F + E * E;
    S = {F / m, -E / m};
    ExtComplex t = S;
    for (int i = 1;; ++i) {
        const ExtComplex t_old = t;
        // Ratio of successive terms y (a + i - 1)(i - b) / (i (a + i)).
        const ExtReal O = y / (i * ((F + i) * (F + i) + E * E));
        const ExtReal P = F + i - 1;
        const ExtReal N = F + i;
        const ExtReal dd = i - D;
        const ExtReal U = O * (N * (E * C + P * dd) + E * (E * dd - C * P));
        const ExtReal V = O * (N * (E * dd - C * P) - E * (P * dd + E * C));
        SeriesEnd end;
        if (product_out_of_range(U, t.re, end) || product_out_of_range(V, t.im, end)) return end;
        t = {t.re * U - t.im * V, t.re * V + t.im * U};
        S.re += t.re;
        S.im += t.im;
        if (i >= TERM_LIMIT) return SeriesEnd::failed;
        if (within_tolerance({t_old.re - t.re, t_old.im - t.im}, TOLERANCE)) {
            return SeriesEnd::converged;
        }
    }
}

}  // namespace

void incomplete_beta_evaluate(double p_re, double p_im, double q_re, double q_im, double x)
{
    const double mp = std::sqrt(p_re * p_re + p_im * p_im);
    const double mq = std::sqrt(q_re * q_re + q_im * q_im);
    const double v = (mp + 1) / (mp + mq + 2);
    const bool mirrored = v < x;
    const ExtReal F = mirrored ? q_re : p_re;
    const ExtReal E = mirrored ? q_im : p_im;
    const ExtReal D = mirrored ? p_re : q_re;
    const ExtReal C = mirrored ? p_im : q_im;
    const ExtReal y = mirrored ? 1 - static_cast<ExtReal>(x) : x;

    ExtComplex S;
    if (beta_series(F, E, D, C, y, S) == SeriesEnd::failed) {
        calc_error = 1;
        write_failure("ERROR");
        return;
    }

    // y^a = e^(F ln y) e^(i E ln y); below e^-4200 the rest of the magnitude
    // is kept as the deficit f, the value being e^-f (H + iJ).
    const ExtReal L = ext_log(y);
    const double W = static_cast<double>(E * L);
    const ExtReal H0 = S.re * dcos(W) - S.im * dsin(W);
    const ExtReal J0 = S.im * dcos(W) + S.re * dsin(W);
    const ExtReal s = F * L;
    ExtReal f = 0;
    ExtReal m;
    if (s >= PREFACTOR_FLOOR) {
        m = ext_exp(s);
    } else {
        f = PREFACTOR_FLOOR - s;
        m = ext_exp(PREFACTOR_FLOOR);
    }
    ExtReal H = m * H0;
    ExtReal J = m * J0;

    if (mirrored) {
        ExtComplex B;
        beta_complete(p_re, p_im, q_re, q_im, true, &B);
        if (calc_error || f > DEFICIT_BOUND) {
            calc_error = 1;
            write_failure("ERROR");
            return;
        }
        // B(p,q) - B(1 - x; q, p), still on the scale e^-f.
        const ExtReal scale = ext_exp(f);
        H = scale * B.re - H;
        J = scale * B.im - J;
    }
    write_scaled_part(result_re, -f, H);
    write_scaled_part(result_im, -f, J);
}
