// DLMF 8.17.22: B(w; a, b) = w^a (1-w)^b / a * 1/(1 + d1/(1 + d2/(1 + ...))),
//   d_(2m)   = m (b - m) w / ((a + 2m - 1)(a + 2m)),
//   d_(2m+1) = -(a + m)(a + b + m) w / ((a + 2m)(a + 2m + 1)),
// which converges in the plane cut along [1, oo), fastest left of the
// turning point Re w < (a + 1)/(a + b + 2). It is taken at w = z (a = p,
// b = q) or at w = 1 - z (a = q, b = p) as B(p,q) - B(1 - z; q, p),
// whichever lies left of its turning point (Re z <= (p+1)/(p+q+2) or
// Re(1 - z) <= (q+1)/(p+q+2): one of them always does). Right of the turning
// point the forward and the backward evaluation may both settle on a value
// that the function does not have, where the fraction's levels cancel.
//
// Lentz's forward evaluation finds the number of steps after which a step
// changes the fraction by less than 1e-20; the backward evaluation of that
// many steps gives the value and its rounding error, ten times the last
// change its truncation error. The prefactor w^a (1-w)^b / a
// stays on the logarithmic scale, so that values far below the extended
// range keep their digits.
#include "beta_continued_fraction.h"

#include <cmath>

#include "calculators/hypergeometric_common/real_log_gamma.h"
#include "xmath/complex_ops.h"

namespace {

constexpr int FRACTION_STEP_LIMIT = 20000;
constexpr ExtReal FRACTION_TOLERANCE = 1e-20L;
constexpr ExtReal TINY = 1e-4000L;
constexpr ExtReal FIRST_ORDER_LIMIT = 1e-6L;
// Below e^-20000 of the other a term no longer counts.
constexpr ExtReal NEGLIGIBLE_SCALE = -20000;

// The angle of w in (-pi, pi].
ExtReal angle(ExtComplex w)
{
    return precise_arg(w.im, w.re);
}

// The coefficient d_j times w.
ExtComplex coefficient(int j, ExtReal a, ExtReal b, ExtComplex w)
{
    const int m = j / 2;
    const ExtReal k = j % 2 == 0 ? m * (b - m) / ((a + 2 * m - 1) * (a + 2 * m))
                                 : -(a + m) * (a + b + m) / ((a + 2 * m) * (a + 2 * m + 1));
    return {k * w.re, k * w.im};
}

// The number of steps after which Lentz's forward evaluation changes by
// less than the tolerance, and that last change; 0 when it does not settle.
int steps_to_settle(ExtReal a, ExtReal b, ExtComplex w, ExtReal& change)
{
    ExtComplex C = {1, 0};
    ExtComplex D = {0, 0};
    for (int j = 1; j <= FRACTION_STEP_LIMIT; ++j) {
        const ExtComplex d = coefficient(j, a, b, w);
        D = cx_mul(d, D);
        D.re += 1;
        if (D.re == 0 && D.im == 0) D.re = TINY;
        C = cx_div(d, C);
        C.re += 1;
        if (C.re == 0 && C.im == 0) C.re = TINY;
        D = cx_recip(D);
        const ExtComplex delta = cx_mul(C, D);
        change = norm1({delta.re - 1, delta.im});
        if (change <= FRACTION_TOLERANCE) return j;
    }
    return 0;
}

// 1/(1 + d1/(1 + d2/(1 + ...))) with its error bound. The value comes from
// the backward evaluation g_j = 1 + d_(j+1)/g_(j+1) of the fraction cut
// after the steps Lentz's method needed; each level magnifies the relative
// error of the one below by |g_j - 1|/|g_j| and adds its own roundings, so
// that a fraction whose levels cancel (right of the turning point) shows
// the digits it has lost.
bool fraction(ExtReal a, ExtReal b, ExtComplex w, Estimate& F)
{
    ExtReal change = 0;
    const int steps = steps_to_settle(a, b, w, change);
    if (steps == 0) return false;
    ExtComplex g = {1, 0};
    ExtReal relative = 0;
    for (int j = steps - 1; j >= 0; --j) {
        const ExtComplex q = cx_div(coefficient(j + 1, a, b, w), g);
        g = {1 + q.re, q.im};
        const ExtReal size = modulus(g);
        if (!(size > 0)) return false;
        const ExtReal magnification = modulus(q) / size;
        relative = magnification * (relative + 4 * EXT_EPSILON) + EXT_EPSILON;
    }
    // The bound is of first order in the roundings: where it is not small,
    // it bounds nothing.
    if (!(relative <= FIRST_ORDER_LIMIT)) return false;
    const ExtComplex v = cx_recip(g);
    const ExtReal e = (10 * change + relative + 2 * EXT_EPSILON) * modulus(v);
    F = {v, {e, w.im == 0 ? 0 : e}};
    return true;
}

// B(w; a, b) = e^scale * value.
bool one_side(ExtReal a, ExtReal b, ExtComplex w, ExtReal& scale, Estimate& value)
{
    Estimate F;
    if (!fraction(a, b, w, F)) return false;
    const ExtComplex v = {1 - w.re, -w.im};
    const ExtReal log_w = 0.5L * precise_log(w.re * w.re + w.im * w.im);
    const ExtReal log_v = 0.5L * precise_log(v.re * v.re + v.im * v.im);
    const ExtReal log_a = precise_log(a);
    scale = a * log_w + b * log_v - log_a;
    const ExtReal log_weight = std::fabs(a * log_w) + std::fabs(b * log_v) + std::fabs(log_a);
    const ExtReal phi = a * angle(w) + b * angle(v);
    const ExtReal angle_weight = std::fabs(a * angle(w)) + std::fabs(b * angle(v)) + std::fabs(phi);
    value = scaled_rotated(F, 0, phi, log_weight, angle_weight);
    return true;
}

// B(p,q) - e^s v on the scale of the larger of the two.
bool mirrored(ExtReal p, ExtReal q, ExtComplex z, ExtReal& scale, Estimate& value)
{
    ExtReal s;
    Estimate v;
    if (!one_side(q, p, {1 - z.re, -z.im}, s, v)) return false;
    const SignedLog gp = real_log_gamma(p);
    const SignedLog gq = real_log_gamma(q);
    const SignedLog gpq = real_log_gamma(p + q);
    const ExtReal lb = gp.log + gq.log - gpq.log;
    scale = lb > s ? lb : s;
    const ExtReal ub = lb - scale < NEGLIGIBLE_SCALE ? 0 : precise_exp(lb - scale);
    const ExtReal uv = s - scale < NEGLIGIBLE_SCALE ? 0 : precise_exp(s - scale);
    const ExtReal beta_error =
        ub * EXTENDED_ROUNDING * (gp.weight + gq.weight + gpq.weight + std::fabs(lb) + 4);
    value = {{ub - uv * v.value.re, -uv * v.value.im},
             {beta_error + uv * v.error.re, uv * v.error.im}};
    return true;
}

}  // namespace

bool beta_continued_fraction(ExtReal p, ExtReal q, ExtComplex z, ExtReal& scale, Estimate& value)
{
    return z.re > (p + 1) / (p + q + 2) ? mirrored(p, q, z, scale, value)
                                        : one_side(p, q, z, scale, value);
}
