// The rule every result passes before its two parts are shown, and the
// error bounds of the parts it judges.
//
// A shown part is the true part correctly rounded to seven digits, give or
// take one unit of the seventh digit, and a part below 1e-10 of the other
// may be shown as 0E+00. So a part is shown as computed where its error
// bound is at most 5e-8 of itself (less than half a unit of the seventh
// digit), and as 0 where, error included, it lies below 1e-10 of the least
// the other part can be. A value with a part that is neither is not shown.
#pragma once

#include <optional>

#include "ext_real.h"

// Bounds on the absolute errors of the two parts of a complex value.
struct PartErrors {
    ExtReal re;
    ExtReal im;
};

// A part is shown as computed where its error bound is at most this share
// of it, and as 0 where, with its error, it is at most ZERO_SHARE of the
// other part.
constexpr ExtReal OWN_DIGITS_SHARE = 5e-8L;
constexpr ExtReal ZERO_SHARE = 1e-10L;

// The part errors of v = |v| e^(i theta) known with a relative error
// `relative` of its modulus, an error `angle` of theta and a further error
// `absolute` in modulus: a modulus error stays in each part, an angle error
// moves each part by the other one.
PartErrors part_errors(ExtComplex v, ExtReal relative, ExtReal angle, ExtReal absolute);

PartErrors sum_of(PartErrors a, PartErrors b);

// The parts to show of a value (on any scale) whose parts have the error
// bounds `errors` (on the same scale): each part as computed or 0 by the
// rule above; nothing where a part is neither, or where a value or a bound
// is NaN or infinite.
std::optional<ExtComplex> shown_parts(ExtComplex value, PartErrors errors);
