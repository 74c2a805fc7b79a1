// The Anger and Weber functions from the Bessel functions and the integral
//   Av(z) = (1/pi) integral_0^inf e^(-v t - z sinh t) dt,   Re z > 0,
// by Jv = Jv + sin(v pi) Av and Ev = -Yv - cos(v pi) Av - A-v (DLMF
// 11.10.15-16).
//
// With u = sinh t, Av(z) = (1/pi) integral_0^inf e^(-zu) phi(u) du for
// phi(u) = (u + sqrt(1 + u^2))^(-v) / sqrt(1 + u^2) = -g'(u)/v, where
// g = e^(-v asinh u) solves (1 + u^2) g'' + u g' - v^2 g = 0. The Taylor
// coefficients of g follow from that equation, and Watson's lemma gives
//   Av(z) ~ (1/(pi z)) sum_k c_k / z^k,  c_0 = 1, c_1 = -v,
//   c_(k+2) = (v^2 - (k+1)^2) c_k,
// whose terms fall while (k+1)^2 - v^2 stays below |z|^2 and grow after.
// The sum stops at 1e-20 of the sum of its terms' moduli or at its smallest
// terms, where they turn to grow. Its error estimate is the next two terms,
// weighted by (|z| / Re z)^2 off the real axis (where the remainder of the
// Laplace integral is no longer bounded by the first omitted term alone),
// plus the rounding: 4 units per step of the moduli of the terms.
#include "anger_weber_expansion.h"

#include <cmath>

#include "calculators/bessel_common/bessel_complex.h"
#include "calculators/bessel_common/bessel_fallback.h"
#include "calculators/bessel_common/reduced_angles.h"

namespace {

constexpr ExtReal UNIT_ROUNDING = 0x1p-64L;
constexpr ExtReal EXPANSION_TOLERANCE = 1e-20L;
constexpr int MAX_TERMS = 4000;
constexpr ExtReal EXT_PI = 3.14159265358979323846L;

// The relative error of reduced_sin_pi and reduced_cos_pi.
constexpr ExtReal REDUCED_ANGLE_ROUNDING = 2.5e-16L;

// a + c b with the errors of a and b carried and the rounding of the
// coefficient c (relative REDUCED_ANGLE_ROUNDING) added.
GuardedComplex add_scaled(const GuardedComplex& a, ExtReal c, const GuardedComplex& b)
{
    const ExtReal rounding = REDUCED_ANGLE_ROUNDING + 2 * UNIT_ROUNDING;
    return {{a.value.re + c * b.value.re, a.value.im + c * b.value.im},
            {a.error.re + std::fabs(c) * (b.error.re + rounding * std::fabs(b.value.re)),
             a.error.im + std::fabs(c) * (b.error.im + rounding * std::fabs(b.value.im))}};
}

}  // namespace

GuardedComplex anger_integral_expansion(double v, double x, double y)
{
    const ExtComplex z = {x, y};
    const ExtReal modulus = cx_modulus(z);
    if (!(2 * x >= modulus) || modulus == 0) return unbounded();
    const ExtComplex q = cx_recip(z);
    const ExtComplex q2 = cx_mul(q, q);
    const ExtReal v2 = static_cast<ExtReal>(v) * v;
    ExtComplex previous = {1, 0};  // c_(k-1) / z^(k-1)
    ExtComplex term = cx_scale(q, -v);  // c_k / z^k, k = 1
    ExtComplex sum = cx_add(previous, term);
    ExtReal size_sum = 1 + cx_modulus(term);
    for (int k = 1; k < MAX_TERMS; ++k) {
        // c_(k+1) / z^(k+1) from c_(k-1) / z^(k-1).
        const ExtComplex next = cx_scale(cx_mul(previous, q2), v2 - static_cast<ExtReal>(k) * k);
        const ExtReal omitted = cx_modulus(next) + cx_modulus(term);
        const bool growing = omitted > cx_modulus(previous) + cx_modulus(term) && k > std::fabs(v);
        if (growing || omitted <= EXPANSION_TOLERANCE * size_sum) {
            // Summed up to its smallest terms, or to the tolerance.
            const ExtReal slant = modulus / x;
            const ExtReal error = omitted * slant * slant + 4 * UNIT_ROUNDING * (k + 2) * size_sum;
            // Av = sum / (pi z); the product's rounding is a few units.
            const ExtComplex value = cx_scale(cx_mul(sum, q), 1 / EXT_PI);
            const ExtReal e = error * cx_modulus(q) / EXT_PI + 4 * UNIT_ROUNDING * cx_modulus(value);
            return {value, {e, e}};
        }
        sum = cx_add(sum, next);
        size_sum += cx_modulus(next);
        previous = term;
        term = next;
    }
    return unbounded();
}

GuardedComplex anger_weber_expansion(double v, double x, double y, bool weber)
{
    if (!weber) {
        const GuardedComplex j = bessel_fallback(BesselKind::J, v, x, y);
        const ExtReal s = reduced_sin_pi(v);
        if (s == 0) return j;
        return add_scaled(j, s, anger_integral_expansion(v, x, y));
    }
    const GuardedComplex n = bessel_fallback(BesselKind::N, v, x, y);
    const GuardedComplex minus_n = {{-n.value.re, -n.value.im}, n.error};
    const GuardedComplex first = add_scaled(minus_n, -reduced_cos_pi(v), anger_integral_expansion(v, x, y));
    return add_scaled(first, -1, anger_integral_expansion(-v, x, y));
}
