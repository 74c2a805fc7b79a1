// The double-precision elementary functions of the calculators.
//
// sin, cos, atan2, acos, exp, log, log10 and pow are computed here in x87 extended
// arithmetic (64-bit significand) and rounded once to double, so both builds
// run the same operations and give the same bits, whatever their runtime
// library does:
//   sin, cos: x = k pi/2 + r, |r| <= pi/4, then the Taylor series of sin r or
//     cos r. Below 2^30 the reduction subtracts k times pi/2 split into five
//     32-bit pieces (each product exact, the first two differences exact), so
//     r is accurate to about 2^-125 absolute: tiny results near multiples of
//     pi/2 keep their digits. Above 2^30 the fraction of x * 2/pi is formed
//     exactly in integer arithmetic from a 1216-bit table of 2/pi.
//   exp: x = k ln 2 + r with ln 2 in three 32-bit pieces, Taylor series of e^r.
//   log: x = 2^E m, sqrt(1/2) <= m < sqrt(2); ln m = 2 atanh((m-1)/(m+1)),
//     with the leading term carried in two extended numbers.
//   log10: ln x times log10 e; pow: e^(y ln x), with y ln x carried in two
//     extended numbers so that a large exponent does not magnify rounding.
//   atan2, acos: atan of the smaller ratio from a table of atan(i/8) and the
//     series of atan u, |u| <= 1/16; acos x = atan2(sqrt((1-x)(1+x)), x).
// The extended result carries a relative error of a few units in 2^-64, so
// the rounded double is the correctly rounded one except when the true value
// lies within about 2^-11 ulp of a midpoint between two doubles. Measured:
// correctly rounded at every argument of tests/reference/double_math_values.inc
// (sin and cos up to 1.8e308 and at doubles within 2^-61 of a multiple of
// pi/2); over millions of random arguments about 0.1% of the results differ
// by one ulp from the correctly rounded one, the worst being 0.5006 ulp from
// the true value. The test allows 0.5 + 2^-9 ulp.
// floor is the runtime library's (exact in both builds).
#include "double_math.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ext_real.h"

namespace {

// pi/2 = PIO2_1 + ... + PIO2_5 + O(2^-160); each piece has at most 32
// significant bits, so k * piece is exact for k < 2^32.
constexpr ExtReal PIO2_1 = 0x1.921fb544p+0L;
constexpr ExtReal PIO2_2 = 0x1.0b4611a8p-34L;
constexpr ExtReal PIO2_3 = -0x1.d9cceba0p-66L;
constexpr ExtReal PIO2_4 = -0x1.fc8f8cbcp-97L;
constexpr ExtReal PIO2_5 = 0x1.48127048p-130L;
constexpr ExtReal PIO2 = 1.570796326794896619231322L;
constexpr ExtReal TWO_OVER_PI = 0.6366197723675813430755351L;
constexpr ExtReal PI = 3.141592653589793238462643L;

// Below this the five-piece reduction is exact enough; k stays below 2^30.
constexpr double CODY_WAITE_LIMIT = 0x1p30;

// The binary digits of 2/pi, 32 to a word, most significant first:
// 2/pi = sum over i >= 1 of bit(i) 2^-i.
constexpr uint32_t TWO_OVER_PI_BITS[38] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab,
    0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e,
    0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b,
    0xbdf9283b, 0x1ff897ff, 0xde05980f, 0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7,
    0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1,
    0x1f8d5d08, 0x56033046, 0xfc7b6bab,
};
constexpr int WINDOW_WORDS = 7;  // 224 bits of 2/pi multiply the significand

// ln 2 = LN2_1 + LN2_2 + LN2_3 + O(2^-128), 32-bit pieces.
constexpr ExtReal LN2_1 = 0x1.62e42ff0p-1L;
constexpr ExtReal LN2_2 = -0x1.718432a0p-35L;
constexpr ExtReal LN2_3 = -0x1.b0e26340p-67L;
// ln 2 as a double and the rest.
constexpr ExtReal LN2_HI = 0x1.62e42fefa39efp-1L;
constexpr ExtReal LN2_LO = 2.319046813846299615494855e-17L;
constexpr ExtReal LOG2E = 1.442695040888963407359925L;
constexpr ExtReal LOG10E = 0.4342944819032518276511289L;

