/*
 * Gives H(1) and H(2) at order nu from Hankel's expansion in 1/w, carries such pairs up in the
 * order by the three-term recurrence, and gives J(nu+1)/J(nu) from a backward continued fraction.
 * hankel_expansion builds both series from one term sequence t_k = a_k(nu) / w^k, rotated by i^k
 * and (-i)^k. It keeps the partial sums with the smallest remainder bound and multiplies them by
 * sqrt(2/(pi w)) e^(+-i omega). hankel_recurrence tracks, beside the values, the coefficients of
 * the two start values so that their errors can be carried. bessel_j_ratio runs the fraction at
 * two depths and takes their difference as its error.
 */
#include "hankel_expansion.h"

#include <cmath>

#include "bessel_complex.h"
#include "xmath/double_math.h"

namespace {

constexpr ExtReal HALF_PI = 1.57079632679489661923L;
constexpr ExtReal QUARTER_PI = 0.78539816339744830962L;
constexpr ExtReal SQRT_TWO_OVER_PI = 0.79788456080286535588L;
constexpr int MAX_TERMS = 5000;

GuardedComplex guarded(ExtComplex value, ExtReal error)
{
    return {value, {error, error}};
}

}  // namespace

HankelPair hankel_expansion(double nu, ExtComplex w)
{
    const ExtReal r = cx_modulus(w);
    const ExtComplex inv_w = cx_recip(w);
    const ExtReal mu4 = 4 * static_cast<ExtReal>(nu) * nu;
    // e^((pi/2) |nu^2 - 1/4| / |w|) of the remainder bound.
    const ExtReal growth = ext_exp(HALF_PI * std::fabs(mu4 - 1) * 0.25L / r);
    ExtComplex t = {1, 0};            // a_k / w^k
    ExtComplex s1 = {1, 0}, s2 = {1, 0};
    ExtComplex best1 = s1, best2 = s2;
    ExtReal best_bound = 1e300L * 1e300L, magnitude = 1;
    int best_k = 0;
    // The terms shrink roughly while k < 2|w|; r = 20, nu = 0.5 gives last = 44.
    const int last = static_cast<int>(std::fmin(MAX_TERMS, 2 * static_cast<double>(r) + nu + 4));
    for (int k = 1; k <= last; ++k) {
        const ExtReal odd = 2 * k - 1;
        // t_k = t_(k-1) (4 nu^2 - (2k-1)^2) / (8k w). For nu = 1/2 the factor is 0 at k = 1, so
        // the bound is 0, the loop breaks, and the expansion is exact.
        t = cx_scale(cx_mul(t, inv_w), (mu4 - odd * odd) / (8 * static_cast<ExtReal>(k)));
        const ExtReal ta = cx_modulus(t);
        // The remainder bound is applied only once k >= nu - 1/2; no truncation is chosen before
        // that.
        if (k >= nu - 0.5) {
            const ExtReal bound = 2 * ta * std::sqrt(HALF_PI * (k + 1)) * growth;
            if (bound < best_bound) {
                best_bound = bound;
                // s1 and s2 here stop at term k-1, so t_k is the first term left out and the bound
                // is that of this truncation.
                best1 = s1;
                best2 = s2;
                best_k = k;
            }
            if (bound <= 1e-21L * cx_modulus(s1)) break;
        }
        // i^k t and (-i)^k t.
        ExtComplex rotated = t;
        for (int q = 0; q < k % 4; ++q) rotated = {-rotated.im, rotated.re};
        s1 = cx_add(s1, rotated);
        // (-i)^k = (-1)^k i^k: the same rotation, negated for odd k.
        const ExtComplex conj_rot = k % 2 == 0 ? rotated : cx_scale(rotated, -1);
        s2 = cx_add(s2, conj_rot);
        magnitude += ta;
    }
    const ExtReal arg = cx_arg(w);
    // The imaginary part of omega, Im w, goes into the magnitudes e^(-Im w) and e^(Im w) of p1 and
    // p2.
    const ExtReal omega = w.re - nu * HALF_PI - QUARTER_PI;  // Re omega, in extended precision
    // sqrt(2/(pi w)) has the argument -arg w / 2, which joins the phase before reduction.
    const double phase1 = reduced_angle(omega - arg / 2);
    const double phase2 = reduced_angle(-omega - arg / 2);
    const ExtReal scale = SQRT_TWO_OVER_PI / std::sqrt(r);
    const ExtComplex p1 = cx_scale(cx_polar_exp(-w.im, phase1), scale);
    const ExtComplex p2 = cx_scale(cx_polar_exp(w.im, phase2), scale);
    const ExtComplex h1 = cx_mul(p1, best1), h2 = cx_mul(p2, best2);
    // Each kept term carries about 3 roundings per step, counted against the sum of the term
    // magnitudes.
    const ExtReal rounding = (3 * best_k + 4) * EXT_EPSILON * magnitude;
    const ExtReal e1 = cx_modulus(p1) * (best_bound + rounding) + cx_modulus(h1) * polar_exp_error(w.im, phase1);
    const ExtReal e2 = cx_modulus(p2) * (best_bound + rounding) + cx_modulus(h2) * polar_exp_error(w.im, phase2);
    return {guarded(h1, e1), guarded(h2, e2)};
}

