// The two expansions of the incomplete gamma functions of order s and limit
// w that calx04 (order z, real limit p) and calx10 (real order p, limit z)
// share:
//
//   lower series        g(s,w) = w^s e^-w sum_n w^n / (s (s+1) ... (s+n)),
//   continued fraction  G(s,w) = w^s e^-w / (w + 1 - s - 1(1 - s) / (w + 3 - s - 2(2 - s) / ...)),
//
// the fraction summed as the differences of successive convergents. Each
// stops when the estimate of what is left falls below 1e-15 of the sum and
// 1e-9 of its smaller part, and returns the sum with a bound on its absolute
// error: the rounding of the terms and of their sum, and the truncated tail.
#pragma once

#include "xmath/ext_real.h"
#include "xmath/shown_parts.h"

// The most terms either expansion takes before it gives up.
constexpr int INCOMPLETE_GAMMA_TERM_LIMIT = 10000;

// A sum of one of the expansions and the bound on its absolute error.
struct IncompleteGammaSum {
    ExtComplex value;
    ExtReal error;
};

// S = g(s,w) / (w^s e^-w); false when it has not converged after the term limit.
bool lower_gamma_series(ExtComplex w, ExtComplex s, IncompleteGammaSum& S);

// S = G(s,w) / (w^s e^-w); false when it has not converged after the term limit.
bool upper_gamma_continued_fraction(ExtComplex w, ExtComplex s, IncompleteGammaSum& S);

// |b| by the correctly rounded square root, the same in every build.
ExtReal cx_modulus(ExtComplex b);

