// Incomplete beta function B(x,p,q) = integral from 0 to x of
// t^(p-1) (1 - t)^(q-1) dt for 0 < x < 1 and complex p, q.
//
// Sums the hypergeometric series
//   B(y; a, b) = y^a sum_n (1 - b)_n y^n / (n! (a + n))
// at (y, a, b) = (x, p, q) up to the turning point (|p| + 1)/(|p| + |q| + 2),
// and beyond it at (1 - x, q, p), subtracting that from B(p,q). The series
// stops when the estimate of its tail is below 1e-16 of the sum and 1e-9 of
// its smaller part (see tail_within), and gives "ERROR" after 10000 terms
// without a falling term ratio or when a term product passes 10^4500. The
// prefactor y^a keeps up to e^-4200 in the extended number and the rest as a
// deficit f on the log scale, so B(0.01; 500, 1) = 2E-1003 is shown.
//
// Each sum carries a bound on its error (rounding of its largest term, the
// tail after its last one), and the prefactor and B(p,q) carry theirs; all
// are carried into each part of the result, and the parts are shown by the
// rule of xmath/shown_parts.h (as computed within 5e-8 of themselves, or as
// 0 below 1e-10 of the other part). Where the series is not certified, Euler's form of
// the series is summed instead (a large b makes the terms grow far above
// their sum); where the subtraction from B(p,q) cancels, the other side of
// the turning point is tried; a value still uncertain is shown as "ERROR".
#include <cmath>

#include "beta.h"
#include "beta_small_argument.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "calculators/beta_common/beta_series.h"
#include "calculators/beta_common/tiny_parameter_beta.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/shown_parts.h"