HankelPair hankel_recurrence(double nu0, ExtComplex w, HankelPair lower, HankelPair upper, int steps,
                             HankelPair* next)
{
    const ExtComplex inv_w = cx_recip(w);
    ExtComplex a1 = lower.first.value, b1 = upper.first.value;
    ExtComplex a2 = lower.second.value, b2 = upper.second.value;
    // The coefficients of the two start values: C(nu0 + m) = p C(nu0) + q C(nu0 + 1).
    ExtComplex pa = {1, 0}, pb = {0, 0}, qa = {0, 0}, qb = {1, 0};
    for (int m = 1; m <= steps; ++m) {
        // C(order + 1) = (2 order / w) C(order) - C(order - 1), with b at order nu0 + m and a one
        // below.
        const ExtComplex f = cx_scale(inv_w, 2 * (nu0 + m));
        const ExtComplex c1 = cx_sub(cx_mul(f, b1), a1);
        const ExtComplex c2 = cx_sub(cx_mul(f, b2), a2);
        const ExtComplex pc = cx_sub(cx_mul(f, pb), pa);
        const ExtComplex qc = cx_sub(cx_mul(f, qb), qa);
        // p and q obey the same recurrence, so each carried value's error is |p| err0 + |q| err1
        // plus rounding; steps = 0 returns lower, with next = upper.
        a1 = b1, b1 = c1, a2 = b2, b2 = c2, pa = pb, pb = pc, qa = qb, qb = qc;
    }
    // After the loop a holds the order nu0 + steps, b the next one.
    auto carried = [&](ExtComplex p, ExtComplex q, const GuardedComplex& c0, const GuardedComplex& c1) {
        const ExtReal pm = cx_modulus(p), qm = cx_modulus(q);
        return pm * c0.error.re + qm * c1.error.re +
               (4 * steps + 4) * EXT_EPSILON * (pm * cx_modulus(c0.value) + qm * cx_modulus(c1.value));
    };
    const HankelPair at = {guarded(a1, carried(pa, qa, lower.first, upper.first)),
                           guarded(a2, carried(pa, qa, lower.second, upper.second))};
    if (next) {
        *next = {guarded(b1, carried(pb, qb, lower.first, upper.first)),
                 guarded(b2, carried(pb, qb, lower.second, upper.second))};
    }
    return at;
}

GuardedComplex bessel_j_ratio(double nu, ExtComplex w)
{
    const ExtReal r = cx_modulus(w);
    // r = 20, nu = 2 gives depth 18 + 60 + 5 = 83; the second pass runs 40 deeper.
    const int depth = static_cast<int>(std::fmax(0, static_cast<double>(r) - nu)) + 60 + static_cast<int>(r / 4);
    ExtComplex ratio[2];
    for (int pass = 0; pass < 2; ++pass) {
        ExtComplex q = {0, 0};
        for (int k = depth + 40 * pass; k >= 0; --k) {
            // J(nu+k)/J(nu+k+1) = 2(nu+k+1)/w - J(nu+k+2)/J(nu+k+1), so q becomes the ratio at k
            // when read from the top with q = 0.
            const ExtComplex d = cx_sub(cx_scale(cx_recip(w), 2 * (nu + k + 1)), q);
            // A zero denominator leaves the ratio undefined, so the result is unbounded.
            if (d.re == 0 && d.im == 0) return unbounded();
            q = cx_recip(d);
        }
        ratio[pass] = q;
    }
    // The change between the two depths bounds the truncation; the second term covers the rounding
    // of the deeper pass.
    const ExtReal error = cx_modulus(cx_sub(ratio[0], ratio[1])) + (depth + 40) * 8 * EXT_EPSILON * cx_modulus(ratio[1]);
    return guarded(ratio[1], error);
}
