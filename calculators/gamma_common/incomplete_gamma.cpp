#include "incomplete_gamma.h"

#include <cmath>

#include "xmath/complex_ops.h"

namespace {

// The sums stop when the tail left out is below this fraction of them: far
// below the 1e-13 or so to which the factors w^s e^-w and G(s) are known.
constexpr ExtReal TOLERANCE = 1e-15L;

// Unit roundoff of the extended format (64-bit significand).
constexpr ExtReal EXT_EPSILON = 0x1p-64L;

// Each term is formed from the one before by a complex product and
// quotient, so its relative error grows by a few units of rounding per term,
// and the sum adds one more per addition: the rounding of a sum of n terms
// stays below ROUNDING_UNITS * EXT_EPSILON * sum_k (k + 1) |t_k|.
constexpr ExtReal ROUNDING_UNITS = 16;

// The denominators B(n) of the convergents of the continued fraction, kept
// divided by n! so that they stay in range for large n.
struct Denominators {
    ExtComplex prev;  // B(n-1) / (n-1)!
    ExtComplex cur;   // B(n) / n!
};

// n = 1 starts the recurrence (prev = 1, cur = w + 1 - s); n >= 2 advances it
// to the denominator of index n.
void denominator_step(Denominators& d, ExtComplex w, ExtComplex s, int n)
{
    if (n == 1) {
        d.prev = {1, 0};
        d.cur = {w.re + 1 - s.re, w.im - s.im};
        return;
    }
    // B(n) = (w + 2n - 1 - s) B(n-1) - (n - 1)(n - 1 - s) B(n-2), divided by n!.
    const ExtComplex a = {w.re + (2 * n - 1) - s.re, w.im - s.im};
    const ExtComplex b = {(n - 1) - s.re, -s.im};
    const ExtComplex next = {
        ((a.re * d.cur.re - a.im * d.cur.im) - (b.re * d.prev.re - b.im * d.prev.im)) / n,
        ((a.re * d.cur.im + a.im * d.cur.re) - (b.re * d.prev.im + b.im * d.prev.re)) / n};
    d.prev = d.cur;
    d.cur = next;
}

// True when a tail of modulus `tail` may be left out of the sum S: below
// TOLERANCE of it, and below 1e-9 of its smaller part unless that part is
// exactly zero or below 1e-21 of the sum, where it is too small to be shown
// from the sum anyway.
bool tail_within(ExtReal tail, ExtComplex S)
{
    const ExtReal sum = cx_modulus(S);
    if (!(tail <= TOLERANCE * sum)) return false;
    const ExtReal smaller = std::fabs(S.re) < std::fabs(S.im) ? std::fabs(S.re) : std::fabs(S.im);
    return smaller == 0 || tail <= 1e-9L * smaller || tail <= 1e-21L * sum;
}

// The tail after a term of modulus `last` whose successors shrink at least
// by the factor `ratio` < 1 each: last ratio / (1 - ratio).
ExtReal geometric_tail(ExtReal last, ExtReal ratio)
{
    return last * ratio / (1 - ratio);
}

}  // namespace

ExtReal cx_modulus(ExtComplex b)
{
    return std::sqrt(b.re * b.re + b.im * b.im);
}

bool lower_gamma_series(ExtComplex w, ExtComplex s, IncompleteGammaSum& S)
{
    ExtComplex t = cx_recip(s);
    S.value = t;
    ExtReal weighted = cx_modulus(t);  // sum_k (k + 1) |t_k|
    const ExtReal w_modulus = cx_modulus(w);
    for (int n = 1;; ++n) {
        t = cx_mul(t, cx_div(w, {s.re + n, s.im}));
        S.value.re += t.re;
        S.value.im += t.im;
        const ExtReal size = cx_modulus(t);
        weighted += (n + 1) * size;
        // Once Re s + n + 1 > 0 the moduli |s + k| grow with k, so every
        // later ratio |w| / |s + k| is at most the next one.
        if (s.re + n + 1 > 0) {
            const ExtReal ratio = w_modulus / cx_modulus({s.re + n + 1, s.im});
            if (ratio < 1) {
                const ExtReal tail = geometric_tail(size, ratio);
                if (tail_within(tail, S.value)) {
                    S.error = tail + ROUNDING_UNITS * EXT_EPSILON * weighted;
                    return true;
                }
            }
        }
        if (n >= INCOMPLETE_GAMMA_TERM_LIMIT) return false;
    }
}

bool upper_gamma_continued_fraction(ExtComplex w, ExtComplex s, IncompleteGammaSum& S)
{
    ExtComplex t = cx_recip({w.re + 1 - s.re, w.im - s.im});
    S.value = t;
    ExtReal size = cx_modulus(t);
    ExtReal weighted = size;  // sum_k (k + 1) |t_k|
    Denominators d;
    denominator_step(d, w, s, 1);
    for (int k = 1;; ++k) {
        // The partial numerator -k(k - s) turns one difference of
        // convergents into the next: t_k = t_(k-1) (k - s) b(k-1) / ((k + 1) b(k+1))
        // with the scaled denominators b(n) = B(n) / n!.
        const ExtComplex m = cx_mul(t, {k - s.re, -s.im});
        const ExtComplex mp = cx_mul(m, d.prev);
        const ExtComplex C = {mp.re / (k + 1), mp.im / (k + 1)};
        denominator_step(d, w, s, k + 1);
        t = cx_div(C, d.cur);
        S.value.re += t.re;
        S.value.im += t.im;
        const ExtReal previous = size;
        size = cx_modulus(t);
        weighted += (k + 1) * size;
        // The differences of the convergents of this fraction fall off
        // geometrically once it converges; the tail is taken as twice the
        // geometric one of the last ratio, and only while that ratio is
        // clearly below 1.
        const ExtReal ratio = previous > 0 ? size / previous : 0;
        if (ratio < 0.99L) {
            const ExtReal tail = 2 * geometric_tail(size, ratio) + size;
            if (tail_within(tail, S.value)) {
                S.error = tail + ROUNDING_UNITS * EXT_EPSILON * weighted;
                return true;
            }
        }
        if (k >= INCOMPLETE_GAMMA_TERM_LIMIT) return false;
    }
}
