// Temme's series for the Bessel function of the second kind of small order
// (N. M. Temme, J. Comput. Phys. 19 (1975) 324-337), in the complex plane.
#pragma once

#include "rounding_guard.h"

// Y(nu)(w) and Y(nu+1)(w) for |nu| <= 1/2 and 0 < |w| <= 10, Re w >= 0: the
// sums over c_k = (-w^2/4)^k / k! of Temme's f_k, p_k, q_k, exact as nu
// passes 0 (no difference of J(nu) and J(-nu) divided by sin(nu pi)). The
// errors take in the rounding of the terms and the effect of the rounding
// of the start values f_0, p_0, q_0, found by perturbing each.
void temme_series(double nu, ExtComplex w, GuardedComplex& y0, GuardedComplex& y1);
