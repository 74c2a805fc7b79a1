// sin(m pi) and cos(m pi) of the Bessel-family connection formulas.
#pragma once

// sin(m pi) and cos(m pi) with the angle m pi formed and the function taken
// in double precision, except where 2m is an integer: there the values are
// the exact 0, 1 or -1. The rounded angle would leave a remainder such as
// sin(100 pi) = -1.96e-14 in place of 0, and where that remainder multiplies
// a function of order 100 it can outweigh the true value by hundreds of
// decimal orders.
double sin_pi(double m);
double cos_pi(double m);

// The error of each of reduced_sin_pi(m) and reduced_cos_pi(m)
// (reduced_angles.h): the rounding of the reduced angle, 2.5e-16 of it, and
// one unit of the value; reduced_sin_pi_error is that of the sine alone,
// small relative to a small sine.
double reduced_pi_error(double m);
double reduced_sin_pi_error(double m);
