// The power series (DLMF 11.2.1-2) and the tanh-sinh integral (11.5.2,
// 11.5.4) of the Struve functions.
//
// Series: T_0 = 1, T_k = T_(k-1) (-+w^2) / ((k + 1/2)(k + v + 1/2)), w = z/2,
// and the factor (z/2)^(v+1) / (Gamma(3/2) Gamma(v + 3/2)) on the
// logarithmic scale, ln Gamma by real_lngamma (1e-14). The rounding of
// either part is bounded by 6 units per step of the terms' moduli plus one
// unit of the sum of the moduli per addition, so a part whose terms cancel
// carries the bound of its largest terms; the tail after the terms fall by
// half at each step is at most the last term.
//
// Integral: with s = (pi/2) sinh u, t = 1/(1 + e^(-2s)), 1 - t = 1/(1 + e^(2s))
// and dt/du = pi cosh u t (1 - t), the integrand decays double
// exponentially in u at both ends, also where the weight (1 - t^2)^(v-1/2)
// is singular (v < 1/2), and the trapezoid rule in u converges
// exponentially: steps 1/2, 1/4, ... on [-4.5, 4.5], each level adding the
// odd points. The error of a level is estimated by its difference from the
// level before (which overstates it: each level about doubles the correct
// digits) plus the rounding of the samples; two levels that agree within
// 16 times that rounding agree as far as they can.
#include "struve_methods.h"

#include <cmath>

#include "calculators/bessel_common/reduced_angles.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"

