// The beta calculator's evaluation: B(p,q) and B(x,p,q) for
// 0 < Re p, Re q <= 500, |Im p|, |Im q| <= 200, 0 <= x <= 1.
#pragma once

#include "xmath/ext_real.h"
#include "xmath/shown_parts.h"

// x = 0 gives zero texts, 0 < x < 1 the incomplete function, x = 1 the
// complete function B(p,q); writes result_re and result_im.
void beta_evaluate(double p_re, double p_im, double q_re, double q_im, double x);

// B(p,q) = G(p) G(q) / G(p+q) from three log-gammas. Without keep it writes
// the two result texts. With keep it writes nothing and stores B(p,q) in
// *kept and the bounds on the errors of its parts in *kept_errors, or sets
// calc_error when |B| lies outside e^(+-4500). A failed log-gamma writes
// "ERROR" and sets calc_error in either mode.
void beta_complete(double p_re, double p_im, double q_re, double q_im, bool keep,
                   ExtComplex* kept, PartErrors* kept_errors = nullptr);

// B(x,p,q) for 0 < x < 1: the hypergeometric series at x, or beyond the
// turning point (|p| + 1)/(|p| + |q| + 2) the series of B(1-x; q, p)
// subtracted from B(p,q). Writes both texts, or "ERROR" in both.
void incomplete_beta_evaluate(double p_re, double p_im, double q_re, double q_im, double x);
