// Incomplete beta function with a complex limit,
//   B(z,p,q) = integral from 0 to z of t^(p-1) (1 - t)^(q-1) dt,
// for real 0 < p, q <= 500 and 0 < Re z < 1, |Im z| < 1.
//
// Sums the hypergeometric series
//   B(w; a, b) = w^a sum_n (1 - b)_n w^n / (n! (a + n)),
// whose term ratio (a + n - 1)(n - b) / (n (a + n)) is real, at
// (w, a, b) = (z, p, q) while |z| <= (p + 1)/(p + q + 2), and beyond it at
// (1 - z, q, p), subtracting that from B(p,q) = e^(ln G(p) + ln G(q) - ln G(p+q))
// with the double-precision Stirling log-gammas. The series stops when two
// successive terms differ by at most 1e-10 in both parts; after 1000 terms it
// gives "NOT CONVERGED", and a term product beyond 10^4500 gives "ERROR".
// The prefactor w^a keeps up to e^-4500 in the extended number and the rest
// as a deficit e on the log scale.
//
// Each sum carries a bound on its error (rounding of its largest term, the
// tail after its last one). Where a large b makes the terms grow far above
// their sum, Euler's form of the series is summed instead; where one side of
// the turning point has lost its digits to cancellation, the other side is
// tried; a value that neither side gives reliably is shown as "ERROR".
//
// Every value is checked against the continued fraction of the incomplete
// beta function (beta_continued_fraction.h), which carries its own error
// bound: the series' value is shown where, with its distance from the
// fraction's, each part is certified (xmath/shown_parts.h); elsewhere the
// fraction's value where its bound certifies it; else the series' failure
// text, or "NOT CONVERGED" for a series value the fraction contradicts.
// Where q is tiny and both routes lose the digits of a difference of two
// values near 1/q, the form of tiny_parameter_beta.h that keeps them.
#include "complex_limit_beta.h"

#include <cmath>
#include <cstring>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "beta_continued_fraction.h"
#include "calculators/beta_common/beta_series.h"
#include "calculators/beta_common/tiny_parameter_beta.h"
#include "xmath/complex_ops.h"
#include "xmath/kernel.h"
#include "xmath/shown_parts.h"
#include "xmath/real_gamma.h"

namespace {

constexpr ExtReal TOLERANCE = 1e-10;
constexpr int TERM_LIMIT = 1000;
constexpr ExtReal PRODUCT_BOUND = 4500;  // decimal logarithm of a term product
constexpr ExtReal SCALE_BOUND = 4500;    // natural logarithms of the prefactor and of B(p,q)

// `unreliable`: cancellation has eaten the digits of a value.
enum class Failure { none, error, not_converged, unreliable };

// The guard on one pair (ratio part, term part): true when the loop ends,
// with `failure` set when the product passes 10^4500.
bool product_out_of_range(ExtReal u, ExtReal t, Failure& failure)
{
    if (u == 0 || t == 0) return false;
    static const ExtReal ln10 = ext_log(10);
    const ExtReal g = (ext_log(std::fabs(u)) + ext_log(std::fabs(t))) / ln10;
    if (g < -PRODUCT_BOUND) return true;
    if (g > PRODUCT_BOUND) {
        failure = Failure::error;
        return true;
    }
    return false;
}

ExtReal hypot_modulus(ExtComplex b)
{
    return std::hypot(b.re, b.im);
}

// sum_n (1 - b)_n w^n / (n! (a + n)) for real a, b, with the bound on its
// error relative to the sum.
Failure beta_series(ExtReal a, ExtReal b, ExtComplex w, ExtComplex& S, ExtReal& relative_error)
{
    S = {1 / a, 0};
    ExtComplex t = S;
    ExtReal largest = hypot_modulus(t);
    for (int i = 1;; ++i) {
        const ExtComplex t_old = t;
        const ExtReal ratio = (a + i - 1) * (i - b) / (i * (a + i));
        const ExtReal C = w.re * ratio;
        const ExtReal F = w.im * ratio;
        Failure failure = Failure::none;
        if (product_out_of_range(C, t.re, failure) || product_out_of_range(F, t.im, failure)) {
            relative_error = relative_to(S, series_error_bound(largest, i, 0, 0));
            return failure;
        }
        t = {t.re * C - t.im * F, t.re * F + t.im * C};
        S.re += t.re;
        S.im += t.im;
        const ExtReal size = hypot_modulus(t);
        if (size > largest) largest = size;
        if (i >= TERM_LIMIT) return Failure::not_converged;
        if (within_tolerance({t_old.re - t.re, t_old.im - t.im}, TOLERANCE)) {
            relative_error = relative_to(S, series_error_bound(largest, i, size, hypot_modulus({C, F})));
            return Failure::none;
        }
    }
}

// Bound on the error of real_lngamma_stirling(x): its polynomial up to 2,
// the first omitted Stirling term 1/(1188 x^9) beyond, and the rounding of
// the double result.
ExtReal stirling_error(ExtReal x)
{
    const ExtReal truncation = x <= 2 ? 3e-7L : 1 / (1188 * std::pow(x, 9.0L));
    return truncation + 1e-15L * (1 + x * std::fabs(std::log(x)));
}

// A mirrored result that carries the Stirling error of B(p,q) is shown while
// its relative error stays within this bound (about five good digits).
constexpr ExtReal MIRRORED_RELATIVE_ERROR_LIMIT = 1e-5;

// B(z,p,q) from one side: the series at w = z (a = p, b = q), or mirrored
// B(p,q) minus the series at w = 1 - z (a = q, b = p). The value is e^-e S.
Failure complex_limit_beta_side(double p, double q, double x, double y, bool mirrored,
                                ExtComplex& S, ExtReal& e)
{
    const ExtReal a = mirrored ? q : p;
    const ExtReal b = mirrored ? p : q;
    const ExtComplex w = mirrored ? ExtComplex{1 - static_cast<ExtReal>(x), -static_cast<ExtReal>(y)}
                                  : ExtComplex{x, y};

    ExtReal relative_error = 0;
    const Failure failure = beta_series(a, b, w, S, relative_error);
    if (failure != Failure::none) return failure;

    // w^a = e^c e^(iD). Where the terms have grown so far above their sum
    // that rounding has eaten its digits, Euler's form of the series is
    // summed instead, with the further factor (1 - w)^b.
    ExtReal c = ext_log(w.re * w.re + w.im * w.im) * (a * 0.5L);
    ExtReal angle = a * ext_arg(static_cast<double>(w.im), static_cast<double>(w.re));
    if (!(relative_error <= SHOWN_RELATIVE_ERROR_LIMIT)) {
        const ExtComplex v = mirrored ? ExtComplex{x, y}
                                      : ExtComplex{1 - static_cast<ExtReal>(x), -static_cast<ExtReal>(y)};
        if (!euler_beta_series({a, 0}, {b, 0}, w, S, relative_error) ||
            !(relative_error <= SHOWN_RELATIVE_ERROR_LIMIT)) {
            return Failure::unreliable;
        }
        c += ext_log(v.re * v.re + v.im * v.im) * (b * 0.5L);
        angle += b * ext_arg(static_cast<double>(v.im), static_cast<double>(v.re));
    }

    // Below e^-4500 the rest of the magnitude is kept as the deficit e.
    S = cx_rotate(S, static_cast<double>(angle));
    e = 0;
    ExtReal h;
    if (c >= -SCALE_BOUND) {
        h = ext_exp(c);
    } else {
        e = -SCALE_BOUND - c;
        h = ext_exp(-SCALE_BOUND);
    }
    S = {h * S.re, h * S.im};
    if (!mirrored) return Failure::none;

    // B(p,q) - B(1 - z; q, p), still on the scale e^-e. A difference that
    // cancels far below the Stirling error of B(p,q) has lost its digits.
    const ExtReal lb = static_cast<ExtReal>(real_lngamma_stirling(static_cast<double>(a))) +
                       real_lngamma_stirling(static_cast<double>(b)) -
                       real_lngamma_stirling(static_cast<double>(a + b));
    if (e + lb > SCALE_BOUND) return Failure::error;
    const ExtReal U = ext_exp(e + lb);
    const ExtReal error = U * (stirling_error(a) + stirling_error(b) + stirling_error(a + b)) +
                          hypot_modulus(S) * relative_error;
    S = {U - S.re, -S.im};
    return error <= MIRRORED_RELATIVE_ERROR_LIMIT * hypot_modulus(S) ? Failure::none : Failure::unreliable;
}

}  // namespace

