/*
 * Combines a trapezoid sum's error parts with the bound of the range left out, and bounds the tail
 * of a convex-exponent integrand beyond its grid.
 */
#include "guarded_trapezoid.h"

#include <limits>

#include "xmath/kernel.h"

ExtComplex trapezoid_error(const TrapezoidSum& sum, ExtReal cut_off)
{
    return {sum.rounding.re + sum.discretisation.re + cut_off,
            sum.rounding.im + sum.discretisation.im + cut_off};
}

ExtReal convex_tail_bound(ExtReal exponent, ExtReal slope)
{
    // The negated test also refuses a NaN slope.
    if (!(slope > 0)) return std::numeric_limits<ExtReal>::infinity();
    if (exponent > 11000) return 0;  // e^-F below the extended range
    return ext_exp(-exponent) / slope;
}
