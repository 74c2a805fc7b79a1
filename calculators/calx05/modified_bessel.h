// Modified Bessel functions Iv(z) and Kv(z) of real order -100 <= v <= 100
// and complex argument z = x + iy, 0 <= x <= 100, -100 <= y <= 100.
#pragma once

#include "calculators/bessel_common/rounding_guard.h"

// Writes result_re and result_im for Iv(z) (for_k false) or Kv(z): the
// integrals where their error estimates certify them.
void evaluate_modified_bessel(double v, double x, double y, bool for_k);

// The half-plane integrals (x != 0) and the imaginary axis (x = 0, y != 0),
// with the error estimates of their parts.
GuardedComplex modified_bessel_half_plane(double v, double x, double y, bool for_k);
GuardedComplex modified_bessel_imaginary_axis(double v, double y, bool for_k);
