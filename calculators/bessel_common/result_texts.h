// The two result texts of the Bessel-family calculators.
#pragma once

#include "rounding_guard.h"
#include "scaled_value.h"
#include "xmath/ext_real.h"

// Writes the texts of the parts of the value that xmath/shown_parts.h
// shows (each as computed or as 0) and returns true; returns false and
// writes nothing where its error estimates certify no such parts.
bool write_certified_texts(const GuardedComplex& result);

// True where the value's error estimates let xmath/shown_parts.h show it.
bool is_certified(const GuardedComplex& result);

// The same as write_certified_texts above for a value e^scale v on a
// logarithmic scale, judged by its factor v with the error of the scale
// (with_scale_error).
bool write_certified_texts(const ScaledComplex& result);

// "ERROR" in both texts (write_failure): no method certifies the value.
void write_refusal();

// The origin texts: "+infinity" / "-infinity".
const char* infinity_text(bool negative);
