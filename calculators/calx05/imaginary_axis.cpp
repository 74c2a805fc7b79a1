// Iv(iy) and Kv(iy) from the Bessel functions of the real argument a = |y|
// and order mu = |v|:
//   Iv(iy) = e^(iv pi/2) Jv(a),   Kv(iy) = -(pi/2) i e^(-iv pi/2) (Jv(a) - i Nv(a)),
// with J(-mu) = cos(mu pi) Jmu - sin(mu pi) Nmu for Iv of negative order and
// K(-mu) = Kmu; y < 0 gives the complex conjugate (real order). No flush of
// tiny parts on this axis.
//
// For a negative integer order J(-n) = (-1)^n Jn: the Nn term is left out,
// since sin(n pi) of the double n pi is not 0 (about 1e-14 n) and Nn(a) is
// huge for small a: with it, I-100(0.5i), about 1e-190, would show as 9E+200.
#include <cmath>

#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_jn.h"
#include "modified_bessel.h"
#include "xmath/double_math.h"

void modified_bessel_imaginary_axis(double v, double y, bool for_k)
{
    const double mu = std::fabs(v);
    const double a = std::fabs(y);
    const double l = mu * DOUBLE_PI / 2;
    const double m = mu * DOUBLE_PI;
    ExtComplex p1 = {0, 0}, p2 = {0, 0};
    const ExtReal j = real_bessel_j(mu, a);
    if (!for_k) {
        p1 = {j * dcos(l), j * dsin(l)};
        if (y < 0) p1.im = -p1.im;
        if (v < 0) {
            p1.re = dcos(m) * p1.re;
            p1.im = -dcos(m) * p1.im;
        }
        if (v < 0 && dfloor(v) != v) {
            const ExtReal n = real_bessel_n(mu, a);
            p2 = {n * (-dsin(m) * dcos(l)), n * dsin(l) * dsin(m)};
            if (y < 0) p2.im = -p2.im;
        }
    } else {
        p1 = {j * (dsin(l) * -DOUBLE_PI) * 0.5L, j * (dcos(l) * -DOUBLE_PI) * 0.5L};
        if (y < 0) p1.im = -p1.im;
        const ExtReal n = real_bessel_n(mu, a);
        p2 = {n * (dcos(l) * -DOUBLE_PI) * 0.5L, n * (dsin(l) * DOUBLE_PI) * 0.5L};
        if (y < 0) p2.im = -p2.im;
    }
    write_modified_bessel_result(p1.re + p2.re, p1.im + p2.im);
}
