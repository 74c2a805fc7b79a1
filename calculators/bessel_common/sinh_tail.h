// The tail integral of the Bessel and Hankel functions in the right
// half-plane.
#pragma once

#include "rounding_guard.h"
#include "xmath/ext_real.h"

// The number of steps of its cut-off search.
constexpr int SINH_TAIL_SEARCH_STEPS = 200;

// (1/pi) integral from 0 to infinity of e^(-alpha t - z sinh t) dt = p - i q
// for z = x + iy, x > 0, by the guarded trapezoid rule on
// trapezoid_intervals({alpha, x, y}) intervals of [0, T], T being
// find_integration_limit(alpha, x, SINH_KIND, SINH_TAIL_SEARCH_STEPS)
// rounded down to a multiple of 0.001. Samples whose exponent passes 708
// count as 0. The errors of p and q take in the rounding, the
// discretisation estimate and the bound of the range beyond T. Returns
// false, leaving p and q unset, when the cut-off search fails or a sample
// exponent falls below -4000.
bool sinh_tail_integral(double alpha, double x, double y, Guarded& p, Guarded& q);
