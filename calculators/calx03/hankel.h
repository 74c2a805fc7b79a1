// The Hankel calculator's evaluation: Hv(1;z) = Jv(z) + i Nv(z) and
// Hv(2;z) = Jv(z) - i Nv(z) for a real order -100 <= v <= 100 and
// z = x + iy, 0 <= x <= 1000, -100 <= y <= 100.
#pragma once

#include "calculators/bessel_common/rounding_guard.h"

// Writes result_re and result_im for Hv(2;z) when second is set, else
// Hv(1;z): the origin values at z = 0, the half-plane integrals for x > 0,
// the modified Bessel integrals on the imaginary axis, each shown where its
// error estimate certifies it.
void evaluate_hankel(double v, double x, double y, bool second);

// Hv(1;z) or Hv(2;z) for x > 0.
GuardedComplex hankel_half_plane(double v, double x, double y, bool second);

// Hv(1;iy) or Hv(2;iy), y != 0.
GuardedComplex hankel_imaginary_axis(double v, double y, bool second);
