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
// deficit f on the log scale, so B(0.01; 500, 1) = 2E-1003 is shown.
//
// Each sum carries a bound on its error (rounding of its largest term, the
// tail after its last one). Where a large b makes the terms grow far above
// their sum, Euler's form of the series is summed instead; where the
// subtraction from B(p,q) cancels, the other side of the turning point is
// tried; a value whose error bound exceeds 1e-8 of it is shown as "ERROR".
// Against mpmath (tests/reference/calx01_values.inc) every shown text lies
// within 1e-8 of the exact value.
#include <cmath>

#include "beta.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "calculators/beta_common/beta_series.h"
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

// Where the series ends, and the bound on its error relative to its sum.
struct SeriesResult {
    SeriesEnd end;
    ExtReal relative_error;
};

// Decimal logarithm of |u v|, for the guard against leaving the extended range.
ExtReal log10_product(ExtReal u, ExtReal v)
{
    static const ExtReal ln10 = ext_log(10);
    return (ext_log(std::fabs(u)) + ext_log(std::fabs(v))) / ln10;
}

// The guard on one pair (ratio part, term part): true when the loop ends,
// with `end` telling how; a product below 10^-4500 cannot matter any more.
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

ExtReal modulus(ExtReal re, ExtReal im)
{
    return std::hypot(re, im);
}

// sum_n (1 - b)_n y^n / (n! (a + n)), a = F + iE, b = D + iC.
SeriesResult beta_series(ExtReal F, ExtReal E, ExtReal D, ExtReal C, ExtReal y, ExtComplex& S)
{
    const ExtReal m = F * F + E * E;
    S = {F / m, -E / m};
    ExtComplex t = S;
    ExtReal largest = modulus(t.re, t.im);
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
        if (product_out_of_range(U, t.re, end) || product_out_of_range(V, t.im, end)) {
            return {end, relative_to(S, series_error_bound(largest, i, 0, 0))};
        }
        t = {t.re * U - t.im * V, t.re * V + t.im * U};
        S.re += t.re;
        S.im += t.im;
        const ExtReal size = modulus(t.re, t.im);
        if (size > largest) largest = size;
        if (i >= TERM_LIMIT) return {SeriesEnd::failed, 0};
        if (within_tolerance({t_old.re - t.re, t_old.im - t.im}, TOLERANCE)) {
            const ExtReal error = series_error_bound(largest, i, size, modulus(U, V));
            return {SeriesEnd::converged, relative_to(S, error)};
        }
    }
}

// B(p,q) is known to about this relative error (three log-gammas, each
// within a few 1e-13).
constexpr ExtReal COMPLETE_BETA_RELATIVE_ERROR = 1e-12;

enum class SideEnd { done, failed, unreliable };

// B(x,p,q) from one side: the series at y = x (a = p, b = q), or mirrored
// B(p,q) minus the series at y = 1 - x (a = q, b = p). The value is
// e^-f (H + iJ). `unreliable` when cancellation has eaten its digits.
SideEnd incomplete_beta_side(double p_re, double p_im, double q_re, double q_im, double x,
                             bool mirrored, ExtReal& H, ExtReal& J, ExtReal& f)
{
    const ExtReal F = mirrored ? q_re : p_re;
    const ExtReal E = mirrored ? q_im : p_im;
    const ExtReal D = mirrored ? p_re : q_re;
    const ExtReal C = mirrored ? p_im : q_im;
    const ExtReal y = mirrored ? 1 - static_cast<ExtReal>(x) : x;

    ExtComplex S;
    const SeriesResult series = beta_series(F, E, D, C, y, S);
    if (series.end == SeriesEnd::failed) return SideEnd::failed;

    // y^a = e^(F ln y) e^(i E ln y). Where the terms have grown so far above
    // their sum that rounding has eaten its digits, Euler's form of the
    // series is summed instead, with the further factor
    // (1 - y)^b = e^(D ln(1 - y)) e^(i C ln(1 - y)).
    const ExtReal L = ext_log(y);
    ExtReal s = F * L;
    ExtReal angle = E * L;
    ExtReal relative_error = series.relative_error;
    if (!(relative_error <= SHOWN_RELATIVE_ERROR_LIMIT)) {
        const ExtReal one_minus_y = mirrored ? x : 1 - static_cast<ExtReal>(x);
        if (!euler_beta_series({F, E}, {D, C}, {y, 0}, S, relative_error) ||
            !(relative_error <= SHOWN_RELATIVE_ERROR_LIMIT)) {
            return SideEnd::unreliable;
        }
        const ExtReal L1 = ext_log(one_minus_y);
        s += D * L1;
        angle += C * L1;
    }

    // Below e^-4200 the rest of the magnitude is kept as the deficit f.
    const double W = static_cast<double>(angle);
    const ExtReal H0 = S.re * dcos(W) - S.im * dsin(W);
    const ExtReal J0 = S.im * dcos(W) + S.re * dsin(W);
    f = 0;
    ExtReal m;
    if (s >= PREFACTOR_FLOOR) {
        m = ext_exp(s);
    } else {
        f = PREFACTOR_FLOOR - s;
        m = ext_exp(PREFACTOR_FLOOR);
    }
    H = m * H0;
    J = m * J0;
    if (!mirrored) return SideEnd::done;

    ExtComplex B;
    if (!complete_beta(p_re, p_im, q_re, q_im, B) || f > DEFICIT_BOUND) return SideEnd::failed;
    // B(p,q) - B(1 - x; q, p), still on the scale e^-f. A difference that
    // cancels below the errors of its two members has lost its digits.
    const ExtReal scale = ext_exp(f);
    const ExtReal error = scale * modulus(B.re, B.im) * COMPLETE_BETA_RELATIVE_ERROR +
                          modulus(H, J) * relative_error;
    H = scale * B.re - H;
    J = scale * B.im - J;
    return error <= SHOWN_RELATIVE_ERROR_LIMIT * modulus(H, J) ? SideEnd::done
                                                                : SideEnd::unreliable;
}

}  // namespace

void evaluate_incomplete_beta(double x, double p_re, double p_im, double q_re, double q_im)
{
    // The series converges fastest on the side of the turning point.
    const double mp = std::sqrt(p_re * p_re + p_im * p_im);
    const double mq = std::sqrt(q_re * q_re + q_im * q_im);
    const double v = (mp + 1) / (mp + mq + 2);
    const bool mirrored = v < x;

    ExtReal H, J, f;
    SideEnd end = incomplete_beta_side(p_re, p_im, q_re, q_im, x, mirrored, H, J, f);
    // Where one side has lost its digits to cancellation, the other may keep
    // them (a tiny q makes B(p,q) and B(1 - x; q, p) nearly equal).
    if (end == SideEnd::unreliable) {
        end = incomplete_beta_side(p_re, p_im, q_re, q_im, x, !mirrored, H, J, f);
    }
    if (end != SideEnd::done) {
        calc_error = 1;
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, -f, H);
    write_scaled_part(result_im, -f, J);
}
