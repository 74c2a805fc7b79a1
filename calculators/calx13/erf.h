// The error function calculator's evaluation: the unnormalised Erf(z) and
// Erfc(z) for -100 <= Re z, Im z <= 100.
#pragma once

#include "xmath/ext_real.h"

// Writes result_re and result_im for Erf(x + iy), or Erfc(x + iy) when
// `complementary` is set. A failure of the acceleration writes
// "NOT CONVERGED" in both (write_failure, which sets calc_error).
void evaluate_erf(double x, double y, bool complementary);

// The iterated Aitken process run in place over the 200 partial sums T:
// true with the accepted value in `result` when a second difference falls
// within 1e-11, false when none does.
bool iterated_aitken(ExtReal* T, ExtReal& result);
