// Struve function Hv(z) and modified Struve function Lv(z) of real order
// 0 <= v <= 100 and complex argument z = x + iy.
#pragma once

#include "xmath/ext_real.h"

// The value of Hv(z) (modified false) or Lv(z) (modified true) for z != 0 as
// (re + i im) e^(-offset); false when an integrand exponent exceeds 4500.
bool struve_value(double v, double x, double y, bool modified, ExtComplex& value, ExtReal& offset);

// Writes result_re and result_im for Hv(z) or Lv(z), z = 0 included.
void evaluate_struve(double v, double x, double y, bool modified);
