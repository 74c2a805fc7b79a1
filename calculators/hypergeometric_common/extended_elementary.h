// Logarithm, exponential, sine, cosine and angle correct to a few units of
// the extended format's last place. The kernel's functions take their
// reduction constants as doubles (about 1e-16 relative); the error bounds of
// the hypergeometric routes, whose terms may cancel by several orders, need
// the extended precision throughout.
#pragma once

#include "xmath/ext_real.h"

// A bound on the relative error of these functions (for the angle and the
// sine and cosine, of the reduced argument), with a margin.
constexpr ExtReal EXTENDED_ROUNDING = 1e-18L;

// ln x for x > 0.
ExtReal precise_log(ExtReal x);

// e^x; 0 or infinity outside the extended range.
ExtReal precise_exp(ExtReal x);

// sin t and cos t for |t| below 1e9.
void precise_sincos(ExtReal t, ExtReal& sine, ExtReal& cosine);

// The angle of the point (x, y) in (-pi, pi]; pi on the negative real axis
// for y = +0 or -0.
ExtReal precise_arg(ExtReal y, ExtReal x);
