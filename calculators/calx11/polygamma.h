// The polygamma calculator's evaluation: Psi(k,z) for k = 0 ... 5,
// 0 < Re z <= 1000, -100 <= Im z <= 100.
#pragma once

// The digamma function for k = 0, the polygamma function of order k
// otherwise; writes result_re and result_im.
void evaluate_polygamma(int k, double x, double y);
