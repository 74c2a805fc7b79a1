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
