// The ascending series of the Anger and Weber functions (DLMF 11.10.1-4).
//
// Each of S1 and S2 has the form sum_k T_k with
//   T_k = (-1)^k w^(2k+2c) / (Gamma(k + 1 + c + a) Gamma(k + 1 + c - a)),
// w = z/2, a = v/2, c = 0 (S1) or 1/2 (S2), and T_k = T_(k-1) (-w^2) /
// ((k + c + a)(k + c - a)). The first coefficient comes from the reflection
// formula: 1/(Gamma(1 + a) Gamma(1 - a)) = sin(a pi)/(a pi) and
// 1/(Gamma(3/2 + a) Gamma(3/2 - a)) = cos(a pi)/(pi (1/4 - a^2)). Where it
// vanishes (v even for S1, v odd for S2) the first terms vanish with it and
// the sum starts at k0 = |a| - c with T_k0 = (-1)^k0 w^|v| / |v|!.
//
// The rounding of either part is bounded by 6 units per step of the
// moduli of the terms plus one unit of the sum of their moduli per
// addition, so a part whose terms cancel carries the bound of its largest
// terms. The tail after the terms have begun to fall by half at each step
// is at most the last term.
#include "anger_weber_series.h"

#include <cmath>

#include "calculators/bessel_common/quadrature.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/real_gamma.h"
#include "xmath/wide_real.h"

