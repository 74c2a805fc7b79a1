// The two result texts of the Bessel-family calculators.
#pragma once

#include "xmath/ext_real.h"

// "ERROR" in both texts when calc_error is set; otherwise the text of each
// part p: the decimal logarithm ln|p| log10 e with the sign of p, or the
// zero text for an exact 0.
void write_result_texts(ExtReal re, ExtReal im);

// Parts of magnitude at most 1e-100 become exactly 0 (the rounding noise of
// a quadrature whose true value vanishes).
ExtReal flush_tiny(ExtReal part);

// The origin texts: "+infinity" / "-infinity".
const char* infinity_text(bool negative);
