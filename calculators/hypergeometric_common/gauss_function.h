// The Gauss hypergeometric function F(a,b;c;z) with real parameters on the
// whole complex plane, with a bound on its error.
#pragma once

#include "gauss_series.h"

// F(a,b;c;z) for c not 0, -1, -2, ...; on the real axis right of 1 the
// limit from below (ph(1 - z) = pi). At z = 1 Gauss's sum
// Gamma(c) Gamma(c-a-b) / (Gamma(c-a) Gamma(c-b)) for c - a - b > 0, the
// polynomial's value when a or b is 0, -1, -2, ..., and false otherwise:
// the series diverges there. Elsewhere the result is the estimate with the
// smallest relative error among the routes tried, false when none gave one.
bool gauss_function(ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F);
