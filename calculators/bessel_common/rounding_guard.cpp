#include "rounding_guard.h"

#include "shell/calc_definition.h"
#include "xmath/double_math.h"

ExtReal pi_multiple_error(double m)
{
    const double twice = 2 * m;
    if (dfloor(twice) == twice) return 0;
    return angle_error(m * DOUBLE_PI);
}

void guard_part(Guarded part)
{
    if (part.error > SHOWN_RESOLUTION * std::fabs(part.value)) calc_error = 1;
}

void guard_discretization(Guarded part)
{
    if (part.error > DISCRETIZATION_RESOLUTION * std::fabs(part.value)) calc_error = 1;
}

void guard_flushed_part(Guarded part)
{
    if (std::fabs(part.value) <= FLUSH_LEVEL) return;
    guard_part(part);
}