namespace {

constexpr ExtReal UNIT_ROUNDING = 0x1p-64L;
constexpr ExtReal SERIES_TOLERANCE = 1e-22L;
constexpr ExtReal WIDE_SERIES_TOLERANCE = 1e-40L;
constexpr ExtReal EXT_PI = 3.14159265358979323846L;

// The relative error of reduced_sin_pi and reduced_cos_pi: the rounding of
// the double angle, of the double pi and of the double sine.
constexpr ExtReal REDUCED_ANGLE_ROUNDING = 2.5e-16L;

struct SeriesSum {
    ExtComplex value;
    ExtComplex error;
};

ExtReal modulus(ExtComplex a)
{
    return std::sqrt(a.re * a.re + a.im * a.im);
}

// sum_k T_k of offset c (0 or 1/2) for a = v/2 and w = z/2.
SeriesSum ascending_sum(ExtReal a, ExtReal c, ExtComplex w, double v)
{
    const ExtComplex w2 = cx_mul(w, w);
    const ExtComplex minus_w2 = {-w2.re, -w2.im};
    const ExtReal w2_size = std::sqrt(w2.re * w2.re + w2.im * w2.im);

    // The first nonzero term: its index, coefficient and power of w.
    const double twice_start = c == 0 ? v : v - 1;  // 2(a - c): even when the coefficient vanishes
    const bool starts_late = dfloor(twice_start / 2) == twice_start / 2 && !(c == 0 && v == 0) &&
                             !(c != 0 && std::fabs(v) == 1);
    int k0 = 0;
    ExtReal coefficient;
    int power_of_w;
    if (starts_late) {
        k0 = static_cast<int>(std::fabs(a) - c);
        power_of_w = static_cast<int>(std::fabs(v));
        coefficient = k0 % 2 == 0 ? 1 : -1;
        for (int j = 2; j <= power_of_w; ++j) coefficient /= j;
    } else if (c == 0) {
        power_of_w = 0;
        coefficient = a == 0 ? 1 : reduced_sin_pi(static_cast<double>(a)) / (EXT_PI * a);
    } else {
        power_of_w = 1;
        coefficient = std::fabs(v) == 1
                          ? 1
                          : reduced_cos_pi(static_cast<double>(a)) / (EXT_PI * (0.25L - a * a));
    }
    ExtComplex term = {coefficient, 0};
    for (int j = 0; j < power_of_w; ++j) term = cx_mul(term, w);
    ExtReal size = modulus(term);
    ExtComplex sum = term;
    ExtReal size_sum = size;
    ExtReal weighted = size * (power_of_w + 1);
    int steps = power_of_w + 1;
    for (int k = k0 + 1;; ++k) {
        const ExtReal denominator = (k + c + a) * (k + c - a);
        const ExtComplex ratio = {minus_w2.re / denominator, minus_w2.im / denominator};
        term = cx_mul(term, ratio);
        size = modulus(term);
        ++steps;
        sum.re += term.re;
        sum.im += term.im;
        size_sum += size;
        weighted += steps * size;
        const bool falling = k > std::fabs(a) + 1 && 2 * w2_size < std::fabs(denominator);
        if (falling && size <= SERIES_TOLERANCE * size_sum) break;
    }
    const ExtReal bound = UNIT_ROUNDING * (6 * weighted + (steps + 1) * size_sum) + size;
    return {sum, {bound, bound}};
}

// One rounding unit of the wide arithmetic, with room: 2^-120.
constexpr ExtReal WIDE_UNIT_ROUNDING = 0x1p-120L;

struct WideComplex {
    WideReal re;
    WideReal im;
};

WideComplex wide_mul(WideComplex a, WideComplex b)
{
    return {a.re * b.re + -(a.im * b.im), a.re * b.im + a.im * b.re};
}

ExtReal wide_modulus(WideComplex a)
{
    return std::sqrt(a.re.hi * a.re.hi + a.im.hi * a.im.hi);
}

// ascending_sum in the wide arithmetic: the powers of w and the
// denominators exact, every rounding 2^-120 or below.
SeriesSum wide_ascending_sum(ExtReal a, ExtReal c, ExtReal wx, ExtReal wy, double v)
{
    // -w^2, exact: w = z/2 holds the halves of two doubles.
    const WideReal xx = exact_product(wx, wx);
    const WideReal yy = exact_product(wy, wy);
    const WideReal xy = exact_product(wx, wy);
    const WideComplex minus_w2 = {yy + -xx, -(xy * 2.0L)};
    const ExtReal w2_size = wx * wx + wy * wy;

    const double twice_start = c == 0 ? v : v - 1;
    const bool starts_late = dfloor(twice_start / 2) == twice_start / 2 && !(c == 0 && v == 0) &&
                             !(c != 0 && std::fabs(v) == 1);
    int k0 = 0;
    WideReal coefficient;
    int power_of_w;
    if (starts_late) {
        k0 = static_cast<int>(std::fabs(a) - c);
        power_of_w = static_cast<int>(std::fabs(v));
        coefficient = {k0 % 2 == 0 ? 1.0L : -1.0L, 0};
        for (int j = 2; j <= power_of_w; ++j) coefficient = coefficient / static_cast<ExtReal>(j);
    } else if (c == 0) {
        power_of_w = 0;
        coefficient = {a == 0 ? 1 : reduced_sin_pi(static_cast<double>(a)) / (EXT_PI * a), 0};
    } else {
        power_of_w = 1;
        coefficient = {std::fabs(v) == 1 ? 1
                                         : reduced_cos_pi(static_cast<double>(a)) /
                                               (EXT_PI * (0.25L - a * a)),
                       0};
    }
    WideComplex term = {coefficient, {0, 0}};
    const WideComplex w = {{wx, 0}, {wy, 0}};
    for (int j = 0; j < power_of_w; ++j) term = wide_mul(term, w);
    ExtReal size = wide_modulus(term);
    WideComplex sum = term;
    ExtReal size_sum = size;
    ExtReal weighted = size * (power_of_w + 1);
    int steps = power_of_w + 1;
    for (int k = k0 + 1;; ++k) {
        const WideReal denominator = exact_product(k + c + a, k + c - a);
        term = wide_mul(term, {minus_w2.re / denominator, minus_w2.im / denominator});
        size = wide_modulus(term);
        ++steps;
        sum = {sum.re + term.re, sum.im + term.im};
        size_sum += size;
        weighted += steps * size;
        const bool falling = k > std::fabs(a) + 1 && 2 * w2_size < std::fabs(denominator.hi);
        if (falling && size <= WIDE_SERIES_TOLERANCE * size_sum) break;
    }
    const ExtReal bound = WIDE_UNIT_ROUNDING * (6 * weighted + (steps + 1) * size_sum) + size;
    // The sum rounded to an extended real adds half a unit of it.
    const ExtComplex value = {sum.re.hi + sum.re.lo, sum.im.hi + sum.im.lo};
    return {value, {bound + UNIT_ROUNDING * std::fabs(value.re), bound + UNIT_ROUNDING * std::fabs(value.im)}};
}

// Jv or Ev from the two sums.
GuardedComplex combine(const SeriesSum& s1, const SeriesSum& s2, double v, bool weber)
{
    const ExtReal c = reduced_cos_pi(0.5 * v);
    const ExtReal s = reduced_sin_pi(0.5 * v);
    // J = c S1 + s S2, E = s S1 - c S2.
    const ExtReal f1 = weber ? s : c;
    const ExtReal f2 = weber ? -c : s;
    const auto part_error = [&](ExtReal e1, ExtReal e2, ExtReal p1, ExtReal p2) {
        const ExtReal a1 = std::fabs(f1 * p1);
        const ExtReal a2 = std::fabs(f2 * p2);
        return std::fabs(f1) * e1 + std::fabs(f2) * e2 +
               (REDUCED_ANGLE_ROUNDING + 2 * UNIT_ROUNDING) * (2 * a1 + 2 * a2);
    };
    return {{f1 * s1.value.re + f2 * s2.value.re, f1 * s1.value.im + f2 * s2.value.im},
            {part_error(s1.error.re, s2.error.re, s1.value.re, s2.value.re),
             part_error(s1.error.im, s2.error.im, s1.value.im, s2.value.im)}};
}

}  // namespace

