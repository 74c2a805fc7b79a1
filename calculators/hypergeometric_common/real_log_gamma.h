// ln|Gamma(x)| and the sign of Gamma(x) for a real x, in extended precision.
#pragma once

#include "xmath/ext_real.h"

// A non-zero real number as ln|value| and its sign; sign 0 stands for zero.
struct SignedLog {
    ExtReal log;
    int sign;
};

// ln|Gamma(x)| and the sign of Gamma(x); at the poles x = 0, -1, -2, ...
// sign 0, so that 1/Gamma(x) = 0 there. Relative error of Gamma about 1e-17
// (the reflection's sine, in double precision, for x < 1/2).
SignedLog real_log_gamma(ExtReal x);
