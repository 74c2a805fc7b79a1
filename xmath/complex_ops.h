// Complex arithmetic on ExtComplex, written out in real and imaginary parts
// in one fixed order of evaluation, so that every algorithm means the same
// thing by a product or a quotient. There is no scaling against overflow:
// each calculator's argument ranges keep |b|^2 finite.
#pragma once

#include "double_math.h"
#include "ext_real.h"
#include "kernel.h"

inline ExtComplex cx_mul(ExtComplex a, ExtComplex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

inline ExtComplex cx_div(ExtComplex a, ExtComplex b)
{
    const ExtReal m = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / m, (a.im * b.re - a.re * b.im) / m};
}

inline ExtComplex cx_recip(ExtComplex b)
{
    const ExtReal m = b.re * b.re + b.im * b.im;
    return {b.re / m, -b.im / m};
}

inline double cx_arg(ExtComplex b)
{
    return ext_arg(static_cast<double>(b.im), static_cast<double>(b.re));
}

// b rotated by the angle w (a double): b * (cos w + i sin w).
inline ExtComplex cx_rotate(ExtComplex b, double w)
{
    const double c = dcos(w);
    const double s = dsin(w);
    return {b.re * c - b.im * s, b.im * c + b.re * s};
}

// True when both parts of t lie in the closed band [-eps, eps].
inline bool within_tolerance(ExtComplex t, ExtReal eps)
{
    return -eps <= t.re && t.re <= eps && -eps <= t.im && t.im <= eps;
}
