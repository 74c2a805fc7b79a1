// The check every certified result passes before its two parts are shown.
#pragma once

#include "ext_real.h"

// Bounds on the errors of the two parts of a complex value.
struct PartErrors {
    ExtReal re;
    ExtReal im;
};

// The part errors of v = |v| e^(i theta) known with a relative error
// `relative` of its modulus, an error `angle` of theta and a further error
// `absolute` in modulus: a modulus error stays in each part, an angle error
// moves each part by the other one.
PartErrors part_errors(ExtComplex v, ExtReal relative, ExtReal angle, ExtReal absolute);

PartErrors sum_of(PartErrors a, PartErrors b);

// True when a result v (on any scale) with the part errors e (on the same
// scale) may be shown: each part's error is at most 5e-8 of the larger part,
// and of the part itself where it is at least 1e-6 of the other (a smaller
// part only has to be small beside the other).
bool parts_certified(ExtComplex v, PartErrors e);
