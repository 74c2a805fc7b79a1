// ln Gamma(z), z = a + ib.
//
// Shift the real part past 10000, where the Stirling series
//   ln Gamma(w) = (w - 1/2) ln w - w + ln sqrt(2 pi) + sum_j B(2j) / (2j (2j-1) w^(2j-1))
// converges in two or three terms, then subtract ln z(z+1)...(z+n-1). The
// imaginary part is the sum of the arguments of the factors, so it is the
// continuous branch of ln Gamma rather than a value reduced to (-pi, pi].
//
// The shift product is formed in blocks of a few hundred factors, each block
// one extended-precision complex product, so that undoing a shift of ten
// thousand takes a few dozen logarithms and arguments instead of ten thousand
// of each; the whole turns of the argument are counted exactly on the way
// (see shift_log_sum).
//
// Accuracy against mpmath on the continuous branch (tests/kernel_test.cpp):
// within 2e-12 + 5e-16 |Re| in the real part and 1e-12 + 1e-16 |Im| in the
// imaginary part, the double-precision arguments leaving some 1e-13; the
// bounds the calculators carry are complex_lngamma_modulus_error and
// complex_lngamma_angle_error.
// Failure: no text of its own; false where the Stirling series does not
// converge within its term limit.
#include "lngamma.h"

#include <algorithm>
#include <cmath>

#include "complex_ops.h"
#include "double_math.h"
#include "kernel.h"

namespace {

constexpr ExtReal STIRLING_TOLERANCE = 1e-10;
constexpr int STIRLING_TERM_LIMIT = 100;
constexpr ExtReal TWO_PI = 0x1.921fb54442d18p+2;  // the double 2 pi
constexpr ExtReal HALF_PI = 1.5707963267948966192313216916397514L;

// A block's product keeps |P|^2 below 2^8000: far inside the extended range
// (2^16384), and its square and the squares of its parts stay finite. Nor
// does it underflow: all factors but one have |a + k| >= 1/2, and the one
// left is at least the least double.
constexpr int BLOCK_LOG2_BUDGET = 8000;

// ext_log(x) at constant cost for any positive normal x. ext_log halves or
// doubles x into [1/sqrt 2, sqrt 2) and adds k ln 2 for the k steps taken,
// one step per binade, which costs thousands of steps at |P|^2 ~ 2^8000.
// Here the same k and the same reduced x come from the binary exponent,
// exactly, so the result is bit for bit that of ext_log(x).
ExtReal ext_log_by_exponent(ExtReal x)
{
    int k = 0;
    ExtReal m = std::frexp(x, &k);  // x = m 2^k, 1/2 <= m < 1
    if (m < EXT_INV_SQRT2) {
        m *= 2;
        --k;
    }
    return k * EXT_LN2 + ext_log(m);  // ext_log(m) takes no reduction step
}

// The factor a + k + ib, b >= 0, moved into the right half-plane: for
// a + k < 0 its negative, whose argument is pi less (two quarter turns).
inline ExtComplex factor(double a, ExtReal b, int k, long& quarter_turns)
{
    const ExtReal re = static_cast<ExtReal>(a) + k;
    if (re >= 0) return {re, b};
    quarter_turns += 2;
    return {-re, -b};
}

// P = P g for |arg P| <= pi/4 and |arg g| <= pi/2, then turned back by a
// quarter turn into |arg P| <= pi/4 if it has left that sector.
inline void multiply_in_sector(ExtComplex& P, ExtComplex g, long& quarter_turns)
{
    P = cx_mul(P, g);
    if (P.re < P.im) {
        P = {P.im, -P.re};  // arg P in (pi/4, 3 pi/4]: turn by -pi/2
        ++quarter_turns;
    } else if (P.re < -P.im) {
        P = {-P.im, P.re};  // arg P in [-3 pi/4, -pi/4): turn by +pi/2
        --quarter_turns;
    }
}

// sum_{k=0}^{n-1} ln(a + k + ib): the real part is sum ln|a + k + ib|, the
// imaginary part the sum of the principal arguments of the factors.
//
// Factors are multiplied in blocks. Whole turns are counted in quarter
// turns q, so that the argument sum is q pi/2 plus the small arguments left
// in the block products:
// - A factor with a + k < 0 enters as -(a + k + ib), which lies in the right
//   half-plane, and its argument is that of its negative plus pi for b >= 0
//   (minus pi for b < 0, by the conjugate symmetry below): q += 2.
//   Every factor g then has |arg g| <= pi/2.
// - After each multiplication the running product P is turned back by a
//   quarter turn (an exact swap of its parts with one sign change) whenever
//   it has left the sector |arg P| <= pi/4, and q counts the turn.
// Why the count is exact: before a multiplication |arg P| <= pi/4 and
// |arg g| <= pi/2, so the new product has |arg| <= 3 pi/4. Rounding moves a
// product's angle by about 1e-19, nowhere near the cut at +-pi, so the angle
// gained in each step is its principal value, and the continuous argument of
// the computed products is q pi/2 + arg P with no multiple of 2 pi left
// unaccounted. The turns themselves are exact; the decision on which side of
// a sector edge P lies may go either way under rounding, and either way the
// turned product stays within the sector up to rounding, which the bound
// 3 pi/4 absorbs.
// The sum for b < 0 is the conjugate of the sum for |b|; it is formed from |b|
// so that ln Gamma(conj z) = conj ln Gamma(z) holds exactly.
ExtComplex shift_log_sum(double a, double b, int n)
{
    if (n == 0) return {0, 0};
    const ExtReal bb = std::fabs(static_cast<ExtReal>(b));

    // The largest factor modulus bounds each block's product.
    const ExtReal first = a;
    const ExtReal last = static_cast<ExtReal>(a) + (n - 1);
    const ExtReal largest = std::max(first * first, last * last) + bb * bb;
    int largest_log2 = 0;
    std::frexp(largest, &largest_log2);
    const int block = std::max(1, BLOCK_LOG2_BUDGET / std::max(1, largest_log2));

    ExtReal log_sum = 0;  // sum of ln |P|^2 over the blocks
    ExtReal arg_sum = 0;  // sum of arg P over the blocks, each within pi/4
    long quarter_turns = 0;
    for (int k0 = 0; k0 < n; k0 += block) {
        const int k1 = std::min(n, k0 + block);
        ExtComplex P = {1, 0};
        for (int k = k0; k < k1; ++k) {
            multiply_in_sector(P, factor(a, bb, k, quarter_turns), quarter_turns);
        }
        log_sum += ext_log_by_exponent(P.re * P.re + P.im * P.im);
        arg_sum += ext_arg(static_cast<double>(P.im / P.re), 1.0);
    }
    ExtReal im = quarter_turns * HALF_PI + arg_sum;
    if (std::signbit(b)) im = -im;
    return {0.5L * log_sum, im};
}

}  // namespace

