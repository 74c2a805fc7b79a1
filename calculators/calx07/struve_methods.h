// The analytic methods of the Struve calculator, each with an estimate of
// its error: the power series and the integral on [0, 1] by the tanh-sinh
// rule. The calculator's grid falls back on them where it cannot be
// certified to seven digits.
#pragma once

#include "calculators/bessel_common/rounding_guard.h"

// Hv(z) (modified false) or Lv(z) (modified true), z = x + iy != 0, by
//   Hv(z) = (z/2)^(v+1) sum_k (-1)^k (z/2)^(2k) / (Gamma(k + 3/2) Gamma(k + v + 3/2)),
//   Lv(z) = (z/2)^(v+1) sum_k        (z/2)^(2k) / (Gamma(k + 3/2) Gamma(k + v + 3/2)),
// (z/2)^(v+1) with the principal arg z. The error bound grows with the
// terms where they cancel: about e^(|z| - |Im z|) (Hv) or e^(|z| - |Re z|)
// (Lv) times the rounding.
// The value is e^offset times the one returned; offset is 0 but where the
// value lies beyond the extended range.
GuardedComplex struve_series(double v, double x, double y, bool modified, ExtReal& offset);

// The same functions by
//   Hv(z) = 2 (z/2)^v / (sqrt(pi) Gamma(v + 1/2)) integral_0^1 (1 - t^2)^(v - 1/2) sin(z t) dt,
//   Lv(z) = the same with sinh(z t),
// the integral by the tanh-sinh rule, which keeps its exponential
// convergence at the weight's singularity at t = 1; the step is halved
// until two successive values agree. False when they never do.
bool struve_tanh_sinh(double v, double x, double y, bool modified, GuardedComplex& value,
                      ExtReal& offset);
