// Bessel functions of the first and second kind, Jmu(a) and Nmu(a), of real
// order mu and real argument a > 0, by trapezoid quadrature.
#pragma once

#include "rounding_guard.h"

// Jmu(a) with the estimate of its error (rounding of the sums and of
// sin(mu pi), discretisation, cut-off); an infinite error when a tail's
// cut-off search or a sample exponent fails.
Guarded real_bessel_j(double mu, double a);

// Nmu(a); its error as Jmu's.
Guarded real_bessel_n(double mu, double a);
