// The hypergeometric calculator's evaluation: the confluent F(a,c;z) and
// the Gauss F(a,b,c;z) for |Re z| <= 100, |Im z| <= 40, real |a|, |b|,
// |c| <= 10, c not 0 or a negative integer.
#pragma once

// Writes result_re and result_im for F(a,c;z), or F(a,b,c;z) when `gauss`
// is set, at z = x + iy != 0; a value that no route certifies to seven
// digits (F(a,b,c;1) where the series diverges) writes
// "NOT CONVERGED" in both (write_failure, which sets calc_error).
void evaluate_hypergeometric(double x, double y, double a, double b, double c, bool gauss);
