// The two expansions of the incomplete gamma functions of order s and limit
// w that calx04 (order z, real limit p) and calx10 (real order p, limit z)
// share, each summed until a term lies within 1e-10 in both parts:
//
//   lower series        g(s,w) = w^s e^-w sum_n w^n / (s (s+1) ... (s+n)),
//   continued fraction  G(s,w) = w^s e^-w / (w + 1 - s - 1(1 - s) / (w + 3 - s - 2(2 - s) / ...)),
//
// the fraction summed as the differences of successive convergents.
#pragma once

#include "xmath/ext_real.h"

// The most terms either expansion takes before it gives up.
constexpr int INCOMPLETE_GAMMA_TERM_LIMIT = 10000;

// S = g(s,w) / (w^s e^-w); false when it has not converged after the term limit.
bool lower_gamma_series(ExtComplex w, ExtComplex s, ExtComplex& S);

// S = G(s,w) / (w^s e^-w); false when it has not converged after the term limit.
bool upper_gamma_continued_fraction(ExtComplex w, ExtComplex s, ExtComplex& S);
