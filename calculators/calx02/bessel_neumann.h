// The Bessel and Neumann calculator's evaluation: Jv(z) and Nv(z) for a real
// order -100 <= v <= 100 and z = x + iy, 0 <= x <= 1000, -100 <= y <= 100.
#pragma once

#include "calculators/bessel_common/rounding_guard.h"

// Writes result_re and result_im for Nv(z) when neumann is set, else Jv(z):
// the origin values at z = 0, the half-plane integrals for x > 0, the
// modified Bessel integrals on the imaginary axis, each shown where its
// error estimate certifies it, and the fallback elsewhere.
void evaluate_bessel_neumann(double v, double x, double y, bool neumann);

// Jv(z) or Nv(z) for x > 0 from the integrals over [0, pi] and [0, T].
GuardedComplex bessel_half_plane(double v, double x, double y, bool neumann);

// Jv(iy) or Nv(iy), y != 0, from I and K of the order |v| and argument |y|.
GuardedComplex bessel_imaginary_axis(double v, double y, bool neumann);
