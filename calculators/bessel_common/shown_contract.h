// When a computed part with an error estimate may be shown with seven
// digits.
#pragma once

#include <algorithm>
#include <cmath>

#include "xmath/ext_real.h"

// The error of a shown part is at most this fraction of the larger part
// and, for a part of at least CONTRACT_PART_SHARE of the other, of itself:
// half a unit of the seventh digit at the most, so that the text is the
// correctly rounded one or its neighbour.
constexpr ExtReal CONTRACT_LIMIT = 5e-8L;
constexpr ExtReal CONTRACT_PART_SHARE = 1e-6L;

inline bool part_within_contract(ExtReal part, ExtReal error, ExtReal other)
{
    const ExtReal a = std::fabs(part);
    const ExtReal b = std::fabs(other);
    if (!(error <= CONTRACT_LIMIT * std::max(a, b))) return false;
    return a < CONTRACT_PART_SHARE * b || error <= CONTRACT_LIMIT * a;
}

// A part below 1e-10 of the other may be shown as 0E+00. A part whose error
// estimate leaves none of its digits and which, error included, lies below
// that share is shown so: it is rounding noise of a part that may vanish
// (Re J3(30i) = 0 from a grid whose samples are of size 1e13).
constexpr ExtReal CONTRACT_ZERO_SHARE = 1e-10L;

inline ExtReal part_or_zero(ExtReal part, ExtReal error, ExtReal other)
{
    const ExtReal a = std::fabs(part);
    if (error > CONTRACT_LIMIT * a && a + error <= CONTRACT_ZERO_SHARE * std::fabs(other)) return 0;
    return part;
}
