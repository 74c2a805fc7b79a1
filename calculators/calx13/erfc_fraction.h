// The continued fraction of the complementary error function in the right
// half-plane (DLMF 7.9.2):
//   sqrt(pi) e^(z^2) erfc(z) = 1/(z + (1/2)/(z + 1/(z + (3/2)/(z + 2/(z + ...))))),
// so that Erfc(z) = e^(-z^2) K(z) / 2 with K the fraction's value. It keeps
// the digits of each part of Erfc(z) where sqrt(pi)/2 - Erf(z) cancels.
#pragma once

#include "xmath/ext_real.h"

// K(z) for Re z > 0 by the modified Lentz method, summed until a step
// changes it by less than 1e-18 of itself; false when 5000 steps do not.
bool erfc_fraction(ExtComplex z, ExtComplex& K);