// Taylor coefficients (-1)^j / (2j+1)! of sin and (-1)^j / (2j)! of cos for
// j = 0 .. 11, and 1/n! of exp for n = 0 .. 17; every n! up to 23! is exact
// in the extended format, so each coefficient is correctly rounded. atanh
// holds 1/(2j+3), j = 0 .. 13, for (atanh s - s) / s^3; atan holds
// (-1)^j / (2j+1), j = 0 .. 10.
struct TaylorCoefficients {
    ExtReal sin[12];
    ExtReal cos[12];
    ExtReal exp[18];
    ExtReal atanh[14];
    ExtReal atan[11];
    constexpr TaylorCoefficients() : sin(), cos(), exp(), atanh(), atan()
    {
        for (int j = 0; j < 14; ++j) atanh[j] = 1.0L / (2 * j + 3);
        for (int j = 0; j < 11; ++j) atan[j] = (j % 2 ? -1.0L : 1.0L) / (2 * j + 1);
        ExtReal factorial = 1;
        for (int n = 0; n < 24; ++n) {
            if (n > 0) factorial *= n;
            const ExtReal term = ((n / 2) % 2 ? -1 : 1) / factorial;
            if (n % 2) sin[n / 2] = term;
            else cos[n / 2] = term;
            if (n < 18) exp[n] = 1 / factorial;
        }
    }
};
constexpr TaylorCoefficients TAYLOR;

// A value carried as the unevaluated sum hi + lo, |lo| <= ulp(hi).
struct TwoExt {
    ExtReal hi;
    ExtReal lo;
};

