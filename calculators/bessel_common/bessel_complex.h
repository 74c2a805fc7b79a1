// Complex helpers of the Bessel-family series and expansions, on top of the
// kernel's complex products and quotients.
#pragma once

#include <cmath>

#include "xmath/complex_ops.h"
#include "xmath/kernel.h"

// The relative precision of an ExtReal operation (2^-63).
constexpr ExtReal EXT_EPSILON = 1.0842021724855044e-19L;

inline ExtComplex cx_add(ExtComplex a, ExtComplex b)
{
    return {a.re + b.re, a.im + b.im};
}

inline ExtComplex cx_sub(ExtComplex a, ExtComplex b)
{
    return {a.re - b.re, a.im - b.im};
}

inline ExtComplex cx_scale(ExtComplex a, ExtReal c)
{
    return {a.re * c, a.im * c};
}

inline ExtReal cx_modulus(ExtComplex a)
{
    return std::hypot(a.re, a.im);
}

// e^(m + i phi) for a real logarithm m and a double angle phi.
inline ExtComplex cx_polar_exp(ExtReal m, double phi)
{
    const ExtReal r = ext_exp(m);
    return {r * dcos(phi), r * dsin(phi)};
}

// The relative error of cx_polar_exp(m, phi): the exponential, whose range
// reduction by the double ln 2 costs about 4e-17 |m|, and the double sine
// and cosine, whose error grows with the angle's own rounding.
inline ExtReal polar_exp_error(ExtReal m, double phi)
{
    return 4e-17L * std::fabs(m) + 2.3e-16L * (1 + std::fabs(phi));
}

// The angle phase reduced to [-pi, pi] in extended precision (a double
// angle of 1000 would carry a rounding of 1e-13).
inline double reduced_angle(ExtReal phase)
{
    constexpr ExtReal TWO_PI = 6.28318530717958647693L;
    return static_cast<double>(phase - TWO_PI * std::nearbyint(phase / TWO_PI));
}
