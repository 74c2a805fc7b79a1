// Checks and a second route for the hypergeometric series of the
// incomplete beta function,
//   B(w; a, b) = w^a sum_n (1 - b)_n w^n / (n! (a + n)).
// For a large parameter b the factors (1 - b)_n make the terms grow far
// above their sum, which then cancels to a small remainder of rounding
// noise; Euler's transformation
//   B(w; a, b) = w^a (1 - w)^b / a * sum_n (a + b)_n / (a + 1)_n w^n
// has terms that fall from the first one at the calculators' turning point
// (|a| + 1)/(|a| + |b| + 2), so it keeps its digits there.
#pragma once

#include "xmath/ext_real.h"

// Bound on the absolute error of a summed series: the rounding of `terms`
// additions of terms up to `largest_term` in modulus, plus the tail after
// the last term, estimated from its modulus and the modulus of the last
// term ratio (an infinite bound when that ratio is not below 1).
ExtReal series_error_bound(ExtReal largest_term, int terms, ExtReal last_term,
                           ExtReal last_ratio);

// The largest relative error of a value that is still shown: well below
// half a unit of the seventh digit.
constexpr ExtReal SHOWN_RELATIVE_ERROR_LIMIT = 1e-8;

// The error bound `error` relative to the modulus of S (infinite for S = 0
// or a sum that is not finite).
ExtReal relative_to(ExtComplex S, ExtReal error);

// sum_n (a + b)_n / (a + 1)_n w^n / a, summed until a term falls below 1e-15
// of the sum in modulus, with the bound on its relative error. Returns false
// for |w| >= 1, where it diverges, and when it does not converge within
// 100000 terms.
bool euler_beta_series(ExtComplex a, ExtComplex b, ExtComplex w, ExtComplex& S,
                       ExtReal& relative_error);
