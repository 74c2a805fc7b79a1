// Hankel's asymptotic expansions of H(1) and H(2) for large |w| (DLMF
// 10.17.5, 10.17.6) and the forward recurrence in the order that carries
// them to large orders.
#pragma once

#include "rounding_guard.h"

// The two Hankel functions of one order.
struct HankelPair {
    GuardedComplex first;   // H(1)
    GuardedComplex second;  // H(2)
};

// H(1) and H(2) of order nu >= 0 at w, Re w >= 0, by the expansions
//   H(1,2)nu(w) = (2 / (pi w))^(1/2) e^(+-i omega) sum_k (+-i)^k a_k(nu) / w^k,
// omega = w - nu pi/2 - pi/4, cut at the term whose remainder bound (DLMF
// 10.17.14, 10.17.15: 2 |a_l| |w|^-l chi(l) e^((pi/2) |nu^2 - 1/4| / |w|),
// l >= nu - 1/2) is smallest. The errors (both parts of each value: the
// error of its modulus) take in that bound, the rounding of the terms and of
// the prefactor.
HankelPair hankel_expansion(double nu, ExtComplex w);

// H(1) and H(2) of the order nu0 + steps from those of the orders nu0 and
// nu0 + 1 by C(m+1) = (2 m / w) C(m) - C(m-1), which is stable for the
// Hankel functions, the dominant solutions as the order grows. The errors
// carry the start values' errors through the recurrence (its coefficients
// for the unit starts) and its rounding.
HankelPair hankel_recurrence(double nu0, ExtComplex w, HankelPair lower, HankelPair upper, int steps,
                             HankelPair* next);

// J(nu+1)(w) / J(nu)(w) by the backward recurrence of the ratios (the
// continued fraction of the minimal solution) from two depths; the error is
// their difference and the rounding. Unbounded when a denominator vanishes.
GuardedComplex bessel_j_ratio(double nu, ExtComplex w);
