// The modified Bessel function I of real order and positive real argument,
// by trapezoid quadrature.
#pragma once

#include "rounding_guard.h"

// I_nu(a) from the Poisson integral of the order mu = |nu|,
//   I_mu(a) = (a/2)^mu / (sqrt(pi) Gamma(mu + 1/2)) 2 integral from 0 to pi/2
//             of cosh(a cos theta) sin^(2 mu) theta d theta,
// and for a negative non-integer order I_-mu = I_mu + (2/pi) sin(mu pi) K_mu.
// The error takes in the rounding and discretisation of the sums and the
// rounding of sin(mu pi); it is infinite when the sum is not positive.
Guarded real_bessel_i(double nu, double a);
