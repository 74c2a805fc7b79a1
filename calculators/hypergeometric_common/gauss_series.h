// The Gauss series F(A,B;C;w) = sum (A)_n (B)_n / ((C)_n n!) w^n with real
// parameters, summed with a bound on its error.
#pragma once

#include "xmath/ext_real.h"

// A complex value with bounds on the absolute errors of its parts.
struct Estimate {
    ExtComplex value;
    ExtComplex error;
};

// A part below this share of the larger part may be shown as zero.
constexpr ExtReal ZERO_SHARE = 1e-10L;

// Unit roundoff of the extended format (64-bit significand).
constexpr ExtReal EXT_EPSILON = 0x1p-64L;

// |re| + |im|: between the modulus and sqrt(2) times it.
ExtReal norm1(ExtComplex w);

// The modulus |w|.
ExtReal modulus(ExtComplex w);

// The larger of the parts' relative errors, where a part below 1e-10 of the
// larger part counts as 1e-10 of it (infinite for a zero value).
ExtReal relative_error(const Estimate& F);

// True when A or B is 0, -1, -2, ...: the series is a polynomial.
bool gauss_series_terminates(ExtReal A, ExtReal B);

// Sums the series at w, for |w| < 1 or a terminating series at any w; C is
// not 0, -1, -2, ... The error bound holds the rounding of every term (each
// carries about (n + 1) roundings) and a bound on the tail after the last
// term. False when 20000 terms do not reach the tail's tolerance.
bool gauss_series(ExtReal A, ExtReal B, ExtReal C, ExtComplex w, Estimate& F);
