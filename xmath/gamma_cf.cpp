#include "gamma_cf.h"

void gamma_cf_denominator_step(GammaCfDenominators& d, ExtComplex w, ExtComplex s, int n)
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
