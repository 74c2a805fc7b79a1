// The tail integral of the modified Bessel functions in the right
// half-plane.
#pragma once

#include "rounding_guard.h"

// Integral from 0 to infinity of e^(-alpha t - z cosh t) dt for z = x + iy,
// x > 0, by the guarded trapezoid rule on trapezoid_intervals({alpha, x, y})
// intervals of [0, T], T from the cut-off search (up to 1000 steps, rounded
// down to a multiple of 0.001). The error of each part takes in the
// rounding, the discretisation estimate and the bound beyond T; unbounded
// when the search fails or a sample's exponent falls below -4000.
GuardedComplex cosh_tail_integral(double alpha, double x, double y);

// Kmu(z) = (1/2) (cosh_tail_integral(mu) + cosh_tail_integral(-mu)).
GuardedComplex complex_bessel_k(double mu, double x, double y);

// Kmu(z) = integral from 0 to infinity of e^(-z cosh t) cosh(mu t) dt as one
// guarded trapezoid sum of the even integrand (x > 0), on a quarter of the
// grid and the cut-off of the e^(mu t) half: the sum of an even integrand that decays at
// both ends converges faster than any power of h, where the two halves of
// complex_bessel_k each keep an O(h^2) error that only their sum cancels.
GuardedComplex even_bessel_k(double mu, double x, double y);
