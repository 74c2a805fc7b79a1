// The working number types of the kernel: the x87 80-bit extended real and
// a complex number made of two of them.
#pragma once

#include <cfloat>

using ExtReal = long double;

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "ExtReal must be the x87 80-bit extended format (64-bit significand)");

struct ExtComplex {
    ExtReal re;
    ExtReal im;
};
