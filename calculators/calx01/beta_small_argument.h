// B(p,q) where one argument is tiny beside the other, for the subtraction
// B(p,q) - B(1 - x; q, p), whose small part needs the angle of B(p,q) to
// far better than the three log-gammas give it.
#pragma once

#include "xmath/ext_real.h"
#include "xmath/shown_parts.h"

// B(p,q) = G(s) e^-D for the small argument s (p or q) and the other t, with
// D = ln G(t + s) - ln G(t) from lngamma_step (tiny_parameter_beta.h).
// Writes B(p,q) and the bounds on its part errors; false when neither
// argument is small enough (|s| <= 1e-4 and |s| <= 1e-4 |t|), when ln G(s)
// fails or when |B| lies outside e^(+-4500).
bool beta_small_argument(double p_re, double p_im, double q_re, double q_im, ExtComplex& B,
                         PartErrors& errors);
