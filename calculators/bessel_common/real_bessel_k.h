// The modified Bessel function K of real order and positive real argument,
// by trapezoid quadrature.
#pragma once

#include "rounding_guard.h"

// K_nu(a) = (1/2) integral from 0 to infinity of e^(-a cosh t) (e^(-nu t) +
// e^(nu t)) dt, the two exponentials integrated separately, each range cut
// where a cosh t -+ nu t passes 700 (a < 700). Returns 0 and sets calc_error
// when a cut-off search fails. The error is the rounding bound of the two
// sums.
Guarded real_bessel_k(double nu, double a);
