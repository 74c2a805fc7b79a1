// The upper incomplete gamma function G(p,z) for |z| < 0.1 and
// 0 < p < |z + 1|, without the subtraction G(z) - g(p,z) of two numbers
// close to 1/z.
#pragma once

#include "xmath/ext_real.h"

// Below this |z| the subtraction would lose digits that the result shows.
constexpr ExtReal SMALL_ORDER = 0.1L;

ExtComplex upper_gamma_small_order(ExtReal p, ExtReal x, ExtReal y);
