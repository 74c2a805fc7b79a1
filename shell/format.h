// The only number-to-text functions: result texts from base-10
// log-magnitudes, and input values for the saved files.
#pragma once

#include <string>

#include "xmath/ext_real.h"

// Writes sign * 10^log10_magnitude as "3.141593E+00" (normal form) or, while
// tabulation_mode is set, as the fixed-width " 3.141593E+00". A NaN or
// infinite log-magnitude gives "ERROR".
void format_scientific(char* out, double log10_magnitude, bool negative);

// "0E+00", or " 0.000000E+00" while tabulation_mode is set.
const char* zero_text();

// An input value as the files show it: "2.5", "3", "0", "-0.25".
std::string format_input_value(double value);

// The text of a value that was given, not computed: format_input_value's
// text where it reads back as the value (every text an input box can hold),
// else the shortest fixed-point text that does, so that the file never
// shows another number than the one used ("0.5000000000000001", not "0.5").
std::string exact_input_text(double value);

// Writes the result part of natural log-magnitude ln_magnitude: hands
// ln_magnitude * log10 e, rounded to a double, to format_scientific.
void write_log_part(char* out, ExtReal ln_magnitude, bool negative);

// Writes the result part e^exponent * factor: the log-magnitude
// (exponent + ln|factor|) * log10 e, rounded to a double, with the sign of
// the factor, or zero_text() when the factor is 0.
void write_scaled_part(char* out, ExtReal exponent, ExtReal factor);