TwoExt two_sum(ExtReal a, ExtReal b)
{
    const ExtReal s = a + b;
    const ExtReal bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Exact product of two extended numbers by halving their significands.
TwoExt two_product(ExtReal a, ExtReal b)
{
    constexpr ExtReal SPLIT = 4294967297.0L;  // 2^32 + 1
    const ExtReal ca = SPLIT * a;
    const ExtReal a_hi = ca - (ca - a);
    const ExtReal a_lo = a - a_hi;
    const ExtReal cb = SPLIT * b;
    const ExtReal b_hi = cb - (cb - b);
    const ExtReal b_lo = b - b_hi;
    const ExtReal p = a * b;
    return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

// ---- sine and cosine ----

struct Reduced {
    ExtReal r;     // |r| <= about pi/4
    int quadrant;  // x = (4j + quadrant) pi/2 + r
};

Reduced reduce_small(double ax)
{
    const ExtReal x = ax;
    const int64_t k = static_cast<int64_t>(x * TWO_OVER_PI + 0.5L);
    const ExtReal kk = static_cast<ExtReal>(k);
    // x - k PIO2_1 and the next difference are exact: both lie on the grid
    // of 2^-63 and below 1 in magnitude.
    ExtReal r = (x - kk * PIO2_1) - kk * PIO2_2;
    r = ((r - kk * PIO2_3) - kk * PIO2_4) - kk * PIO2_5;
    return {r, static_cast<int>(k & 3)};
}

// Bits [pos, pos + 64) of a little-endian multi-word integer, zero outside.
uint64_t bits_at(const uint32_t* words, int count, int pos)
{
    uint64_t out = 0;
    for (int b = 63; b >= 0; --b) {
        const int p = pos + b;
        const int bit = (p < 0 || p >= 32 * count) ? 0 : (words[p / 32] >> (p % 32)) & 1;
        out = (out << 1) | static_cast<uint64_t>(bit);
    }
    return out;
}

Reduced reduce_large(double ax)
{
    // ax = m 2^e with m a 53-bit integer.
    int exponent = 0;
    const double mantissa = std::frexp(ax, &exponent);
    const uint64_t m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const int e = exponent - 53;

    // Bits i <= e - 2 of 2/pi contribute multiples of 4 to x * 2/pi and are
    // dropped; the window starts at bit i0 and holds 224 bits.
    const int i0 = e - 1 > 1 ? e - 1 : 1;
    uint32_t window[WINDOW_WORDS];  // little-endian
    const int first = (i0 - 1) / 32;
    const int shift = (i0 - 1) % 32;
    for (int j = 0; j < WINDOW_WORDS; ++j) {
        uint32_t w = TWO_OVER_PI_BITS[first + j] << shift;
        if (shift > 0) w |= TWO_OVER_PI_BITS[first + j + 1] >> (32 - shift);
        window[WINDOW_WORDS - 1 - j] = w;
    }

    // product = m * window, exactly.
    constexpr int PRODUCT_WORDS = WINDOW_WORDS + 2;
    uint32_t product[PRODUCT_WORDS] = {};
    const uint32_t m_words[2] = {static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32)};
    for (int i = 0; i < 2; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < WINDOW_WORDS; ++j) {
            const uint64_t t = static_cast<uint64_t>(m_words[i]) * window[j] + product[i + j] + carry;
            product[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        product[i + WINDOW_WORDS] = static_cast<uint32_t>(carry);
    }

    // x * 2/pi = product * 2^-F (mod 4): bits F and F+1 are the quadrant,
    // the F bits below are the fraction.
    const int F = i0 + 32 * WINDOW_WORDS - 1 - e;
    int quadrant = static_cast<int>((bits_at(product, PRODUCT_WORDS, F) & 3));
    // Clear everything from bit F up, keeping the fraction.
    for (int p = F; p < 32 * PRODUCT_WORDS; ++p) product[p / 32] &= ~(1u << (p % 32));

    bool negative = false;
    if ((product[(F - 1) / 32] >> ((F - 1) % 32)) & 1) {
        // Fraction >= 1/2: use fraction - 1 = -(2^F - fraction) / 2^F.
        uint64_t borrow = 0;
        for (int i = 0; i < PRODUCT_WORDS; ++i) {
            const uint64_t t = static_cast<uint64_t>(0) - product[i] - borrow;
            product[i] = static_cast<uint32_t>(t);
            borrow = (t >> 32) & 1;
        }
        for (int p = F; p < 32 * PRODUCT_WORDS; ++p) product[p / 32] &= ~(1u << (p % 32));
        quadrant = (quadrant + 1) & 3;
        negative = true;
    }

    int lead = F - 1;
    while (lead >= 0 && !((product[lead / 32] >> (lead % 32)) & 1)) --lead;
    if (lead < 0) return {0, quadrant};
    const uint64_t hi = bits_at(product, PRODUCT_WORDS, lead - 63);
    const uint64_t lo = bits_at(product, PRODUCT_WORDS, lead - 127);
    const ExtReal fraction = std::ldexp(static_cast<ExtReal>(hi) + std::ldexp(static_cast<ExtReal>(lo), -64),
                                        lead - 63 - F);
    const ExtReal r = fraction * PIO2;
    return {negative ? -r : r, quadrant};
}

// sin r and cos r for |r| <= about pi/4: the series to r^23 and r^22, whose
// first omitted terms are below 2^-75 relative.
ExtReal sin_series(ExtReal r)
{
    const ExtReal r2 = r * r;
    ExtReal s = TAYLOR.sin[11];
    for (int j = 10; j >= 0; --j) s = s * r2 + TAYLOR.sin[j];
    return r * s;
}

ExtReal cos_series(ExtReal r)
{
    const ExtReal r2 = r * r;
    ExtReal c = TAYLOR.cos[11];
    for (int j = 10; j >= 0; --j) c = c * r2 + TAYLOR.cos[j];
    return c;
}

Reduced reduce(double ax)
{
    return ax < CODY_WAITE_LIMIT ? reduce_small(ax) : reduce_large(ax);
}

// ---- arc tangent ----

// atan(i/8), i = 0 .. 8.
constexpr ExtReal ATAN_EIGHTHS[9] = {
    0.0L,
    0.1243549945467614350313548L,
    0.2449786631268641541720825L,
    0.3587706702705722203959201L,
    0.4636476090008061162142562L,
    0.5585993153435624359715082L,
    0.6435011087932843868028092L,
    0.7188299996216245054170142L,
    0.7853981633974483096156608L,
};

// atan q for 0 <= q <= 1: with c = i/8 the nearest eighth,
// atan q = atan c + atan u, u = (q - c) / (1 + qc), |u| <= 1/16, and the
// series of atan u to u^21 (first omitted term below 2^-90).
ExtReal atan_unit(ExtReal q)
{
    const int i = static_cast<int>(q * 8 + 0.5L);
    const ExtReal c = i / 8.0L;
    const ExtReal u = (q - c) / (1 + q * c);
    const ExtReal u2 = u * u;
    ExtReal s = TAYLOR.atan[10];
    for (int j = 9; j >= 0; --j) s = s * u2 + TAYLOR.atan[j];
    return ATAN_EIGHTHS[i] + u * s;
}

// The angle of the point (x, y) in [-pi, pi], in extended precision, with
// the signed zeros and infinities of the C library's atan2.
ExtReal atan2_ext(ExtReal y, ExtReal x)
{
    const ExtReal ax = std::fabs(x);
    const ExtReal ay = std::fabs(y);
    ExtReal theta = 0;  // the angle of (|x|, |y|), in [0, pi/2]
    if (std::isinf(ax) && std::isinf(ay)) theta = PI / 4;
    else if (std::isinf(ay) || ax == 0) theta = ay == 0 ? 0 : PI / 2;
    else if (std::isinf(ax) || ay == 0) theta = 0;
    else if (ay <= ax) theta = atan_unit(ay / ax);
    else theta = PI / 2 - atan_unit(ax / ay);
    if (std::signbit(x)) theta = PI - theta;
    return std::signbit(y) ? -theta : theta;
}

// ---- exponential and logarithm ----

// e^(hi + lo) for |hi| <= 800, |lo| <= about 2^-60 |hi|, in extended.
ExtReal exp_two(ExtReal hi, ExtReal lo)
{
    const ExtReal t = hi * LOG2E;
    const int k = static_cast<int>(t < 0 ? t - 0.5L : t + 0.5L);
    const ExtReal kk = k;
    // hi - k LN2_1 is exact (the two are within a factor 2 of each other).
    const ExtReal r = ((hi - kk * LN2_1) - kk * LN2_2) - kk * LN2_3 + lo;
    ExtReal s = TAYLOR.exp[17];
    for (int n = 16; n >= 0; --n) s = s * r + TAYLOR.exp[n];
    return std::ldexp(s, k);
}

// ln x for a finite x > 0, as hi + lo with a relative error near 2^-70.
TwoExt log_two(double x)
{
    int E = 0;
    double m = std::frexp(x, &E);  // 1/2 <= m < 1
    if (m < 0.70710678118654752) {
        m *= 2;
        --E;
    }
    const ExtReal f = m - 1.0;  // exact
    const ExtReal d = static_cast<ExtReal>(m) + 1;  // exact
    // s = f / d as s_hi + s_lo.
    const ExtReal s_hi = f / d;
    const TwoExt sd = two_product(s_hi, d);
    const ExtReal s_lo = ((f - sd.hi) - sd.lo) / d;
    // ln m = 2s + 2 s^3 (1/3 + s^2/5 + s^4/7 + ...), s^2 <= 0.0295.
    const ExtReal s2 = s_hi * s_hi;
    ExtReal tail = TAYLOR.atanh[13];
    for (int j = 12; j >= 0; --j) tail = tail * s2 + TAYLOR.atanh[j];
    tail = 2 * s_hi * s2 * tail;
    const ExtReal kE = E;
    const TwoExt lead = two_sum(kE * LN2_HI, 2 * s_hi);  // kE * LN2_HI is exact
    return two_sum(lead.hi, lead.lo + (2 * s_lo + tail + kE * LN2_LO));
}

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

bool is_integer(double y) { return std::floor(y) == y; }

bool is_odd_integer(double y)
{
    return is_integer(y) && std::fabs(y) < 0x1p53 && (static_cast<int64_t>(y) & 1) != 0;
}

}  // namespace

double dsin(double x)
{
    if (!std::isfinite(x)) return NOT_A_NUMBER;
    const Reduced red = reduce(std::fabs(x));
    ExtReal v = 0;
    switch (red.quadrant) {
        case 0: v = sin_series(red.r); break;
        case 1: v = cos_series(red.r); break;
        case 2: v = -sin_series(red.r); break;
        default: v = -cos_series(red.r); break;
    }
    return static_cast<double>(std::signbit(x) ? -v : v);
}

double dcos(double x)
{
    if (!std::isfinite(x)) return NOT_A_NUMBER;
    const Reduced red = reduce(std::fabs(x));
    ExtReal v = 0;
    switch (red.quadrant) {
        case 0: v = cos_series(red.r); break;
        case 1: v = -sin_series(red.r); break;
        case 2: v = -cos_series(red.r); break;
        default: v = sin_series(red.r); break;
    }
    return static_cast<double>(v);
}

double datan2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y)) return NOT_A_NUMBER;
    return static_cast<double>(atan2_ext(y, x));
}

