// The beta function and the incomplete beta function where a parameter is
// tiny, for the calculators of the incomplete beta function.
#pragma once

#include "xmath/ext_real.h"

// D = ln G(t + s) - ln G(t) = s psi(t) + s^2 psi'(t)/2 + s^3 psi''(t)/6 + ...
// for Re t > 0, with a bound on its error; false unless |s| <= 1e-4 and
// |s| <= 1e-4 |t|.
bool lngamma_step(ExtComplex s, ExtComplex t, ExtComplex& D, ExtReal& error);

// B(p,q) - 1/q for a tiny q, which the difference of B(p,q) and 1/q, both
// near 1/q, cannot give: (e^G - 1)/q with
//   G = ln G(1 + q) - (ln G(p + q) - ln G(p)),
// ln G(1 + q) from its power series and the step from lngamma_step. Writes
// the value and a bound on its absolute error; false unless |q| <= 1e-4 and
// |q| <= 1e-4 |p|.
bool beta_minus_reciprocal(ExtComplex p, ExtComplex q, ExtComplex& value, ExtReal& error);

// B(x; p, q) at x = 1 - w for a tiny q, where B(p,q) and B(w; q, p) both lie
// near 1/q and their difference keeps too few digits. With the first term
// 1/q of the series of B(w; q, p) taken out,
//   B(x; p, q) = (B(p,q) - 1/q) + (1 - w^q)/q - w^q sum_(n>=1) (1 - p)_n w^n / (n! (q + n)),
// three members of moderate size: B(p,q) - 1/q from beta_minus_reciprocal,
// (1 - w^q)/q = -(e^(q ln w) - 1)/q from the power series of e^v - 1, and
// the rest of the series at w. Writes the value and a bound on its absolute
// error (in either part); false where beta_minus_reciprocal does not apply,
// for |q ln w| > 1/2 and where 10000 terms of the series do not reach its
// tolerance (|w| near or above 1).
bool incomplete_beta_tiny_q(ExtComplex p, ExtComplex q, ExtComplex w, ExtComplex& value, ExtReal& error);
