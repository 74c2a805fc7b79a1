// ln x = k ln 2 + 2 atanh((m - 1)/(m + 1)) with x = m 2^k, m in [1/sqrt 2, sqrt 2);
// e^x = 2^k e^r with r = x - k ln 2 in [-ln 2 / 2, ln 2 / 2], its Taylor
// series; sin and cos of t - n pi/2 in [-pi/4, pi/4] by their Taylor series.
// ln 2 and pi/2 are split in parts of 32 bits, so that k ln 2 and n pi/2 are
// exact in their leading parts (Cody and Waite).
#include "extended_elementary.h"

#include <cmath>

#include "xmath/kernel.h"

namespace {

constexpr ExtReal LN2_HI = 0xb17217f800000000p-64L;
constexpr ExtReal LN2_LO = -0xb8c21950d87131a0p-98L;
constexpr ExtReal INV_LN2 = 0xb8aa3b295c17f0bcp-63L;
constexpr ExtReal HALF_PI_1 = 0xc90fdaa200000000p-63L;
constexpr ExtReal HALF_PI_2 = 0x85a308d300000000p-97L;
constexpr ExtReal HALF_PI_3 = 0x98cc51701b839a25p-132L;
constexpr ExtReal INV_HALF_PI = 0xa2f9836e4e44152ap-64L;
constexpr ExtReal PI = 0xc90fdaa22168c235p-62L;
constexpr ExtReal SQRT_HALF = 0xb504f333f9de6484p-64L;
constexpr ExtReal TERM_TOLERANCE = 1e-22L;

}  // namespace

ExtReal precise_log(ExtReal x)
{
    int k = 0;
    ExtReal m = std::frexp(x, &k);  // x = m 2^k, m in [1/2, 1)
    if (m < SQRT_HALF) {
        m *= 2;
        --k;
    }
    const ExtReal s = (m - 1) / (m + 1);
    const ExtReal s2 = s * s;
    ExtReal power = s;
    ExtReal sum = 0;
    for (int n = 1; n < 60; n += 2) {
        const ExtReal term = power / n;
        sum += term;
        if (std::fabs(term) <= TERM_TOLERANCE * std::fabs(sum)) break;
        power *= s2;
    }
    return (k * LN2_HI + 2 * sum) + k * LN2_LO;
}

ExtReal precise_exp(ExtReal x)
{
    if (x > 12000) return HUGE_VALL;
    if (x < -12000) return 0;
    const ExtReal k = std::floor(x * INV_LN2 + 0.5L);
    const ExtReal r = (x - k * LN2_HI) - k * LN2_LO;
    ExtReal term = 1;
    ExtReal sum = 1;
    for (int n = 1; n < 40; ++n) {
        term *= r / n;
        sum += term;
        if (std::fabs(term) <= TERM_TOLERANCE * sum) break;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

void precise_sincos(ExtReal t, ExtReal& sine, ExtReal& cosine)
{
    const ExtReal n = std::floor(t * INV_HALF_PI + 0.5L);
    const ExtReal r = ((t - n * HALF_PI_1) - n * HALF_PI_2) - n * HALF_PI_3;
    const ExtReal r2 = r * r;
    ExtReal s = r;
    ExtReal c = 1;
    ExtReal ts = r;
    ExtReal tc = 1;
    for (int k = 1; k < 20; ++k) {
        ts *= -r2 / ((2 * k) * (2 * k + 1));
        tc *= -r2 / ((2 * k - 1) * (2 * k));
        s += ts;
        c += tc;
        if (std::fabs(tc) <= TERM_TOLERANCE) break;
    }
    const ExtReal quadrant = n - 4 * std::floor(n / 4);
    if (quadrant == 0) {
        sine = s;
        cosine = c;
    } else if (quadrant == 1) {
        sine = c;
        cosine = -s;
    } else if (quadrant == 2) {
        sine = -s;
        cosine = -c;
    } else {
        sine = -c;
        cosine = s;
    }
}

ExtReal precise_arg(ExtReal y, ExtReal x)
{
    if (y == 0) return x < 0 ? PI : 0;
    const ExtReal first = ext_arg(static_cast<double>(y), static_cast<double>(x));
    ExtReal s;
    ExtReal c;
    precise_sincos(first, s, c);
    // The point rotated back by the first angle lies within about 1e-16 of
    // the positive real axis; its angle is the correction.
    return first + (y * c - x * s) / (x * c + y * s);
}
