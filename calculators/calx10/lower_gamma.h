// The lower incomplete gamma calculator's evaluation: g(z,p) for
// 0 < p <= 1000, 0 < Re z <= 10000, |Im z| <= 10000.
#pragma once

// g(x + iy, p); zero texts when x = y = 0, else lower_gamma_compute.
void evaluate_lower_gamma(double p, double x, double y);

// Writes both result texts of g(x + iy, p), or "NOT CONVERGED" in both.
void lower_gamma_compute(double p, double x, double y);
