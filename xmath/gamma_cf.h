// Denominators of the continued fraction of the upper incomplete gamma
// function of order s and lower limit w,
//   e^(-w) w^s / (w + 1 - s - 1(1 - s) / (w + 3 - s - 2(2 - s) / (w + 5 - s - ...))).
#pragma once

#include "ext_real.h"

struct GammaCfDenominators {
    ExtComplex prev;  // B(n-1) / (n-1)!
    ExtComplex cur;   // B(n) / n!
};

// n = 1 starts the recurrence (prev = 1, cur = w + 1 - s); n >= 2 advances it
// to the denominator of index n.
void gamma_cf_denominator_step(GammaCfDenominators& d, ExtComplex w, ExtComplex s, int n);