namespace {

constexpr ExtReal UNIT_ROUNDING = 0x1p-64L;
constexpr ExtReal SERIES_TOLERANCE = 1e-22L;
constexpr ExtReal EXT_PI = 3.14159265358979323846L;
constexpr ExtReal LN_PI = 1.14472988584940017414L;
constexpr ExtReal LN_2 = 0.69314718055994530942L;
// Gamma(3/2) = sqrt(pi)/2.
constexpr ExtReal LN_GAMMA_THREE_HALVES = -0.12078223763524522234L;

// The absolute error of real_lngamma, and the relative error of ext_exp.
constexpr ExtReal LNGAMMA_ERROR = 5e-14L;
constexpr ExtReal EXP_ROUNDING = 2e-17L;

// Log-moduli beyond this are kept as an offset (scaled).
constexpr ExtReal OFFSET_THRESHOLD = 10000;

// The tanh-sinh rule: range of u, first and last level, and the agreement
// of two levels at which it stops.
constexpr ExtReal TANH_SINH_RANGE = 4.5L;
constexpr int TANH_SINH_FIRST_LEVEL = 3;
constexpr int TANH_SINH_LAST_LEVEL = 12;
constexpr ExtReal TANH_SINH_AGREEMENT = 1e-12L;
constexpr ExtReal ROUNDING_AGREEMENT = 16;

ExtReal modulus(ExtComplex a)
{
    return std::sqrt(a.re * a.re + a.im * a.im);
}

// e^(log_modulus) e^(i p arg z) times value, with the errors: the bound of
// the value scaled, the prefactor's log error and the angle's error.
GuardedComplex scaled(const GuardedComplex& value, ExtReal log_modulus, ExtReal log_error,
                      double p, double x, double y, ExtReal& offset)
{
    // Beyond the extended range (H100(1e-300) is near 10^-30330) the
    // modulus stays out of the arithmetic as the log offset of the texts.
    offset = std::fabs(log_modulus) > OFFSET_THRESHOLD ? log_modulus : 0;
    const ExtReal m = ext_exp(log_modulus - offset);
    ExtReal angle_error;
    const ExtComplex r = rotate_by_power_of_z(value.value, p, x, y, angle_error);
    // The errors of the modulus scale each part by the same real factor; the
    // angle's error moves each part by up to its error times the modulus.
    const ExtReal relative = log_error + EXP_ROUNDING * (1 + std::fabs(log_modulus));
    const ExtReal spread = modulus(value.value) * angle_error;
    // The value's own errors turned with it.
    ExtReal unused;
    const ExtComplex turn = rotate_by_power_of_z({1, 0}, p, x, y, unused);
    const ExtReal c = std::fabs(turn.re), s = std::fabs(turn.im);
    const ExtComplex carried = {c * value.error.re + s * value.error.im,
                                s * value.error.re + c * value.error.im};
    return {{m * r.re, m * r.im},
            {m * (carried.re + spread + relative * std::fabs(r.re)),
             m * (carried.im + spread + relative * std::fabs(r.im))}};
}

// e^a to the full extended precision: a reduced by k ln 2 with ln 2 split
// into a part of 32 bits, whose multiples are exact, and the rest, so that
// the sample's exponential keeps its relative accuracy for arguments up to
// 100 (where the kernel's double constants leave 1e-15).
ExtReal precise_exp(ExtReal a)
{
    constexpr ExtReal LN2_HIGH = 0.693147180369123816490L;  // 32 bits
    constexpr ExtReal LN2_LOW = 1.90821492927058770002e-10L;
    constexpr ExtReal INV_LN2 = 1.44269504088896340736L;
    const ExtReal k = std::floor(a * INV_LN2 + 0.5L);
    const ExtReal r = (a - k * LN2_HIGH) - k * LN2_LOW;
    return std::ldexp(ext_exp(r), static_cast<int>(k));
}

// sin(z t) (Hv) or sinh(z t) (Lv) for z = x + iy.
ExtComplex oscillation(ExtReal x, ExtReal y, ExtReal t, bool modified)
{
    // The angle in extended precision: its double part through dsin and
    // dcos, the rest by the addition formula, so that the sample keeps the
    // accuracy of the double sine rather than losing that of the angle.
    const ExtReal angle = (modified ? y : x) * t;
    const double a = static_cast<double>(angle);
    const ExtReal rest = angle - a;
    const ExtReal sin_a = dsin(a) + dcos(a) * rest;
    const ExtReal cos_a = dcos(a) - dsin(a) * rest;
    const ExtReal e = precise_exp((modified ? x : y) * t);
    const ExtReal ch = 0.5L * (e + 1 / e);
    const ExtReal sh = 0.5L * (e - 1 / e);
    if (!modified) return {sin_a * ch, cos_a * sh};  // sin(xt) cosh(yt) + i cos(xt) sinh(yt)
    return {sh * cos_a, ch * sin_a};                  // sinh(xt) cos(yt) + i cosh(xt) sin(yt)
}

// The weighted integrand of the tanh-sinh rule at u, and the magnitudes of
// its parts. Its angle and exponentials are taken to the full extended
// precision (oscillation, precise_exp), so its rounding is a few units of
// its own size, whatever the size of the angle.
ExtComplex tanh_sinh_sample(ExtReal v, ExtReal x, ExtReal y, ExtReal u, bool modified,
                            ExtComplex& magnitude)
{
    const ExtReal eu = precise_exp(u);
    const ExtReal s = 0.25L * EXT_PI * (eu - 1 / eu);
    const ExtReal t = 1 / (1 + precise_exp(-2 * s));
    const ExtReal complement = 1 / (1 + precise_exp(2 * s));
    const ExtReal jacobian = 0.5L * EXT_PI * (eu + 1 / eu) * t * complement;
    if (jacobian == 0 || t == 0) {
        magnitude = {0, 0};
        return {0, 0};
    }
    // (1 - t^2)^(v - 1/2) = ((1 - t)(1 + t))^(v - 1/2)
    const ExtReal weight = precise_exp((v - 0.5L) * ext_log(complement * (1 + t)));
    const ExtComplex f = oscillation(x, y, t, modified);
    const ExtReal factor = weight * jacobian;
    magnitude = {factor * std::fabs(f.re), factor * std::fabs(f.im)};
    return {factor * f.re, factor * f.im};
}

}  // namespace

