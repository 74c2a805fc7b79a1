// Sines and cosines of multiples of pi, and rotations by p arg z, that keep
// their accuracy for large multiples and next to the zeros.
#pragma once

#include "xmath/ext_real.h"

// sin(m pi) and cos(m pi) with m reduced exactly to [-1/2, 1/2] first, so
// that they keep their relative accuracy next to their zeros (2.5e-16).
ExtReal reduced_sin_pi(double m);
ExtReal reduced_cos_pi(double m);

// a e^(i p arg z), arg z principal, z = x + iy != 0. The angle is split into
// the quarter turns k pi/2 nearest arg z, taken by reduced_sin_pi and
// reduced_cos_pi, and the rest p r with |r| <= pi/4, r the exact angle of
// z (-i)^k; `angle_error` receives the absolute error of the whole angle.
ExtComplex rotate_by_power_of_z(ExtComplex a, double p, double x, double y, ExtReal& angle_error);
