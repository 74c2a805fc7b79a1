// The gamma calculator's evaluation: G(z) and G(p,z) for 0 < Re z <= 1000,
// |Im z| <= 500, 0 <= p <= 10000.
#pragma once

#include "xmath/ext_real.h"

// G(z) when the complete function is chosen or p = 0, else G(p,z); writes
// result_re and result_im.
void gamma_evaluate(double p, double x, double y, bool incomplete);

// ln G(x + iy) turned into the two result texts; with keep set it only
// stores ln G(z) in *kept and writes nothing unless it fails. A failure
// writes "ERROR" and sets calc_error.
void gamma_write_result(double x, double y, bool keep, ExtComplex* kept);

// G(p,z) for p > 0: the series of the lower function subtracted from G(z)
// near the origin (p < |z + 1|), the continued fraction beyond; "ERROR" in
// both texts where a part cannot be certified to seven digits.
void incomplete_gamma_evaluate(double p, double x, double y);
