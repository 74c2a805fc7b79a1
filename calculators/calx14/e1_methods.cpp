// The power series of Ein and the continued fraction of E1 for the
// exponential integrals calculator, each with the error estimate that
// decides whether its value may be shown.
//
// Series: the terms w^n / (n n!) come from one running product, and beside
// it runs the same product of the magnitudes |Re w|, |Im w| (the "shadow"
// of each part). The rounding of the n-th term is at most about 4n units of
// the shadow's part, the rounding of the running sum at most one unit of
// the shadow sum per addition; the tail after n >= 2|w| is at most twice the
// last term. Where the terms cancel (Ei_bar far from the real axis, where
// the sum is near e^Re(z) and its terms near e^|z|) the bound grows with
// them, and the caller takes the continued fraction instead.
//
// Continued fraction: DLMF 6.9.1 in its even form, evaluated forwards by the
// modified Lentz method. It converges everywhere off the negative real axis,
// in 5 to 30 steps where |Im w| > 15 and in at most about 180 steps for
// |w| >= 1, Re w >= 0 (the slowest near w = i).
#include "e1_methods.h"

#include <cmath>

#include "xmath/complex_ops.h"

namespace {

// One unit of rounding of ExtReal arithmetic, 2^-64.
constexpr ExtReal UNIT_ROUNDING = 0x1p-64L;

// The series stops once n >= 2|w| and its last term falls below this
// fraction of the shadow sum.
constexpr ExtReal SERIES_TOLERANCE = 1e-21L;

// The fraction stops when an approximant changes by less than this.
constexpr ExtReal FRACTION_TOLERANCE = 1e-18L;

// A divisor that vanished is replaced by this (Lentz).
constexpr ExtReal LENTZ_TINY = 1e-4000L;

// Rounding units of one step of the complex Lentz recurrence.
constexpr ExtReal FRACTION_STEP_ROUNDING = 16;

ExtReal magnitude(ExtComplex a)
{
    return std::fabs(a.re) + std::fabs(a.im);
}

ExtComplex lentz_guard(ExtComplex a)
{
    if (a.re == 0 && a.im == 0) return {LENTZ_TINY, 0};
    return a;
}

}  // namespace

EstimatedComplex ein_series(ExtReal wx, ExtReal wy)
{
    const ExtReal ax = std::fabs(wx);
    const ExtReal ay = std::fabs(wy);
    const ExtReal radius = std::sqrt(wx * wx + wy * wy);
    ExtComplex power = {1, 0};   // w^n / n!
    ExtComplex shadow = {1, 0};  // the same product of |Re w| and |Im w|
    ExtComplex sum = {0, 0};
    ExtComplex shadow_sum = {0, 0};
    ExtComplex weighted = {0, 0};  // sum of n times the shadow terms
    ExtComplex last = {0, 0};
    int n = 1;
    for (;; ++n) {
        power = cx_mul(power, {wx / n, wy / n});
        shadow = {(shadow.re * ax + shadow.im * ay) / n, (shadow.re * ay + shadow.im * ax) / n};
        const ExtComplex term = {power.re / n, power.im / n};
        last = {shadow.re / n, shadow.im / n};
        sum.re += term.re;
        sum.im += term.im;
        shadow_sum.re += last.re;
        shadow_sum.im += last.im;
        weighted.re += n * last.re;
        weighted.im += n * last.im;
        if (n >= 2 * radius && magnitude(last) <= SERIES_TOLERANCE * magnitude(shadow_sum)) break;
    }
    const auto bound = [n](ExtReal weighted_part, ExtReal shadow_part, ExtReal last_part) {
        return UNIT_ROUNDING * (4 * weighted_part + (n + 1) * shadow_part) + 2 * last_part;
    };
    return {sum,
            {bound(weighted.re, shadow_sum.re, last.re), bound(weighted.im, shadow_sum.im, last.im)}};
}

bool e1_scaled_fraction(ExtReal wx, ExtReal wy, int max_steps, EstimatedComplex& g)
{
    ExtComplex f = lentz_guard({wx + 1, wy});
    ExtComplex c = f;
    ExtComplex d = {0, 0};
    for (int n = 1; n <= max_steps; ++n) {
        const ExtReal a = -static_cast<ExtReal>(n) * n;
        const ExtComplex b = {wx + (2 * n + 1), wy};
        d = lentz_guard({b.re + a * d.re, b.im + a * d.im});
        const ExtComplex a_over_c = cx_recip(c);
        c = lentz_guard({b.re + a * a_over_c.re, b.im + a * a_over_c.im});
        d = cx_recip(d);
        const ExtComplex delta = cx_mul(c, d);
        f = cx_mul(f, delta);
        const ExtReal change = std::fabs(delta.re - 1) + std::fabs(delta.im);
        if (change < FRACTION_TOLERANCE) {
            g.value = cx_recip(f);
            const ExtReal relative = 10 * change + FRACTION_STEP_ROUNDING * (n + 2) * UNIT_ROUNDING;
            const ExtReal error = relative * magnitude(g.value);
            g.error = {error, error};
            return true;
        }
    }
    return false;
}
