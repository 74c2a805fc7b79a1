// Struve function Hv(z) and modified Struve function Lv(z) of real order
// 0 <= v <= 100 and complex argument z = x + iy.
#pragma once

#include "xmath/ext_real.h"

// The value of Hv(z) (modified false) or Lv(z) (modified true) for z != 0 as
// (re + i im) e^(-offset), by the grid, with the error bounds of the two
// parts (on the same scale); false when an integrand exponent exceeds 4500.
bool struve_value(double v, double x, double y, bool modified, ExtComplex& value, ExtReal& offset,
                  ExtComplex& error);

// Whether the grid can be certified at all: its number of intervals is
// even (the rule of step 2h uses the same samples) and its polynomial
// ln Gamma agrees with the accurate one within the shown limit.
bool struve_grid_may_pass(double v, double x, double y, bool modified);

// Writes result_re and result_im for Hv(z) or Lv(z), z = 0 included: the
// grid where it is certified, else the power series, else the tanh-sinh
// integral; "ERROR" where none is.
void evaluate_struve(double v, double x, double y, bool modified);
