#include "shown_parts.h"

#include <cmath>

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

bool parts_certified(ExtComplex v, PartErrors e)
{
    constexpr ExtReal SHOWN_ERROR = 5e-8L;
    constexpr ExtReal SMALL_PART = 1e-6L;
    const ExtReal a = std::fabs(v.re);
    const ExtReal b = std::fabs(v.im);
    const ExtReal larger = a > b ? a : b;
    if (!(e.re <= SHOWN_ERROR * larger && e.im <= SHOWN_ERROR * larger)) return false;
    if (a >= SMALL_PART * b && !(e.re <= SHOWN_ERROR * a)) return false;
    if (b >= SMALL_PART * a && !(e.im <= SHOWN_ERROR * b)) return false;
    return true;
}
