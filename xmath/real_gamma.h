// Gamma and ln Gamma of a positive real argument.
#pragma once

#include "ext_real.h"

// Gamma(x) for x > 0 from a rational approximation of Gamma(2 + r),
// 0 <= r < 1, and the recurrence. Meant for small x (it is called with
// arguments in (1, 2]); a large x overflows the product of the recurrence.
ExtReal real_gamma(double x);

// ln Gamma(x) for 0 < x <= 2147483647; -1 outside that range and for NaN
// (ln Gamma of a positive argument is never -1: its minimum is about -0.1215).
// The cost grows linearly with x: one logarithm per unit.
ExtReal real_lngamma(double x);

// ln Gamma(x) for x > 0 in double precision, from a polynomial for Gamma on
// (0, 2] (about 3e-7 absolute) and a four-term Stirling series above 2.
double real_lngamma_stirling(double x);
