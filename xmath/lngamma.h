// ln Gamma(z) for complex z by a shifted Stirling series.
#pragma once

#include "ext_real.h"

// The real part is shifted up to at least this value before the series.
constexpr double LNGAMMA_SHIFT_LIMIT = 10000;

// ln Gamma(a + ib) with a continuous imaginary part (a sum of arguments, not
// reduced to (-pi, pi]). Returns false when the Stirling series has not
// converged within its term limit; the result is then unset.
bool complex_lngamma(double a, double b, ExtComplex& result);

// Bounds on the errors of complex_lngamma(a, b) = R + iI, twice the largest
// errors measured against mpmath for 0 < a <= 1100, |b| <= 500: R within
// 4e-13 + 2e-16 |R|; I within 2.3e-13, and near the real axis within
// 1e-14 |b| ln(2 + a + |b|) + 2e-16 |I| (I is the sum of the arguments of
// the shifted factors).
ExtReal complex_lngamma_modulus_error(ExtComplex lngamma);
ExtReal complex_lngamma_angle_error(ExtComplex lngamma, double a, double b);
