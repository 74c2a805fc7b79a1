/*
 * Certifies each part of a complex value for display from its error estimate, and zeroes tiny
 * parts that their error swamps.
 */
#include "shown_digits.h"

#include <cmath>

namespace {

bool part_certified(ExtReal part, ExtReal error, ExtReal other)
{
    const ExtReal p = std::fabs(part), q = std::fabs(other);
    if (!(error <= SHOWN_ERROR * (p > q ? p : q))) return false;
    // A part below 1e-6 of the other, such as 1e-8 beside 1, needs only the first test.
    return p < OWN_DIGITS_LEVEL * q || error <= SHOWN_ERROR * p;
}

}  // namespace

bool digits_certified(ExtComplex value, ExtComplex error)
{
    return part_certified(value.re, error.re, value.im) && part_certified(value.im, error.im, value.re);
}

ExtReal flush_unresolved(ExtReal part, ExtReal error)
{
    const ExtReal p = std::fabs(part);
    return p <= FLUSH_LEVEL && p <= error ? 0 : part;
}
