/*
 * Defines the pi-multiple angle error and the unbounded failure value.
 */
#include "rounding_guard.h"

#include <limits>

#include "xmath/double_math.h"

ExtReal pi_multiple_error(double m)
{
    const double twice = 2 * m;
    // Half-integer m gives exact sines and cosines.
    if (dfloor(twice) == twice) return 0;
    return angle_error(m * DOUBLE_PI);
}

GuardedComplex unbounded()
{
    const ExtReal inf = std::numeric_limits<ExtReal>::infinity();
    return {{0, 0}, {inf, inf}};
}
