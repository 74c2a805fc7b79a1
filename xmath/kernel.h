// Elementary functions on extended reals. The constants of the range
// reductions hold double-precision values, which fixes their accuracy at
// about 1e-16 relative; the calculators' displayed digits depend on that.
#pragma once

#include "ext_real.h"

// The double values of the reduction constants, widened to ExtReal.
constexpr ExtReal EXT_SQRT2 = 0x1.6a09e667f3bcdp+0;
constexpr ExtReal EXT_INV_SQRT2 = 0x1.6a09e667f3bcdp-1;
constexpr ExtReal EXT_LN2 = 0x1.62e42fefa39efp-1;
constexpr ExtReal EXT_LOG2E = 0x1.71547652b82fep+0;

// Square root by Newton's iteration from above; -1 for a negative x.
ExtReal ext_sqrt(ExtReal x);

// Natural logarithm for x > 0 (+infinity for +infinity, NaN for NaN).
ExtReal ext_log(ExtReal x);

// x * 2^n by repeated squaring of the base; exact while nothing overflows.
ExtReal ext_scale2(ExtReal x, int n);

// e^x; the caller keeps x inside the extended range.
ExtReal ext_exp(ExtReal x);

// Bernoulli number B(n) for 0 <= n <= 200, with B(1) = +1/2.
ExtReal ext_bernoulli(int n);

// Angle of the point (x, y) in (-pi, pi], in double precision.
double ext_arg(double y, double x);
