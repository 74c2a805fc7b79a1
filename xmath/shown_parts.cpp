/*
 * Decides which parts of a complex value may be shown from per-part absolute error bounds:
 * part_errors derives bounds from modulus and angle errors, sum_of adds bounds from separate
 * sources, and shown_parts judges each part against the least magnitude the other part can have.
 */
#include "shown_parts.h"

#include <cmath>

namespace {

// The part to show of `part` with error bound `error` beside a part that
// is at least `other_least` in magnitude.
std::optional<ExtReal> shown_part(ExtReal part, ExtReal error, ExtReal other_least)
{
    const ExtReal size = std::fabs(part);
    // A NaN bound fails error >= 0 and is rejected.
    if (!std::isfinite(part) || !(error >= 0)) return std::nullopt;
    if (error <= OWN_DIGITS_SHARE * size) return part;
    // When the other part's error exceeds its size, other_least is negative, so this test fails.
    if (size + error <= ZERO_SHARE * other_least) return 0;
    return std::nullopt;
}

}  // namespace

PartErrors part_errors(ExtComplex v, ExtReal relative, ExtReal angle, ExtReal absolute)
{
    const ExtReal a = std::fabs(v.re);
    const ExtReal b = std::fabs(v.im);
    return {a * relative + b * angle + absolute, b * relative + a * angle + absolute};
}

PartErrors sum_of(PartErrors a, PartErrors b)
{
    return {a.re + b.re, a.im + b.im};
}

std::optional<ExtComplex> shown_parts(ExtComplex value, PartErrors errors)
{
    const std::optional<ExtReal> re =
        shown_part(value.re, errors.re, std::fabs(value.im) - errors.im);
    const std::optional<ExtReal> im =
        shown_part(value.im, errors.im, std::fabs(value.re) - errors.re);
    if (!re || !im) return std::nullopt;
    return ExtComplex{*re, *im};
}
