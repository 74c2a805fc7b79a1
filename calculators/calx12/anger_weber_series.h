// The ascending series of the Anger and Weber functions, with an estimate
// of its rounding and truncation error.
#pragma once

#include "calculators/bessel_common/reduced_angles.h"
#include "calculators/bessel_common/rounding_guard.h"


// Jv(z) (weber false) or Ev(z) (weber true) for z = x + iy:
//   Jv = cos(v pi/2) S1 + sin(v pi/2) S2,  Ev = sin(v pi/2) S1 - cos(v pi/2) S2,
//   S1 = sum_k (-1)^k (z/2)^(2k)   / (Gamma(k + 1 + v/2)   Gamma(k + 1 - v/2)),
//   S2 = sum_k (-1)^k (z/2)^(2k+1) / (Gamma(k + 3/2 + v/2) Gamma(k + 3/2 - v/2)).
// The error bounds grow with the terms where they cancel: about e^(|z| -
// |Im z|) times the rounding where |z| exceeds |v|.
GuardedComplex anger_weber_series(double v, double x, double y, bool weber);

// The same series summed in about 128-bit arithmetic (xmath/wide_real.h),
// for the points where the terms cancel beyond the extended precision but
// not beyond twice it (|v| and |z| both large, the value far below the
// largest term).
GuardedComplex anger_weber_wide_series(double v, double x, double y, bool weber);

// Jn(z) = Jn(z) for an integer order n != 0 (weber false) where |z| is so
// small that the series' first term (z/2)^|n| / |n|! lies below e^-11000,
// near the end of the extended range: that term on the logarithmic scale,
// the next one below e^-200 of it. The value is e^offset times the one
// returned. False elsewhere, where the series itself holds its terms.
bool anger_below_extended_range(double v, double x, double y, GuardedComplex& value,
                                ExtReal& offset);
