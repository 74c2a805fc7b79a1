// The beta calculator's evaluation: B(p,q) and B(x,p,q) for
// 0 < Re p, Re q <= 500, |Im p|, |Im q| <= 200, 0 <= x <= 1.
#pragma once

#include "xmath/ext_real.h"
#include "xmath/shown_parts.h"

// x = 0 gives zero texts, 0 < x < 1 the incomplete function, x = 1 the
// complete function B(p,q); writes result_re and result_im.
void evaluate_beta(double x, double p_re, double p_im, double q_re, double q_im);

// B(p,q) = G(p) G(q) / G(p+q) from three log-gammas as a number, with the
// bounds on the errors of its parts, for the incomplete function; false when
// a log-gamma fails or |B| lies outside e^(+-4500). Writes nothing.
bool complete_beta(double p_re, double p_im, double q_re, double q_im, ExtComplex& value,
                   PartErrors& errors);

// B(x,p,q) for 0 < x < 1: the hypergeometric series at x, or beyond the
// turning point (|p| + 1)/(|p| + |q| + 2) the series of B(1-x; q, p)
// subtracted from B(p,q). Writes both texts, or "ERROR" in both.
void evaluate_incomplete_beta(double x, double p_re, double p_im, double q_re, double q_im);