namespace {

constexpr ExtReal TOLERANCE = 1e-16L;  // of the sum, for the tail left out
constexpr ExtReal DOUBLE_ROUNDING = 1.2e-16L;
constexpr ExtReal EULER_SLOWEST_DISTANCE = 4e-4L;
constexpr int TERM_LIMIT = 10000;
constexpr ExtReal PRODUCT_BOUND = 4500;  // decimal logarithm of a term product
constexpr ExtReal PREFACTOR_FLOOR = -4200;
constexpr ExtReal DEFICIT_BOUND = 4200;

// at_limit: converging, but stopped by the term limit with its tail left out.
enum class SeriesEnd { converged, at_limit, failed };

// Where the series ends, and the bounds on the errors of the parts of its sum.
struct SeriesResult {
    SeriesEnd end;
    PartErrors errors;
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

// True when a tail of modulus `tail` may be left out of the sum re + i im:
// below TOLERANCE of the sum, and below 1e-9 of the smaller part unless that
// part is exactly zero or below 1e-21 of the sum, where it is too small to be
// shown from the sum anyway.
bool tail_within(ExtReal tail, ExtReal re, ExtReal im)
{
    const ExtReal a = std::fabs(re);
    const ExtReal b = std::fabs(im);
    const ExtReal larger = a > b ? a : b;  // at least 1/sqrt 2 of the sum's modulus
    const ExtReal smaller = a > b ? b : a;
    if (!(tail <= TOLERANCE * larger)) return false;
    return smaller == 0 || tail <= 1e-9L * smaller || tail <= 1e-21L * larger;
}

// The error bounds of the parts of a sum whose first term `first` is formed
// with a rounding of each of its parts alone (its imaginary part is exact
// for a real a), while every later term, up to `later_largest` in modulus,
// carries the roundings of the ratios before it in both parts.
PartErrors sum_errors(ExtComplex first, ExtReal later_largest, int terms, ExtReal last_term,
                      ExtReal last_ratio)
{
    const ExtReal re_largest = std::fmax(std::fabs(first.re), later_largest);
    const ExtReal im_largest = std::fmax(std::fabs(first.im), later_largest);
    return {series_error_bound(re_largest, terms, last_term, last_ratio),
            series_error_bound(im_largest, terms, last_term, last_ratio)};
}

// sum_n (1 - b)_n y^n / (n! (a + n)), a = F + iE, b = D + iC.
SeriesResult beta_series(ExtReal F, ExtReal E, ExtReal D, ExtReal C, ExtReal y, ExtComplex& S)
{
    const ExtReal m = F * F + E * E;
    const ExtComplex first = {F / m, -E / m};
    S = first;
    ExtComplex t = S;
    ExtReal largest = 0;  // of the terms after the first
    for (int i = 1;; ++i) {
        // Ratio of successive terms y (a + i - 1)(i - b) / (i (a + i)).
        const ExtReal O = y / (i * ((F + i) * (F + i) + E * E));
        const ExtReal P = F + i - 1;
        const ExtReal N = F + i;
        const ExtReal dd = i - D;
        const ExtReal U = O * (N * (E * C + P * dd) + E * (E * dd - C * P));
        const ExtReal V = O * (N * (E * dd - C * P) - E * (P * dd + E * C));
        SeriesEnd end;
        if (product_out_of_range(U, t.re, end) || product_out_of_range(V, t.im, end)) {
            return {end, sum_errors(first, largest, i, 0, 0)};
        }
        t = {t.re * U - t.im * V, t.re * V + t.im * U};
        S.re += t.re;
        S.im += t.im;
        const ExtReal size = modulus(t.re, t.im);
        if (size > largest) largest = size;
        // The tail is estimated from the last term and the larger of this
        // ratio and the next one, |y (a + i)(i + 1 - b) / ((i + 1)(a + i + 1))|
        // (the first ratio holds the factor a / (a + 1), tiny for a tiny a),
        // and at least y, which the ratios approach from below once i is
        // well beyond |b|. The sum stops when that is below TOLERANCE of it,
        // or at the term limit with the tail it has then.
        const ExtReal next_ratio = y * std::sqrt((N * N + E * E) *
                                                 ((i + 1 - D) * (i + 1 - D) + C * C) /
                                                 ((N + 1) * (N + 1) + E * E)) / (i + 1);
        ExtReal ratio = std::sqrt(U * U + V * V);
        if (next_ratio > ratio) ratio = next_ratio;
        if (y > ratio) ratio = y;
        const ExtReal tail = ratio < 1 ? size * ratio / (1 - ratio) : HUGE_VALL;
        const bool small_tail = tail_within(tail, S.re, S.im);
        const PartErrors errors = sum_errors(first, largest, i, size, ratio);
        if (small_tail) return {SeriesEnd::converged, errors};
        if (i >= TERM_LIMIT) {
            // Stopped by the limit, with the tail it has then.
            if (!(ratio < 1)) return {SeriesEnd::failed, {0, 0}};
            return {SeriesEnd::at_limit, errors};
        }
    }
}

enum class SideEnd { done, failed, unreliable };

// A side's value e^-f (H + iJ) with the bounds on the errors of H and J.
struct SideValue {
    ExtReal H, J, f;
    PartErrors errors;
};

// e^(s + i angle) S on the scale e^-f: below e^-4200 the rest of the
// magnitude is kept as the deficit f. The error bounds carry the sum's part
// errors S_errors through the rotation; the prefactor's logarithms come
// from ext_log (1e-16 of themselves) and ext_exp (5e-17 of its argument);
// the angle is rounded to a double, and its cos and sin add a rounding to
// each product they enter (none to a part of S they multiply by 0).
SideValue scaled_side(ExtComplex S, PartErrors S_errors, ExtReal s, ExtReal angle)
{
    const double W = static_cast<double>(angle);
    const ExtReal c = dcos(W);
    const ExtReal d = dsin(W);
    const ExtReal H0 = S.re * c - S.im * d;
    const ExtReal J0 = S.im * c + S.re * d;
    const ExtReal re_c = std::fabs(S.re * c), re_d = std::fabs(S.re * d);
    const ExtReal im_c = std::fabs(S.im * c), im_d = std::fabs(S.im * d);
    const PartErrors rotated = {
        S_errors.re * std::fabs(c) + S_errors.im * std::fabs(d) + DOUBLE_ROUNDING * (re_c + im_d),
        S_errors.im * std::fabs(c) + S_errors.re * std::fabs(d) + DOUBLE_ROUNDING * (im_c + re_d)};
    SideValue v;
    v.f = 0;
    ExtReal m;
    if (s >= PREFACTOR_FLOOR) {
        m = ext_exp(s);
    } else {
        v.f = PREFACTOR_FLOOR - s;
        m = ext_exp(PREFACTOR_FLOOR);
    }
    v.H = m * H0;
    v.J = m * J0;
    v.errors = sum_of(part_errors({v.H, v.J}, 1.5e-16L * std::fabs(s), 2.2e-16L * std::fabs(angle), 0),
                      {m * rotated.re, m * rotated.im});
    return v;
}

// mirrored B(p,q) - e^-f (H + iJ) on the scale e^-f, and its part errors.
SideValue subtracted(ExtComplex B, PartErrors B_errors, const SideValue& v)
{
    const ExtReal scale = ext_exp(v.f);
    return {scale * B.re - v.H, scale * B.im - v.J, v.f,
            {scale * B_errors.re + v.errors.re, scale * B_errors.im + v.errors.im}};
}

// The parts of v to show (xmath/shown_parts.h) in place of H and J; false
// when a part is not certified.
bool keep_shown_parts(SideValue& v)
{
    const auto shown = shown_parts({v.H, v.J}, v.errors);
    if (!shown) return false;
    v.H = shown->re;
    v.J = shown->im;
    return true;
}

// The side's result: the value itself, or mirrored B(p,q) minus it, still
// on the scale e^-f, with its parts as they are shown; `unreliable` when a
// part is not certified (a difference that cancels below the errors of its
// two members has lost its digits). Where one of p and q is tiny beside the
// other, B(p,q) from three log-gammas may leave a small part of the
// difference uncertain, and is formed again from beta_small_argument.
SideEnd finish_side(double p_re, double p_im, double q_re, double q_im, bool mirrored,
                    SideValue& v)
{
    if (!mirrored) return keep_shown_parts(v) ? SideEnd::done : SideEnd::unreliable;
    ExtComplex B;
    PartErrors B_errors;
    if (!complete_beta(p_re, p_im, q_re, q_im, B, B_errors) || v.f > DEFICIT_BOUND) {
        return SideEnd::failed;
    }
    SideValue result = subtracted(B, B_errors, v);
    if (!keep_shown_parts(result)) {
        if (!beta_small_argument(p_re, p_im, q_re, q_im, B, B_errors)) return SideEnd::unreliable;
        result = subtracted(B, B_errors, v);
        if (!keep_shown_parts(result)) return SideEnd::unreliable;
    }
    v = result;
    return SideEnd::done;
}

// B(x,p,q) from one side: the series at y = x (a = p, b = q), or mirrored
// B(p,q) minus the series at y = 1 - x (a = q, b = p). `unreliable` when a
// part is not certified: its error bound (the sum's, the prefactor's and
// B(p,q)'s, carried into each part) neither certifies its own seven digits
// nor puts it below 1e-10 of the other part (see shown_parts).
SideEnd incomplete_beta_side(double p_re, double p_im, double q_re, double q_im, double x,
                             bool mirrored, SideValue& v)
{
    const ExtReal F = mirrored ? q_re : p_re;
    const ExtReal E = mirrored ? q_im : p_im;
    const ExtReal D = mirrored ? p_re : q_re;
    const ExtReal C = mirrored ? p_im : q_im;
    const ExtReal y = mirrored ? 1 - static_cast<ExtReal>(x) : x;

    ExtComplex S;
    const SeriesResult series = beta_series(F, E, D, C, y, S);
    if (series.end == SeriesEnd::failed) return SideEnd::failed;

    // y^a = e^(F ln y) e^(i E ln y).
    const ExtReal L = ext_log(y);
    if (relative_to(S, std::fmax(series.errors.re, series.errors.im)) <=
        SHOWN_RELATIVE_ERROR_LIMIT) {
        v = scaled_side(S, series.errors, F * L, E * L);
        const SideEnd end = finish_side(p_re, p_im, q_re, q_im, mirrored, v);
        if (end != SideEnd::unreliable) return end;
    }
    // Where the terms have grown so far above their sum that rounding has
    // eaten its digits, Euler's form of the series is summed instead, with
    // the further factor (1 - y)^b = e^(D ln(1 - y)) e^(i C ln(1 - y)). Its
    // terms fall by y in the end as well: within 4e-4 of 1 its 100000 terms
    // cannot reach 1e-15 of the sum, and it is not tried there after a series
    // stopped by the term limit.
    if (series.end == SeriesEnd::at_limit && 1 - y < EULER_SLOWEST_DISTANCE) {
        return SideEnd::unreliable;
    }
    ExtReal relative_error;
    if (!euler_beta_series({F, E}, {D, C}, {y, 0}, S, relative_error) ||
        !(relative_error <= SHOWN_RELATIVE_ERROR_LIMIT)) {
        return SideEnd::unreliable;
    }
    const ExtReal L1 = ext_log(mirrored ? x : 1 - static_cast<ExtReal>(x));
    const ExtReal S_error = relative_error * modulus(S.re, S.im);
    v = scaled_side(S, {S_error, S_error}, F * L + D * L1, E * L + C * L1);
    return finish_side(p_re, p_im, q_re, q_im, mirrored, v);
}

// B(x,p,q) for a tiny q, where B(p,q) and B(1 - x; q, p) both lie near
// 1/q and their difference keeps too few digits (incomplete_beta_tiny_q),
// shown only where its error bound certifies it.
SideEnd tiny_q_side(double p_re, double p_im, double q_re, double q_im, double x, SideValue& v)
{
    ExtComplex value;
    ExtReal error;
    if (!incomplete_beta_tiny_q({p_re, p_im}, {q_re, q_im}, {1 - static_cast<ExtReal>(x), 0}, value, error)) {
        return SideEnd::failed;
    }
    v = {value.re, value.im, 0, {error, error}};
    return keep_shown_parts(v) ? SideEnd::done : SideEnd::unreliable;
}

}  // namespace

void evaluate_incomplete_beta(double x, double p_re, double p_im, double q_re, double q_im)
{
    // The series converges fastest on the side of the turning point.
    const double mp = std::sqrt(p_re * p_re + p_im * p_im);
    const double mq = std::sqrt(q_re * q_re + q_im * q_im);
    const double turning_point = (mp + 1) / (mp + mq + 2);
    const bool mirrored = turning_point < x;

    SideValue v;
    SideEnd end = incomplete_beta_side(p_re, p_im, q_re, q_im, x, mirrored, v);
    // Where one side has lost its digits to cancellation, the other may keep
    // them (a tiny q makes B(p,q) and B(1 - x; q, p) nearly equal).
    if (end == SideEnd::unreliable) {
        end = incomplete_beta_side(p_re, p_im, q_re, q_im, x, !mirrored, v);
    }
    if (end != SideEnd::done) end = tiny_q_side(p_re, p_im, q_re, q_im, x, v);
    if (end != SideEnd::done) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, -v.f, v.H);
    write_scaled_part(result_im, -v.f, v.J);
}
