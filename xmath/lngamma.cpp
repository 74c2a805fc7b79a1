// ln Gamma(z), z = a + ib.
//
// Shift the real part past 10000, where the Stirling series
//   ln Gamma(w) = (w - 1/2) ln w - w + ln sqrt(2 pi) + sum_j B(2j) / (2j (2j-1) w^(2j-1))
// converges in two or three terms, then subtract ln z(z+1)...(z+n-1). The
// imaginary part sums the arguments of the factors, so it is the continuous
// branch of ln Gamma rather than a value reduced to (-pi, pi].
#include "lngamma.h"

#include "double_math.h"
#include "kernel.h"

namespace {

constexpr ExtReal STIRLING_TOLERANCE = 1e-10;
constexpr int STIRLING_TERM_LIMIT = 100;
constexpr ExtReal TWO_PI = 0x1.921fb54442d18p+2;  // the double 2 pi

}  // namespace

bool complex_lngamma(double a, double b, ExtComplex& result)
{
    // Shift: n is the least integer with a + n >= 10000.
    int n = 0;
    ExtReal X = a;
    if (X < LNGAMMA_SHIFT_LIMIT) {
        do {
            ++n;
            X = static_cast<ExtReal>(a) + n;
        } while (X < LNGAMMA_SHIFT_LIMIT);
    }
    const ExtReal Y = b;

    // First Stirling term, B(2) conj(w) / (2 |w|^2) = B(2) / (2 w).
    ExtComplex P = {X, Y};
    ExtReal M = X * X + Y * Y;
    ExtReal B = ext_bernoulli(2);
    ExtReal D = 2;
    ExtComplex t = {B * P.re / (D * M), -B * P.im / (D * M)};
    ExtComplex S = t;
    const ExtReal T1 = ext_sqrt(t.re * t.re + t.im * t.im);

    for (int j = 2;; ++j) {
        const ExtReal w2_re = X * X - Y * Y;
        const ExtReal w2_im = 2 * X * Y;
        const ExtReal p_re = w2_re * P.re - P.im * w2_im;
        const ExtReal p_im = w2_re * P.im + P.re * w2_im;
        P = {p_re, p_im};
        M = P.re * P.re + P.im * P.im;
        B = ext_bernoulli(2 * j);
        D = static_cast<ExtReal>(2 * j) * (2 * j - 1);
        t = {B * P.re / (D * M), -B * P.im / (D * M)};
        S.re += t.re;
        S.im += t.im;
        const ExtReal rr = t.re / T1;
        const ExtReal ri = t.im / T1;
        const bool small = -STIRLING_TOLERANCE <= rr && rr <= STIRLING_TOLERANCE &&
                           -STIRLING_TOLERANCE <= ri && ri <= STIRLING_TOLERANCE;
        if (j >= STIRLING_TERM_LIMIT) return false;
        if (small) break;
    }

    // (w - 1/2) ln w - w + ln sqrt(2 pi) + S
    const ExtReal L = ext_log(X * X + Y * Y);
    const ExtReal theta = ext_arg(static_cast<double>(Y), static_cast<double>(X));
    const ExtReal h = ext_log(TWO_PI) * 0.5L;
    ExtReal R = S.re + (L * ((X - 0.5L) * 0.5L) + h - theta * Y) - X;
    ExtReal I = S.im + (theta * (X - 0.5L) + L * (Y * 0.5L) - Y);

    // Undo the shift: subtract ln z(z+1)...(z+n-1) factor by factor.
    ExtReal sum_re = 0;
    ExtReal sum_im = 0;
    const ExtReal bb = b;
    for (int k = 0; k < n; ++k) {
        const ExtReal ak = static_cast<ExtReal>(a) + k;
        sum_re += 0.5L * ext_log(ak * ak + bb * bb);
        sum_im += ext_arg(b, static_cast<double>(ak));
    }
    result = {R - sum_re, I - sum_im};
    return true;
}
