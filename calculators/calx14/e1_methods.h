// The two analytic methods of the exponential integrals, each with an
// estimate of its error: the power series of Ein and the continued fraction
// of E1. The quadratures' grids fall back on them where they cannot be
// certified to seven digits.
#pragma once

#include "xmath/ext_real.h"

// A complex value and bounds on the absolute errors of its two parts.
struct EstimatedComplex {
    ExtComplex value;
    ExtComplex error;
};

// sum_{n>=1} w^n / (n n!) for w = (wx, wy), with the rounding of every term
// bounded through the magnitudes of its products (so a part whose terms
// cancel carries a bound as large as its terms) and the neglected tail.
// Used for Ei(-z) (w = -z) and Ei_bar(z) (w = z):
//   Ei(-z)    = gamma + ln z + sum (-z)^n / (n n!),
//   Ei_bar(z) = gamma + ln z + sum z^n / (n n!).
EstimatedComplex ein_series(ExtReal wx, ExtReal wy);

// g(w) = e^w E1(w) = 1 / (w + 1 - 1^2 / (w + 3 - 2^2 / (w + 5 - ...))) by the
// modified Lentz method, for w off the negative real axis. The estimate is
// ten times the last relative change of the approximants plus the rounding
// of the steps taken. Gives false when max_steps steps do not converge.
bool e1_scaled_fraction(ExtReal wx, ExtReal wy, int max_steps, EstimatedComplex& g);
