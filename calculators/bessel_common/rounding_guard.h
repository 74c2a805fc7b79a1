// The error estimates of the Bessel-family quadratures. Every trapezoid sum
// (guarded_trapezoid) carries, beside its value, the estimates of its
// rounding and discretisation; a result part formed from such sums (and from
// sines and cosines of multiples of pi) keeps the sum of the estimates of its
// terms, and is shown only where that sum certifies its seventh digit
// (xmath/shown_parts.h).
#pragma once

#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "quadrature.h"
#include "xmath/ext_real.h"

// A computed quantity and an estimate of its absolute error.
struct Guarded {
    ExtReal value;
    ExtReal error;
};

// A complex value and the error estimates of its real and imaginary parts.
struct GuardedComplex {
    ExtComplex value;
    ExtComplex error;
};

// The value of a computation that failed: its error is unbounded, so no
// digit of it is shown.
GuardedComplex unbounded();

// The error of the double sine or cosine of a double angle w formed from a
// double m and DOUBLE_PI: the rounding of m pi and of pi itself, 1.6e-16
// |w| together, and one unit of the result.
constexpr ExtReal ANGLE_ROUNDING = 2.3e-16;

// trapezoid_add, and |f| added once to the magnitude sum m.
inline void trapezoid_add(ExtReal& s, ExtReal& m, ExtReal f, int i, int n)
{
    trapezoid_add(s, f, i, n);
    m += std::fabs(f);
}

// trapezoid_add, and |f| (1 + w) added once to the magnitude sum m for a
// sample f whose factors are sines and cosines of double angles and
// exponentials of arguments rounded through a double sine or cosine, w the
// sum of the magnitudes of those angles and arguments: each carries a
// rounding of about 1.1e-16 of itself, which is an absolute error of f's
// angle or a relative error of f.
inline void trapezoid_add(ExtReal& s, ExtReal& m, ExtReal f, double w, int i, int n)
{
    trapezoid_add(s, f, i, n);
    m += std::fabs(f) * (1 + std::fabs(w));
}

// The rounding bound of the trapezoid value (h/2)(f_0 + 2 f_1 + ... + f_n)
// of step h whose samples have the magnitude sum m.
inline ExtReal sum_error(ExtReal h, ExtReal m)
{
    return SAMPLE_ROUNDING * h * m;
}

// The error of dsin or dcos of the double angle w.
inline ExtReal angle_error(double w)
{
    return ANGLE_ROUNDING * (1 + std::fabs(w));
}

// The error of c x for a coefficient c known to within c_error.
inline ExtReal scaled_error(Guarded x, ExtReal c, ExtReal c_error)
{
    return std::fabs(c) * x.error + c_error * std::fabs(x.value);
}

// The error of sin_pi(m) or cos_pi(m): 0 where 2m is an integer (the exact
// values), else that of the double angle m pi.
ExtReal pi_multiple_error(double m);

