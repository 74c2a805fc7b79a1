// The angle integral of the Bessel-family integral representations.
#pragma once

#include "rounding_guard.h"

// The function of w = z sin theta - v theta integrated.
enum class ThetaKernel { COSINE, SINE, EXP_PLUS, EXP_MINUS };  // cos w, sin w, e^(iw), e^(-iw)

// The guarded trapezoid sum of the integral from 0 to pi of
// kernel(z sin theta - v theta) d theta for z = x + iy on
// trapezoid_intervals({v, x, y}) intervals, before the factor 1/pi.
TrapezoidSum theta_sum(double v, double x, double y, ThetaKernel kernel);

// (1/pi) integral from 0 to pi of kernel(z sin theta - v theta) d theta for
// z = x + iy, by the guarded trapezoid rule on trapezoid_intervals({v, x, y})
// intervals; the error of each part takes in the rounding of the samples and
// the discretisation estimate.
GuardedComplex theta_integral(double v, double x, double y, ThetaKernel kernel);
