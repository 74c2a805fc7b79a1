/*
 * Norms and error handling for Estimate: relative_error judges how accurate an estimate is,
 * scaled_rotated carries a series and its bounds through the factor e^L e^(i phi), and confirmed
 * turns agreement with a trusted estimate into a bound.
 */
#include "estimate.h"

#include <cmath>

#include "xmath/kernel.h"

ExtReal norm1(ExtComplex w)
{
    return std::fabs(w.re) + std::fabs(w.im);
}

ExtReal modulus(ExtComplex w)
{
    return ext_sqrt(w.re * w.re + w.im * w.im);
}

ExtReal relative_error(const Estimate& F)
{
    const ExtReal larger = std::fmax(std::fabs(F.value.re), std::fabs(F.value.im));
    // NaN parts fail this comparison too, so they count as infinitely wrong.
    if (!(larger > 0)) return HUGE_VALL;
    const ExtReal least = ZERO_SHARE * larger;
    // A part far below the larger is measured against ZERO_SHARE of the larger, so its small size
    // alone does not blow up the ratio.
    return std::fmax(F.error.re / std::fmax(std::fabs(F.value.re), least),
                     F.error.im / std::fmax(std::fabs(F.value.im), least));
}

Estimate scaled_rotated(const Estimate& S, ExtReal L, ExtReal phi, ExtReal log_weight,
                        ExtReal angle_weight)
{
    // With no factor to apply, S comes back unchanged, with no rounding added.
    if (L == 0 && phi == 0 && log_weight == 0) return S;
    const ExtReal m = precise_exp(L);
    ExtReal t;
    ExtReal c;
    precise_sincos(phi, t, c);
    const ExtComplex v = {S.value.re * c - S.value.im * t, S.value.im * c + S.value.re * t};
    const ExtReal ac = std::fabs(c);
    const ExtReal at = std::fabs(t);
    const ExtReal are = std::fabs(S.value.re);
    const ExtReal aim = std::fabs(S.value.im);
    const ExtReal phase_error = EXTENDED_ROUNDING * angle_weight;
    // For example, L = 100 with log_weight 300 gives a relative magnitude error of 404 times
    // EXTENDED_ROUNDING.
    const ExtReal magnitude_error = EXTENDED_ROUNDING * (log_weight + std::fabs(L) + 4);
    const ExtReal re_error = ac * S.error.re + at * S.error.im +
                             EXTENDED_ROUNDING * (are * ac + aim * at) +
                             phase_error * std::fabs(v.im) + magnitude_error * std::fabs(v.re);
    const ExtReal im_error = at * S.error.re + ac * S.error.im +
                             EXTENDED_ROUNDING * (aim * ac + are * at) +
                             phase_error * std::fabs(v.re) + magnitude_error * std::fabs(v.im);
    return {{m * v.re, m * v.im}, {m * re_error, m * im_error}};
}

Estimate confirmed(ExtComplex S, const Estimate& V)
{
    return {S, {std::fabs(S.re - V.value.re) + V.error.re, std::fabs(S.im - V.value.im) + V.error.im}};
}
