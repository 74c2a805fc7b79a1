// ln Gamma(z) for complex z by a shifted Stirling series.
#pragma once

#include "ext_real.h"

// The real part is shifted up to at least this value before the series.
constexpr double LNGAMMA_SHIFT_LIMIT = 10000;

// ln Gamma(a + ib) with a continuous imaginary part (a sum of arguments, not
// reduced to (-pi, pi]). Returns false when the Stirling series has not
// converged within its term limit; the result is then unset.
bool complex_lngamma(double a, double b, ExtComplex& result);
