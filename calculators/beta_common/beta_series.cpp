/*
 * Sums the series S = sum t_n with t_0 = 1/a and term ratio w (a + b + n - 1)/(a + n) for |w| < 1,
 * and reports its relative error: a rounding bound from the largest term plus a geometric bound of
 * the tail.
 */
#include "beta_series.h"

#include <cmath>

#include "xmath/complex_ops.h"

namespace {

// Unit roundoff of the extended format (64-bit significand).
constexpr ExtReal EXT_EPSILON = 0x1p-64L;
constexpr ExtReal EULER_TOLERANCE = 1e-15L;
constexpr int EULER_TERM_LIMIT = 100000;

ExtReal modulus(ExtComplex b)
{
    return std::hypot(b.re, b.im);
}

}  // namespace

ExtReal series_error_bound(ExtReal largest_term, int terms, ExtReal last_term,
                           ExtReal last_ratio)
{
    ExtReal tail = 0;
    if (last_term != 0) {
        // The tail is bounded as geometric with the last ratio; a ratio of 1 or more leaves it
        // unbounded.
        tail = last_ratio < 1 ? last_term * last_ratio / (1 - last_ratio) : HUGE_VALL;
    }
    return 4 * (terms + 1) * EXT_EPSILON * largest_term + tail;
}

ExtReal relative_to(ExtComplex S, ExtReal error)
{
    const ExtReal size = modulus(S);
    return size > 0 && std::isfinite(size) ? error / size : HUGE_VALL;
}

bool euler_beta_series(ExtComplex a, ExtComplex b, ExtComplex w, ExtComplex& S,
                       ExtReal& relative_error)
{
    // Rejects |w| >= 1 and a NaN modulus.
    if (!(modulus(w) < 1)) return false;
    ExtComplex t = cx_recip(a);
    S = t;
    ExtReal largest = modulus(t);
    for (int n = 1; n <= EULER_TERM_LIMIT; ++n) {
        // Ratio w (a + b + n - 1) / (a + n).
        const ExtComplex r = cx_mul(w, cx_div({a.re + b.re + (n - 1), a.im + b.im}, {a.re + n, a.im}));
        t = cx_mul(t, r);
        S.re += t.re;
        S.im += t.im;
        const ExtReal size = modulus(t);
        if (!std::isfinite(size)) return false;
        if (size > largest) largest = size;
        if (size <= EULER_TOLERANCE * modulus(S)) {
            relative_error = relative_to(S, series_error_bound(largest, n, size, modulus(r)));
            return true;
        }
    }
    // No convergence within 100000 terms gives no result.
    return false;
}
