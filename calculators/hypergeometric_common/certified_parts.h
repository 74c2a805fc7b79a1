// Which parts of an estimate may be shown.
#pragma once

#include "gauss_series.h"

// A part is shown as computed when its error bound is at most 2e-8 of it
// (a fifth of the least unit of the seventh digit), and as zero when it lies,
// with its error, below 1e-10 of the larger part. False when a part is
// neither; `shown` then is unset.
bool certified_parts(const Estimate& F, ExtComplex& shown);

// A value S of another route with the error it has if the estimate V is
// right: in each part its distance from V plus V's error.
Estimate confirmed(ExtComplex S, const Estimate& V);