void evaluate_complex_limit_beta(double p, double q, double x, double y)
{
    if (x == 0 && y == 0) {
        std::strcpy(result_re, zero_text());
        std::strcpy(result_im, zero_text());
        return;
    }
    complex_limit_beta_compute(p, q, x, y);
}

void complex_limit_beta_compute(double p, double q, double x, double y)
{
    // The series converges fastest on the side of the turning point.
    const double turning_point = (p + 1) / (p + q + 2);
    const bool mirrored = std::sqrt(x * x + y * y) > turning_point;

    ExtComplex S;
    ExtReal e = 0;
    Failure failure = complex_limit_beta_side(p, q, x, y, mirrored, S, e);
    // Where one side has lost its digits to cancellation, the other may keep
    // them; if it cannot, the value is not shown.
    if (failure == Failure::unreliable) {
        failure = complex_limit_beta_side(p, q, x, y, !mirrored, S, e);
        if (failure != Failure::none) failure = Failure::error;
    }

    // The series' value stands where the continued fraction confirms it,
    // else the continued fraction's where its error bound allows.
    ExtReal scale = 0;
    Estimate V;
    std::optional<ExtComplex> shown;
    const bool estimated = beta_continued_fraction(p, q, {x, y}, scale, V);
    const ExtReal shift = -e - scale;
    if (estimated && failure == Failure::none && shift > -SCALE_BOUND && shift < SCALE_BOUND) {
        const ExtReal m = ext_exp(shift);
        const Estimate C = confirmed({m * S.re, m * S.im}, V);
        shown = shown_parts(C.value, {C.error.re, C.error.im});
    }
    if (estimated && !shown) shown = shown_parts(V.value, {V.error.re, V.error.im});
    if (shown) {
        write_scaled_part(result_re, scale, shown->re);
        write_scaled_part(result_im, scale, shown->im);
        return;
    }
    // A tiny q, where B(p,q) and B(1 - z; q, p) both lie near 1/q.
    ExtComplex value;
    ExtReal error;
    if (incomplete_beta_tiny_q({p, 0}, {q, 0}, {1 - static_cast<ExtReal>(x), -static_cast<ExtReal>(y)}, value,
                               error)) {
        shown = shown_parts(value, {error, y == 0 ? 0 : error});
        if (shown) {
            write_scaled_part(result_re, 0, shown->re);
            write_scaled_part(result_im, 0, shown->im);
            return;
        }
    }
    write_failure(failure == Failure::error ? "ERROR" : "NOT CONVERGED");
}
