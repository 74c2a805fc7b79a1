#include "incomplete_gamma.h"

#include "xmath/complex_ops.h"

namespace {

constexpr ExtReal TOLERANCE = 1e-10;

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

}  // namespace

bool lower_gamma_series(ExtComplex w, ExtComplex s, ExtComplex& S)
{
    ExtComplex t = cx_recip(s);
    S = t;
    for (int n = 1;; ++n) {
        t = cx_mul(t, cx_div(w, {s.re + n, s.im}));
        S.re += t.re;
        S.im += t.im;
        if (n >= INCOMPLETE_GAMMA_TERM_LIMIT) return false;
        if (within_tolerance(t, TOLERANCE)) return true;
    }
}

bool upper_gamma_continued_fraction(ExtComplex w, ExtComplex s, ExtComplex& S)
{
    ExtComplex t = cx_recip({w.re + 1 - s.re, w.im - s.im});
    S = t;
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
        S.re += t.re;
        S.im += t.im;
        if (k >= INCOMPLETE_GAMMA_TERM_LIMIT) return false;
        if (within_tolerance(t, TOLERANCE)) return true;
    }
}
