// Bessel functions of the first and second kind, Jmu(a) and Nmu(a), of real
// order mu and real argument a > 0, by trapezoid quadrature.
#pragma once

#include "rounding_guard.h"

// Jmu(a); 0 with calc_error set when a tail's cut-off search or a sample
// exponent fails. The error bounds the rounding of the sums and of
// sin(mu pi).
Guarded real_bessel_j(double mu, double a);

// Nmu(a); 0 with calc_error set on the same failures; its error as Jmu's.
Guarded real_bessel_n(double mu, double a);
