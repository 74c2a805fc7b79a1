// Continuation of the Gauss function by the Taylor series of its
// differential equation z(1-z) w'' + (c - (a+b+1) z) w' - ab w = 0.
#pragma once

#include "gauss_series.h"

// F at z0 + h from F and F' at z0 (each with its error), where |h| is less
// than min(|z0|, |1 - z0|), and F' there too when dF is given. False when
// 2000 terms do not settle.
bool gauss_taylor_step(ExtReal a, ExtReal b, ExtReal c, ExtComplex z0, const Estimate& F0,
                       const Estimate& dF0, ExtComplex h, Estimate& F, Estimate* dF = nullptr);