GuardedComplex anger_weber_series(double v, double x, double y, bool weber)
{
    const ExtReal a = 0.5L * v;
    const ExtComplex w = {0.5L * x, 0.5L * y};
    return combine(ascending_sum(a, 0, w, v), ascending_sum(a, 0.5L, w, v), v, weber);
}

GuardedComplex anger_weber_wide_series(double v, double x, double y, bool weber)
{
    const ExtReal a = 0.5L * v;
    const ExtReal wx = 0.5L * x, wy = 0.5L * y;
    return combine(wide_ascending_sum(a, 0, wx, wy, v), wide_ascending_sum(a, 0.5L, wx, wy, v), v,
                   weber);
}

bool anger_below_extended_range(double v, double x, double y, GuardedComplex& value,
                                ExtReal& offset)
{
    constexpr ExtReal LOG_RANGE_END = -11000;
    constexpr ExtReal LN_2 = 0.69314718055994530942L;
    constexpr ExtReal LNGAMMA_ERROR = 5e-14L;
    const double n = std::fabs(v);
    if (dfloor(v) != v || n == 0) return false;
    const ExtReal ex = x, ey = y;
    const ExtReal log_w = 0.5L * std::log(ex * ex + ey * ey) - LN_2;
    const ExtReal log_modulus = n * log_w - real_lngamma(n + 1);
    if (!(log_modulus < LOG_RANGE_END)) return false;
    // J-n = (-1)^n Jn; (z/2)^n = |z/2|^n e^(i n arg z).
    const bool odd = dfloor(n / 2) != n / 2;
    ExtReal angle_error;
    const ExtComplex turned = rotate_by_power_of_z({v < 0 && odd ? -1.0L : 1.0L, 0}, n, x, y, angle_error);
    const ExtReal relative = LNGAMMA_ERROR + 4 * UNIT_ROUNDING * std::fabs(log_modulus);
    const ExtReal spread = relative + angle_error;
    value = {turned, {spread, spread}};
    offset = log_modulus;
    return true;
}
