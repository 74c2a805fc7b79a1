// The guarded trapezoid sum of the quadrature calculators: one pass over a
// uniform grid gives the trapezoid value of step h, the value of step 2h
// (every second sample), the rounding estimate of the sum and, from the two
// values, the estimate of its discretisation error.
#pragma once

#include <algorithm>
#include <cmath>

#include "xmath/ext_real.h"

// The rounding error of a trapezoid sum per unit of h sum |f_i| (1 + w_i),
// w_i the rounding weight of sample i (TrapezoidSample). A sample's angle or
// exponent argument w carries a rounding of about 1.1e-16 |w|, and those
// roundings vary from sample to sample without a pattern, so across a sum of
// many samples they grow as the square root of their number rather than
// adding up. Measured against mpmath at eight points where the Bessel-family
// sums cancel far below their samples (J100(1), N50(1 + 40i), I100(100),
// K30(1 + 5i), K99.5(0.5 - 2i), I and K of order -100 at 100 - 100i, the
// Anger J100(20 + i)), the error of a part came to 1.2e-19 .. 7e-19 of its
// weighted magnitude, 1.7e-18 at the most. The constant is thus an estimate
// of the rounding, within a factor of about 4 of the worst error measured,
// not a strict bound.
constexpr ExtReal SAMPLE_ROUNDING = 4e-19;

// One sample f(t) of an integrand. weight is the sum of the magnitudes of
// the angles and exponent arguments the sample was formed from in double
// precision (0 when there are none); failed stops the sum (an exponent
// outside the extended range, for instance); unresolved marks a sample
// where the grid does not resolve the integrand (its phase turns by more
// than a radian per step), whose contribution h |f| then counts as unknown:
// the rules of steps h and 2h can agree on an aliased sum. size, where
// larger than a part, is the magnitude that part's rounding is relative to:
// for a sample formed as a difference of larger terms, such as
// (e^(sz) - 1)/s near s = 0, whose parts cancel far below their terms.
struct TrapezoidSample {
    ExtComplex value;
    double weight = 0;
    bool failed = false;
    bool unresolved = false;
    ExtReal size = 0;
};

// A trapezoid value (h/2)(f_0 + 2 f_1 + ... + 2 f_(n-1) + f_n) with the
// estimates of its error in each part: the rounding of the sum and the
// discretisation |T(h) - T(2h)| plus 2h |f| of each unresolved sample. For the integrands of these calculators
// (smooth, with an error expansion in powers of h, or periodic and thus
// exact far beyond the rounding), the rule of step 2h is at least twice as
// far off as the rule of step h, so their difference bounds the finer
// rule's error. coarse is the value of step 2h itself, for callers that
// correct both rules alike before comparing them. failed is set when a
// sample failed; the rest is then unset.
struct TrapezoidSum {
    ExtComplex value;
    ExtComplex rounding;
    ExtComplex discretisation;
    bool failed = false;
    ExtComplex coarse = {0, 0};
};

// Sum of the rounding and discretisation estimates of each part and of
// cut_off, the bound of the range left out of the integral (its modulus
// bounds both parts).
ExtComplex trapezoid_error(const TrapezoidSum& sum, ExtReal cut_off);

// The bound e^-F / F' of the integral from T to infinity of e^-F(t) |g(t)|,
// |g| <= 1, for a convex exponent F with value exponent and slope slope at
// T; an infinite bound where the slope is not positive (the integrand need
// not fall off).
ExtReal convex_tail_bound(ExtReal exponent, ExtReal slope);

// The trapezoid value over [0, n h] of the samples f(t) at t = i h,
// i = 0 .. n (n even). The interior samples are added twice rather than
// doubled, in one pass with i rising, so every user of the rule forms the
// same sum.
template <class Integrand>
TrapezoidSum guarded_trapezoid(ExtReal h, int n, Integrand f)
{
    ExtComplex fine = {0, 0}, coarse = {0, 0}, magnitude = {0, 0}, unresolved = {0, 0};
    for (int i = 0; i <= n; ++i) {
        const TrapezoidSample s = f(i * h);
        if (s.failed) return {{0, 0}, {0, 0}, {0, 0}, true, {0, 0}};
        const int copies = (i == 0 || i == n) ? 1 : 2;
        for (int k = 0; k < copies; ++k) {
            fine.re += s.value.re;
            fine.im += s.value.im;
            if (i % 2 == 0) {
                coarse.re += s.value.re;
                coarse.im += s.value.im;
            }
        }
        if (s.unresolved) {
            unresolved.re += std::fabs(s.value.re);
            unresolved.im += std::fabs(s.value.im);
        }
        const ExtReal w = 1 + std::fabs(s.weight);
        magnitude.re += std::max(std::fabs(s.value.re), s.size) * w;
        magnitude.im += std::max(std::fabs(s.value.im), s.size) * w;
    }
    const ExtComplex value = {h * fine.re * 0.5L, h * fine.im * 0.5L};
    const ExtComplex coarse_value = {h * coarse.re, h * coarse.im};
    return {value,
            {SAMPLE_ROUNDING * h * magnitude.re, SAMPLE_ROUNDING * h * magnitude.im},
            {std::fabs(value.re - coarse_value.re) + 2 * h * unresolved.re,
             std::fabs(value.im - coarse_value.im) + 2 * h * unresolved.im},
            false,
            coarse_value};
}
