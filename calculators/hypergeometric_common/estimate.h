// A complex value with bounds on the absolute errors of its parts, and the
// operations on it that the hypergeometric routes share.
#pragma once

#include "extended_elementary.h"
#include "xmath/shown_parts.h"

// A complex value with bounds on the absolute errors of its parts.
struct Estimate {
    ExtComplex value;
    ExtComplex error;
};

// Unit roundoff of the extended format (64-bit significand).
constexpr ExtReal EXT_EPSILON = 0x1p-64L;

// |re| + |im|: between the modulus and sqrt(2) times it.
ExtReal norm1(ExtComplex w);

// The modulus |w|.
ExtReal modulus(ExtComplex w);

// The larger of the parts' relative errors, where a part below 1e-10 of the
// larger part counts as 1e-10 of it (infinite for a zero value).
ExtReal relative_error(const Estimate& F);

// e^L e^(i phi) S with its error bound: the series' errors carried through
// the rotation, the rounding of the cosine and sine relative to each
// product, an error of phi of EXTENDED_ROUNDING times angle_weight (the sum
// of the moduli of the angles phi was made of and of phi itself, 0 for an
// exact phi), and a relative error of the factor e^L of EXTENDED_ROUNDING
// times log_weight (likewise for L). The errors are kept apart for the two
// parts, so that a part far below the other keeps its digits.
Estimate scaled_rotated(const Estimate& S, ExtReal L, ExtReal phi, ExtReal log_weight,
                        ExtReal angle_weight);

// A value S of another route with the error it has if the estimate V is
// right: in each part its distance from V plus V's error.
Estimate confirmed(ExtComplex S, const Estimate& V);
