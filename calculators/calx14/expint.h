// The exponential integrals calculator's evaluation: Ei(-z) and the
// principal-value integral Ei_bar(z) for 0 < Re z <= 1000, -500 <= Im z <= 500.
#pragma once

// Ei(-z) when `bar` is false, Ei_bar(z) otherwise; writes result_re and
// result_im, or "ERROR" in both with calc_error set where no route can
// certify seven digits.
void evaluate_expint(double x, double y, bool bar);

// Ei(-z) = -E1(z): by the power series near 0, by the continued fraction
// elsewhere.
void ei_minus_z(double x, double y);

// Ei_bar(z) = Euler's gamma + ln z + integral_0^1 (e^(sz) - 1)/s ds: by the
// trapezoidal rule where it is certified, else by the power series or the
// continued fraction of E1(-z).
void ei_bar(double x, double y);
