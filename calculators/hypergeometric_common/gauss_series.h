// The Gauss series F(A,B;C;w) = sum (A)_n (B)_n / ((C)_n n!) w^n with real
// parameters, summed with a bound on its error.
#pragma once

#include "estimate.h"

// True when A or B is 0, -1, -2, ...: the series is a polynomial.
bool gauss_series_terminates(ExtReal A, ExtReal B);

// Sums the series at w, for |w| < 1 or a terminating series at any w; C is
// not 0, -1, -2, ... The error bound holds the rounding of every term (each
// carries about (n + 1) roundings) and a bound on the tail after the last
// term. False when 20000 terms do not reach the tail's tolerance.
bool gauss_series(ExtReal A, ExtReal B, ExtReal C, ExtComplex w, Estimate& F);
