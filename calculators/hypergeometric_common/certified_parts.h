// Which parts of an estimate may be shown.
#pragma once

#include "gauss_series.h"

// A part is shown as computed when its error bound is at most 5e-8 of it
// (half the least unit of the seventh digit: the text is then the true
// value's rounding or one unit away), and as zero when it lies,
// with its error, below 1e-10 of the larger part. False when a part is
// neither; `shown` then is unset.
bool certified_parts(const Estimate& F, ExtComplex& shown);

// A value S of another route with the error it has if the estimate V is
// right: in each part its distance from V plus V's error.
Estimate confirmed(ExtComplex S, const Estimate& V);
