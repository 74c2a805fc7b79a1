// The Bessel-family functions next to the positive real axis, with an error
// bound for each part: a part far below the other (Im Jv(x + iy) is about
// y Jv'(x)) keeps its own digits, where the other methods bound the error
// by the modulus.
#pragma once

#include "bessel_fallback.h"
#include "rounding_guard.h"

// The kind at v and x + iy, x > 0, |y| <= x / 4, from the Taylor series
// about the real point x (see the source); unbounded where the values on
// the axis are not certified or the series does not settle.
GuardedComplex near_axis_taylor(BesselKind kind, double v, double x, double y);
