// Iv(iy) and Kv(iy) from the Bessel functions of the real argument a = |y|
// and order mu = |v|:
//   Iv(iy) = e^(iv pi/2) Jv(a),   Kv(iy) = -(pi/2) i e^(-iv pi/2) (Jv(a) - i Nv(a)),
// with J(-mu) = cos(mu pi) Jmu - sin(mu pi) Nmu for Iv of negative order and
// K(-mu) = Kmu; y < 0 gives the complex conjugate (real order). The sines
// and cosines of mu pi/2 and mu pi are exact for integer and half-odd orders
// (sin_pi, cos_pi), so parts that vanish in theory are exact zeros.
//
// For a negative integer order J(-n) = (-1)^n Jn: the Nn term is left out,
// since sin(n pi) of the double n pi is not 0 (about 1e-14 n) and Nn(a) is
// huge for small a: with it, I-100(0.5i), about 1e-190, would show as 9E+200.
#include <cmath>

#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_jn.h"
#include "calculators/bessel_common/rounding_guard.h"
#include "modified_bessel.h"
#include "xmath/double_math.h"

GuardedComplex modified_bessel_imaginary_axis(double v, double y, bool for_k)
{
    const double mu = std::fabs(v);
    const double a = std::fabs(y);
    const double sin_l = sin_pi(mu / 2);
    const double cos_l = cos_pi(mu / 2);
    const double sin_m = sin_pi(mu);
    const double cos_m = cos_pi(mu);
    // The rounding of those sines and cosines (0 for the exact values of
    // integer and half-odd orders).
    const ExtReal e_l = pi_multiple_error(mu / 2);
    const ExtReal e_m = pi_multiple_error(mu);
    ExtComplex p1 = {0, 0}, p2 = {0, 0};
    ExtComplex error = {0, 0};
    const Guarded j = real_bessel_j(mu, a);
    if (!for_k) {
        p1 = {j.value * cos_l, j.value * sin_l};
        error = {scaled_error(j, cos_l, e_l), scaled_error(j, sin_l, e_l)};
        if (y < 0) p1.im = -p1.im;
        if (v < 0) {
            error = {scaled_error({p1.re, error.re}, cos_m, e_m), scaled_error({p1.im, error.im}, cos_m, e_m)};
            p1.re = cos_m * p1.re;
            p1.im = -cos_m * p1.im;
        }
        if (v < 0 && dfloor(v) != v) {
            const Guarded n = real_bessel_n(mu, a);
            p2 = {n.value * (-sin_m * cos_l), n.value * sin_l * sin_m};
            if (y < 0) p2.im = -p2.im;
            error.re += scaled_error(n, sin_m * cos_l, std::fabs(sin_m) * e_l + std::fabs(cos_l) * e_m);
            error.im += scaled_error(n, sin_l * sin_m, std::fabs(sin_m) * e_l + std::fabs(sin_l) * e_m);
        }
    } else {
        const ExtReal half_pi = DOUBLE_PI * 0.5L;
        p1 = {j.value * (sin_l * -DOUBLE_PI) * 0.5L, j.value * (cos_l * -DOUBLE_PI) * 0.5L};
        error = {scaled_error(j, sin_l, e_l) * half_pi, scaled_error(j, cos_l, e_l) * half_pi};
        if (y < 0) p1.im = -p1.im;
        const Guarded n = real_bessel_n(mu, a);
        p2 = {n.value * (cos_l * -DOUBLE_PI) * 0.5L, n.value * (sin_l * DOUBLE_PI) * 0.5L};
        error.re += scaled_error(n, cos_l, e_l) * half_pi;
        error.im += scaled_error(n, sin_l, e_l) * half_pi;
        if (y < 0) p2.im = -p2.im;
    }
    return {{p1.re + p2.re, p1.im + p2.im}, error};
}
