// The Bessel-family functions next to the positive real axis and the
// imaginary axis, with an error bound for each part: a part far below the
// other (Im Jv(x + iy) is about y Jv'(x), Re J3(x + iy) about x J3'(iy))
// keeps its own digits, where the other methods bound the error by the
// modulus.
#pragma once

#include "bessel_fallback.h"
#include "rounding_guard.h"

// The kind at v and x + iy from the Taylor series about the real point x
// (|y| <= x / 4) or the imaginary point iy (x <= |y| / 4), see the source;
// unbounded elsewhere, where the values on the axis are not certified, or
// where the series does not settle.
GuardedComplex near_axis_taylor(BesselKind kind, double v, double x, double y);
