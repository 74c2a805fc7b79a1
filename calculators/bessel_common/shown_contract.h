// When a computed value with error estimates may be shown with seven
// digits, and when a part of it may be shown as 0E+00.
#pragma once

#include <cmath>

#include "xmath/ext_real.h"
#include "xmath/shown_parts.h"

// parts_certified for a value and the error estimates of its two parts.
inline bool contract_met(ExtComplex value, ExtComplex error)
{
    return parts_certified(value, {error.re, error.im});
}

// A part below 1e-10 of the other may be shown as 0E+00. A part whose error
// estimate leaves none of its seventh digit and which, error included, lies
// below that share is shown so: it is rounding noise of a part that may
// vanish (Re J3(30i) = 0 from a grid whose samples are of size 1e13).
inline ExtReal part_or_zero(ExtReal part, ExtReal error, ExtReal other)
{
    constexpr ExtReal OWN_DIGITS_ERROR = 5e-8L;
    constexpr ExtReal ZERO_SHARE = 1e-10L;
    const ExtReal a = std::fabs(part);
    if (error > OWN_DIGITS_ERROR * a && a + error <= ZERO_SHARE * std::fabs(other)) return 0;
    return part;
}

// contract_met, and every part above the zero share of the other known to
// its own seventh digit, or small enough with its error to be shown as 0.
inline bool all_digits_met(ExtComplex value, ExtComplex error)
{
    constexpr ExtReal OWN_DIGITS_ERROR = 5e-8L;
    constexpr ExtReal ZERO_SHARE = 1e-10L;
    const auto own = [](ExtReal part, ExtReal e, ExtReal other) {
        return e <= OWN_DIGITS_ERROR * std::fabs(part) ||
               std::fabs(part) + e <= ZERO_SHARE * std::fabs(other);
    };
    return contract_met(value, error) && own(value.re, error.re, value.im) &&
           own(value.im, error.im, value.re);
}
