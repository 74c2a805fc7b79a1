// ln|Gamma(x)| and the sign of Gamma(x) for a real x, in extended precision.
#pragma once

#include "xmath/ext_real.h"

// A non-zero real number as ln|value| and its sign; sign 0 stands for zero.
// The absolute error of log is at most EXTENDED_ROUNDING times weight (the
// sizes of the terms it was summed from).
struct SignedLog {
    ExtReal log;
    int sign;
    ExtReal weight;
};

// ln|Gamma(x)| and the sign of Gamma(x); at the poles x = 0, -1, -2, ...
// sign 0, so that 1/Gamma(x) = 0 there.
SignedLog real_log_gamma(ExtReal x);
