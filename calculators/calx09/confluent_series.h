// The confluent hypergeometric function F(a,c;z) with real parameters, with
// a bound on its error.
#pragma once

#include "calculators/hypergeometric_common/estimate.h"

// F(a,c;z) for c not 0, -1, -2, ... and |z| up to a few hundred. False when
// the series does not settle within 5000 terms.
bool confluent_function(ExtReal a, ExtReal c, ExtComplex z, Estimate& F);