double dacos(double x)
{
    if (!(std::fabs(x) <= 1)) return NOT_A_NUMBER;
    // sqrt(1 - x^2) with the factor near 0 formed exactly.
    const ExtReal s = std::sqrt((1 - static_cast<ExtReal>(x)) * (1 + static_cast<ExtReal>(x)));
    return static_cast<double>(atan2_ext(s, x));
}

double dexp(double x)
{
    if (std::isnan(x)) return x;
    if (x > 710) return INFINITE;
    if (x < -746) return 0;
    return static_cast<double>(exp_two(x, 0));
}

double dlog(double x)
{
    if (std::isnan(x) || x < 0) return NOT_A_NUMBER;
    if (x == 0) return -INFINITE;
    if (x == INFINITE) return x;
    const TwoExt l = log_two(x);
    return static_cast<double>(l.hi + l.lo);
}

double dlog10(double x)
{
    if (std::isnan(x) || x < 0) return NOT_A_NUMBER;
    if (x == 0) return -INFINITE;
    if (x == INFINITE) return x;
    const TwoExt l = log_two(x);
    return static_cast<double>((l.hi + l.lo) * LOG10E);
}

double dpow(double x, double y)
{
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return NOT_A_NUMBER;
    const bool y_odd = is_odd_integer(y);
    if (x == 0) {
        if (y < 0) return y_odd ? std::copysign(INFINITE, x) : INFINITE;
        return y_odd ? x : 0.0;
    }
    if (std::isinf(y)) {
        const double ax = std::fabs(x);
        if (ax == 1) return 1;
        return (ax < 1) == (y < 0) ? INFINITE : 0.0;
    }
    if (std::isinf(x)) {
        const double magnitude = y > 0 ? INFINITE : 0.0;
        return x < 0 && y_odd ? -magnitude : magnitude;
    }
    if (x < 0 && !is_integer(y)) return NOT_A_NUMBER;

    const TwoExt l = log_two(std::fabs(x));
    // z = y ln|x| carried as z.hi + z.lo.
    const TwoExt yl = two_product(y, l.hi);
    const TwoExt z = two_sum(yl.hi, yl.lo + y * l.lo);
    double magnitude = 0;
    if (z.hi > 800) magnitude = INFINITE;
    else if (z.hi < -800) magnitude = 0;
    else magnitude = static_cast<double>(exp_two(z.hi, z.lo));
    return x < 0 && y_odd ? -magnitude : magnitude;
}

double dfloor(double x) { return std::floor(x); }

double log10_e() { return dlog10(dexp(1.0)); }
