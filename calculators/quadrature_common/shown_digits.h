// Whether a computed complex value may be shown: seven digits in each part,
// judged from each part's error estimate.
#pragma once

#include "xmath/ext_real.h"

// A part's error may reach this fraction of the larger part, and of the
// part itself unless the part is below OWN_DIGITS_LEVEL of the other: an
// error of 5e-8 relative moves the seventh digit by at most one unit.
constexpr ExtReal SHOWN_ERROR = 5e-8;
constexpr ExtReal OWN_DIGITS_LEVEL = 1e-6;

// A part that lies below its own error estimate is noise around 0 and shows
// as an exact 0 where it is at most FLUSH_LEVEL or below ZERO_LEVEL of the
// other part (the rounding noise of a sum whose true value vanishes).
constexpr ExtReal FLUSH_LEVEL = 1e-100;
constexpr ExtReal ZERO_LEVEL = 1e-10;

// True when both parts of value meet the rule above with the absolute
// error estimates error (non-negative; NaN or infinite fails).
bool digits_certified(ExtComplex value, ExtComplex error);

// 0 for a part at most its error estimate and at most FLUSH_LEVEL or
// ZERO_LEVEL times the other part, else the part.
ExtReal flush_unresolved(ExtReal part, ExtReal error, ExtReal other);
