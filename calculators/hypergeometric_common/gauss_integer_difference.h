// F(a,b;c;z) at |z| > 1 where a - b is an integer: the two series at 1/z
// of the connection formula both meet poles of the gamma function there,
// and their limit is a series with digamma terms of its own.
#pragma once

#include "estimate.h"

// F(a,b;c;z) for an integer a - b and |z| > 1 (on the real axis right of 1
// the limit from below, ph(-z) = pi), with s = min(a, b) and m = |a - b|:
//   F = Gamma(c) (-z)^(-s) [ 1/Gamma(s + m) sum_(k<m) (s)_k (m-k-1)! / (k! Gamma(c-s-k)) z^-k
//       + 1/Gamma(s) sum_(k>=0) (s+m)_k / (k! (k+m)!) (-1)^k z^(-k-m)
//         (ln(-z) + psi(1+m+k) + psi(1+k) - psi(s+m+k) - psi(c-s-m-k)) / Gamma(c-s-m-k) ],
// the last quotient taken as its limit where c-s-m-k is 0, -1, -2, ...
// False for |z| <= 1.05, where the series would converge too slowly, for a
// - b not an integer, for s a non-positive integer (F is a polynomial
// there) and when 20000 terms do not reach the tail's tolerance.
bool gauss_integer_difference(ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F);
