// The two result texts of the Bessel-family calculators.
#pragma once

#include "rounding_guard.h"
#include "scaled_value.h"
#include "xmath/ext_real.h"

// "ERROR" in both texts when calc_error is set; otherwise the text of each
// part e^scale p: the decimal logarithm (scale + ln|p|) log10 e with the
// sign of p, or the zero text for an exact 0.
void write_result_texts(ExtReal re, ExtReal im, ExtReal scale = 0);

// Writes the texts of the parts of the value that xmath/shown_parts.h
// shows (each as computed or as 0) and returns true; returns false and
// writes nothing where its error estimates certify no such parts.
bool write_certified_texts(const GuardedComplex& result);

// The same for a value on a logarithmic scale, judged by its factor with
// the error of the scale (with_scale_error).
bool write_certified_texts(const ScaledComplex& result);

// "ERROR" in both texts, calc_error set: no method certifies the value.
void write_refusal();

// The origin texts: "+infinity" / "-infinity".
const char* infinity_text(bool negative);
