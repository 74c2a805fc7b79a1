// Values of the Bessel family on a logarithmic scale: e^scale times a
// factor, for the values at small |z| and large order that leave the
// extended range (J80(1e-70) is about 1E-5743, N100(1e-300) about
// 1E+30000), which the formatter shows from their logarithms.
#pragma once

#include "rounding_guard.h"

// The value e^scale * factor; the error estimates of the factor's parts are
// those of the value divided by e^scale. The scale is exact: its own
// rounding is counted in the factor's error.
struct ScaledComplex {
    GuardedComplex factor;
    ExtReal scale;
};

// The magnitude of a natural logarithm beyond which its exponential leaves
// the extended range (e^11356 is about 1.2E+4932).
constexpr ExtReal EXTENDED_LOG_RANGE = 11300;

// a + c b for a complex coefficient c known to within c_error (absolute),
// on the common scale of a and b, else on the scale where the larger has a
// factor of size 1. The smaller may underflow on that scale: it then lies
// below e^-11300 of the larger, far below the rounding of the sum.
ScaledComplex scaled_combine(const ScaledComplex& a, ExtComplex c, ExtReal c_error, const ScaledComplex& b);

// c b for a complex coefficient c known to within c_error.
ScaledComplex scaled_times(ExtComplex c, ExtReal c_error, const ScaledComplex& b);

// The value itself, where it and its error estimates lie in the extended
// range; unbounded() elsewhere.
GuardedComplex unscaled(const ScaledComplex& s);

// The value with the relative error its scale adds where it is formed or
// shown: the exponential of the scale, and the decimal logarithm of the
// value rounded to a double, each about 1.2e-16 of |scale| relative.
GuardedComplex with_scale_error(const ScaledComplex& s);
