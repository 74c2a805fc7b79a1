// The exponential integrals calculator's evaluation: Ei(-z) and the
// principal-value integral Ei_bar(z) for 0 < Re z <= 1000, -500 <= Im z <= 500.
#pragma once

// Ei(-z) when `bar` is false, Ei_bar(z) otherwise; writes result_re and
// result_im. There is no failure path.
void evaluate_expint(double x, double y, bool bar);

// Ei(-z) = -E1(z): by the trapezoidal rule, or by the power series near 0.
void ei_minus_z(double x, double y);

// Ei_bar(z) = Euler's gamma + ln z + integral_0^1 (e^(sz) - 1)/s ds.
void ei_bar(double x, double y);
