// Anger function Jv(z) and Weber function Ev(z) of real order v and complex
// argument z = x + iy, x >= 0.
#pragma once

#include "calculators/bessel_common/rounding_guard.h"
#include "xmath/ext_real.h"

// Real and imaginary part of Jv(z) (weber false) or Ev(z) (weber true) for
// z != 0, by the trapezoid rule on [0, pi], with the rounding bounds of the
// two parts.
GuardedComplex anger_weber_integral(double v, double x, double y, bool weber);

// Writes result_re and result_im for Jv(z) or Ev(z), the closed forms at
// z = 0 included.
void evaluate_anger_weber(double v, double x, double y, bool weber);
