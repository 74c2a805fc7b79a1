/*
 * Decides, part by part, whether an estimate's digits may be shown: as computed, as zero beside a
 * larger part, or not at all, and the whole estimate fails if either part does.
 */
#include "certified_parts.h"

#include <cmath>

namespace {

constexpr ExtReal SHOWN_PART_ERROR = 5e-8L;

bool certified_part(ExtReal part, ExtReal error, ExtReal larger, ExtReal& shown)
{
    const ExtReal size = std::fabs(part);
    if (error <= SHOWN_PART_ERROR * size) {
        shown = part;
        return true;
    }
    if (size + error <= ZERO_SHARE * larger) {
        shown = 0;
        return true;
    }
    return false;
}

}  // namespace

bool certified_parts(const Estimate& F, ExtComplex& shown)
{
    // The larger part's sure size, value less error: 3 with error 1 counts as 2.
    const ExtReal larger = std::fmax(std::fabs(F.value.re) - F.error.re,
                                     std::fabs(F.value.im) - F.error.im);
    return certified_part(F.value.re, F.error.re, larger, shown.re) &&
           certified_part(F.value.im, F.error.im, larger, shown.im);
}

Estimate confirmed(ExtComplex S, const Estimate& V)
{
    return {S, {std::fabs(S.re - V.value.re) + V.error.re, std::fabs(S.im - V.value.im) + V.error.im}};
}
