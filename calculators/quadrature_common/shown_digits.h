// Whether a computed complex value may be shown: seven digits in each part,
// judged from each part's error estimate.
#pragma once

#include "xmath/ext_real.h"

// A part's error may reach this fraction of the larger part, and of the
// part itself unless the part is below OWN_DIGITS_LEVEL of the other: an
// error of 5e-8 relative moves the seventh digit by at most one unit.
constexpr ExtReal SHOWN_ERROR = 5e-8;
constexpr ExtReal OWN_DIGITS_LEVEL = 1e-6;

// Parts of magnitude at most this that lie below their own error estimate
// are shown as exact zeros (the rounding noise of a sum whose true value
// vanishes).
constexpr ExtReal FLUSH_LEVEL = 1e-100;

// True when both parts of value meet the rule above with the absolute
// error estimates error (non-negative; NaN or infinite fails).
bool digits_certified(ExtComplex value, ExtComplex error);

// 0 for a part of magnitude at most FLUSH_LEVEL and at most its error
// estimate, else the part.
ExtReal flush_unresolved(ExtReal part, ExtReal error);
