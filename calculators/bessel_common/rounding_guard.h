// The rounding guard of the Bessel-family quadratures. Every trapezoid sum
// carries, beside its value, the sum of the magnitudes of its samples; its
// rounding error is bounded by SAMPLE_ROUNDING times h times that
// magnitude, and a result part formed from such sums (and from sines and
// cosines of multiples of pi) keeps the sum of the bounds of its terms. A
// part whose bound passes SHOWN_RESOLUTION of its own magnitude would show
// rounding noise in its seventh digit (or wholly: sums of samples of e^250
// cancelling to 1e3), and the calculation fails instead.
#pragma once

#include <cmath>

#include "quadrature.h"
#include "xmath/ext_real.h"

// A computed quantity and a bound on the absolute error its rounding left.
struct Guarded {
    ExtReal value;
    ExtReal error;
};

// A complex value and the error bounds of its real and imaginary parts.
struct GuardedComplex {
    ExtComplex value;
    ExtComplex error;
};

// The error of a trapezoid sum per unit of h sum |f_i| (1 + w_i) (see the
// weighted trapezoid_add below). A sample's angle or exponent argument w
// carries a rounding of about 1.1e-16 |w|, and those roundings vary from
// sample to sample without a pattern, so across a sum of many samples they
// grow as the square root of their number rather than adding up. Measured
// against mpmath at eight points where the sums cancel far below their
// samples (J100(1), N50(1 + 40i), I100(100), K30(1 + 5i), K99.5(0.5 - 2i),
// I and K of order -100 at 100 - 100i, the Anger J100(20 + i)), the error of
// a part came to 1.2e-19 .. 7e-19 of its weighted magnitude, 1.7e-18 at the
// most (Im K30(1 + 5i)). The constant sits in that range rather than above
// it: J-60.25(0.5 + 0.5i), shown correctly to all seven digits, has a bound
// of 0.9e-7 of its imaginary part at this constant, so a larger one would
// refuse it. The guard is thus an estimate of the rounding, within a factor
// of about 4 of the worst error measured, not a strict bound.
constexpr ExtReal SAMPLE_ROUNDING = 4e-19;

// The error of the double sine or cosine of a double angle w formed from a
// double m and DOUBLE_PI: the rounding of m pi and of pi itself, 1.6e-16
// |w| together, and one unit of the result.
constexpr ExtReal ANGLE_ROUNDING = 2.3e-16;

// A part is shown only while its error bound stays below this fraction of
// its magnitude: an error of 1e-7 relative moves the seventh digit by at
// most one unit, and only where the value lies next to a rounding step.
constexpr ExtReal SHOWN_RESOLUTION = 1e-7;

// Parts of magnitude at most this are shown as exact zeros (flush_tiny).
constexpr ExtReal FLUSH_LEVEL = 1e-100;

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

// A part whose estimated trapezoid (discretization) error passes this
// fraction of it shows that error rather than the function. The estimate is
// the leading Euler-Maclaurin term; the shown values elsewhere carry up to
// 2e-5 of it relative (unit-sized values of the tails), so the threshold
// stays well above that and catches only what is wrong from its first digits.
constexpr ExtReal DISCRETIZATION_RESOLUTION = 1e-1;

// Sets calc_error when the part's bound passes SHOWN_RESOLUTION of it.
void guard_part(Guarded part);

// Sets calc_error when the part's discretization estimate passes
// DISCRETIZATION_RESOLUTION of it.
void guard_discretization(Guarded part);

// As guard_part for a part that flush_tiny shows as 0 when it is at most
// FLUSH_LEVEL: such a part is left to the flush. Rounding noise of the size
// of a bound (1e-16 of the samples and more) does not fall that low; a sum
// that does has cancelled exactly, as the sums of a real argument's
// imaginary part or of J100(1e-3) do.
void guard_flushed_part(Guarded part);
