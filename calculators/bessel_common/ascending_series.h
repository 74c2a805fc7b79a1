// The ascending power series of the Bessel functions of the first and second
// kind (DLMF 10.2.2, 10.8.1), for real order and complex argument.
#pragma once

#include "rounding_guard.h"
#include "scaled_value.h"

// Jv(w) = (w/2)^v sum_k (-w^2/4)^k / (k! Gamma(v + k + 1)) for any real v
// (J-n = (-1)^n Jn), w != 0, |arg w| <= pi/2, with the magnitude of the
// prefactor (w/2)^v / Gamma(v + 1) as the scale, so that values beyond the
// extended range come out whole. The error takes in the rounding of the
// terms, the sum of the terms left out and the prefactor's rounding;
// unbounded when the terms do not fall off within the term limit.
ScaledComplex scaled_series_bessel_j(double v, ExtComplex w);

// Yv(w): (Jv cos v pi - J-v) / sin v pi for non-integer v, the series of
// DLMF 10.8.1 for integer orders (Y-n = (-1)^n Yn), each term on its own
// scale. Error as Jv's.
ScaledComplex scaled_series_bessel_y(double v, ExtComplex w);

// The same as values in the extended range; unbounded beyond it.
GuardedComplex series_bessel_j(double v, ExtComplex w);
GuardedComplex series_bessel_y(double v, ExtComplex w);
