// The gamma calculator's evaluation: G(z) and G(p,z) for 0 < Re z <= 1000,
// |Im z| <= 500, 0 <= p <= 10000.
#pragma once

// G(z) when the complete function is chosen or p = 0, else G(p,z); writes
// result_re and result_im.
void evaluate_gamma(double p, double x, double y, bool incomplete);

// G(p,z) for p > 0: the series of the lower function subtracted from G(z)
// near the origin (p < |z + 1|), the continued fraction beyond; "ERROR" in
// both texts where a part cannot be certified to seven digits.
void evaluate_incomplete_gamma(double p, double x, double y);
