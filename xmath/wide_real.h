// A real number as the unevaluated sum hi + lo of two extended reals
// (|lo| at most half a unit of hi's last place): about 128 bits, for sums
// whose terms are far larger than the sum. Built on the exact sum and
// product of two extended reals (Knuth's two-sum, Dekker's splitting with
// 2^32 + 1 for the 64-bit significand); needs rounding to nearest at 64-bit
// precision and no reassociation by the compiler.
#pragma once

#include "ext_real.h"

struct WideReal {
    ExtReal hi;
    ExtReal lo;
};

// The exact sum a + b = s + e.
inline WideReal exact_sum(ExtReal a, ExtReal b)
{
    const ExtReal s = a + b;
    const ExtReal v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// The exact product a b = p + e (no overflow in the splitting).
inline WideReal exact_product(ExtReal a, ExtReal b)
{
    constexpr ExtReal SPLITTER = 4294967297.0L;  // 2^32 + 1
    const ExtReal p = a * b;
    const ExtReal ta = SPLITTER * a;
    const ExtReal a_hi = ta - (ta - a);
    const ExtReal a_lo = a - a_hi;
    const ExtReal tb = SPLITTER * b;
    const ExtReal b_hi = tb - (tb - b);
    const ExtReal b_lo = b - b_hi;
    return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

inline WideReal normalized(ExtReal hi, ExtReal lo)
{
    const ExtReal s = hi + lo;
    return {s, lo - (s - hi)};
}

inline WideReal operator+(WideReal a, WideReal b)
{
    const WideReal s = exact_sum(a.hi, b.hi);
    return normalized(s.hi, s.lo + a.lo + b.lo);
}

inline WideReal operator-(WideReal a)
{
    return {-a.hi, -a.lo};
}

inline WideReal operator*(WideReal a, ExtReal b)
{
    const WideReal p = exact_product(a.hi, b);
    return normalized(p.hi, p.lo + a.lo * b);
}

inline WideReal operator/(WideReal a, ExtReal b)
{
    const ExtReal q = a.hi / b;
    const WideReal p = exact_product(q, b);
    const ExtReal r = ((a.hi - p.hi) - p.lo + a.lo) / b;
    return normalized(q, r);
}

inline WideReal operator*(WideReal a, WideReal b)
{
    const WideReal p = exact_product(a.hi, b.hi);
    return normalized(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline WideReal operator/(WideReal a, WideReal b)
{
    const ExtReal q = a.hi / b.hi;
    const WideReal r = a + -(b * q);
    return normalized(q, r.hi / b.hi);
}
