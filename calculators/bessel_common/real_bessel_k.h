// The modified Bessel function K of real order and positive real argument,
// by trapezoid quadrature.
#pragma once

#include "rounding_guard.h"

// K_nu(a) = (1/2) integral from 0 to infinity of e^(-a cosh t) (e^(-nu t) +
// e^(nu t)) dt, the two exponentials integrated separately, each range cut
// where a cosh t -+ nu t passes 700 (a < 700). The error takes in the
// rounding and discretisation of the two sums and their cut-offs; it is
// infinite when a cut-off search fails.
Guarded real_bessel_k(double nu, double a);
