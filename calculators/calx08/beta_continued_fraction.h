// B(z,p,q) by the continued fraction of the incomplete beta function, on
// the logarithmic scale, with a bound on its error.
#pragma once

#include "calculators/hypergeometric_common/estimate.h"

// B(z,p,q) = e^scale * value (within value's error bounds) for real p, q > 0
// and 0 < Re z < 1; false when the continued fraction does not settle within
// 20000 steps or has lost its digits.
bool beta_continued_fraction(ExtReal p, ExtReal q, ExtComplex z, ExtReal& scale, Estimate& value);
