// The incomplete beta calculator's evaluation: B(z,p,q) for real
// 0 < p, q <= 500 and 0 < Re z < 1, |Im z| < 1.
#pragma once

// B(x + iy, p, q); zero texts when x = y = 0, else complex_limit_beta_compute.
void evaluate_complex_limit_beta(double p, double q, double x, double y);

// Writes both result texts of B(x + iy, p, q), or "ERROR" / "NOT CONVERGED"
// in both.
void complex_limit_beta_compute(double p, double q, double x, double y);