bool complex_lngamma(double a, double b, ExtComplex& result)
{
    // Shift: n is the least integer with a + n >= 10000, the sum formed in
    // ExtReal (it rounds when a is small, so 10000 - a is only the first
    // guess; the sum grows with n, and the two loops make at most a step or
    // two each).
    int n = 0;
    ExtReal X = a;
    if (X < LNGAMMA_SHIFT_LIMIT) {
        n = std::max(1, static_cast<int>(LNGAMMA_SHIFT_LIMIT - X));
        while (n > 1 && static_cast<ExtReal>(a) + (n - 1) >= LNGAMMA_SHIFT_LIMIT) --n;
        while (static_cast<ExtReal>(a) + n < LNGAMMA_SHIFT_LIMIT) ++n;
        X = static_cast<ExtReal>(a) + n;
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
    const ExtReal R = S.re + (L * ((X - 0.5L) * 0.5L) + h - theta * Y) - X;
    const ExtReal I = S.im + (theta * (X - 0.5L) + L * (Y * 0.5L) - Y);

    // Undo the shift: subtract ln z(z+1)...(z+n-1).
    const ExtComplex shift = shift_log_sum(a, b, n);
    result = {R - shift.re, I - shift.im};
    return true;
}

ExtReal complex_lngamma_modulus_error(ExtComplex lngamma)
{
    return 8e-13L + 4e-16L * std::fabs(lngamma.re);
}

ExtReal complex_lngamma_angle_error(ExtComplex lngamma, double a, double b)
{
    const ExtReal near_axis =
        2e-14L * std::fabs(b) * ext_log(2 + a + std::fabs(b)) + 4e-16L * std::fabs(lngamma.im);
    return near_axis < 4.6e-13L ? near_axis : 4.6e-13L;
}