GuardedComplex struve_series(double v, double x, double y, bool modified, ExtReal& offset)
{
    const ExtComplex w = {0.5L * x, 0.5L * y};
    const ExtComplex w2 = cx_mul(w, w);
    const ExtComplex step = modified ? w2 : ExtComplex{-w2.re, -w2.im};
    const ExtReal w2_size = modulus(w2);
    ExtComplex term = {1, 0};
    ExtComplex sum = {1, 0};
    ExtReal size = 1, size_sum = 1, weighted = 1;
    int steps = 1;
    for (int k = 1;; ++k) {
        const ExtReal denominator = (k + 0.5L) * (k + v + 0.5L);
        term = cx_mul(term, {step.re / denominator, step.im / denominator});
        size = modulus(term);
        ++steps;
        sum.re += term.re;
        sum.im += term.im;
        size_sum += size;
        weighted += steps * size;
        if (2 * w2_size < denominator && size <= SERIES_TOLERANCE * size_sum) break;
    }
    const ExtReal bound = UNIT_ROUNDING * (6 * weighted + (steps + 1) * size_sum) + size;
    const ExtReal log_w = 0.5L * ext_log(w.re * w.re + w.im * w.im);
    const ExtReal log_modulus = (v + 1) * log_w - LN_GAMMA_THREE_HALVES - real_lngamma(v + 1.5);
    return scaled({sum, {bound, bound}}, log_modulus, LNGAMMA_ERROR, v + 1, x, y, offset);
}

bool struve_tanh_sinh(double v, double x, double y, bool modified, GuardedComplex& value,
                      ExtReal& offset)
{
    const ExtReal ev = v, ex = x, ey = y;
    ExtComplex sum = {0, 0};
    ExtComplex magnitude = {0, 0};
    ExtComplex previous = {0, 0};
    ExtReal h = 1;
    for (int level = 0; level <= TANH_SINH_LAST_LEVEL; ++level) {
        // Level 0 takes every multiple of 1 in the range, each later level
        // the odd multiples of its halved step.
        const ExtReal start = level == 0 ? 0 : h / 2;
        const ExtReal stride = level == 0 ? 1 : h;
        if (level > 0) h /= 2;
        for (ExtReal u = start; u <= TANH_SINH_RANGE; u += stride) {
            for (const int side : {1, -1}) {
                if (u == 0 && side < 0) continue;
                const ExtReal signed_u = side * u;
                ExtComplex m;
                const ExtComplex f = tanh_sinh_sample(ev, ex, ey, signed_u, modified, m);
                sum.re += f.re;
                sum.im += f.im;
                magnitude.re += m.re;
                magnitude.im += m.im;
            }
        }
        const ExtComplex integral = {sum.re * h, sum.im * h};
        const ExtComplex change = {std::fabs(integral.re - previous.re),
                                   std::fabs(integral.im - previous.im)};
        previous = integral;
        if (level < TANH_SINH_FIRST_LEVEL) continue;
        // Where the samples' rounding exceeds the agreement sought, the
        // levels agree only up to that rounding.
        const ExtComplex rounding = {SAMPLE_ROUNDING * h * magnitude.re,
                                     SAMPLE_ROUNDING * h * magnitude.im};
        const ExtReal sought = TANH_SINH_AGREEMENT * modulus(integral);
        if (change.re <= sought + ROUNDING_AGREEMENT * rounding.re &&
            change.im <= sought + ROUNDING_AGREEMENT * rounding.im) {
            const ExtComplex error = {change.re + rounding.re, change.im + rounding.im};
            const ExtReal log_w = 0.5L * ext_log(ex * ex + ey * ey) - LN_2;
            const ExtReal log_modulus = LN_2 + ev * log_w - 0.5L * LN_PI - real_lngamma(v + 0.5);
            value = scaled({integral, error}, log_modulus, LNGAMMA_ERROR, v, x, y, offset);
            return true;
        }
    }
    return false;
}
