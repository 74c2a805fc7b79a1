#include "reduced_angles.h"

#include <cmath>

#include "quadrature.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

ExtReal reduced_sin_pi(double m)
{
    const double n = dfloor(m + 0.5);
    const double r = m - n;  // exact: |r| <= 1/2
    const ExtReal s = dsin(r * DOUBLE_PI);
    return std::fmod(n, 2.0) == 0 ? s : -s;
}

ExtReal reduced_cos_pi(double m)
{
    const double n = dfloor(m + 0.5);
    const double r = m - n;
    // cos(r pi) = sin((1/2 - |r|) pi), exact in its argument near the zeros.
    const ExtReal s = dsin((0.5 - std::fabs(r)) * DOUBLE_PI);
    return std::fmod(n, 2.0) == 0 ? s : -s;
}

ExtComplex rotate_by_power_of_z(ExtComplex a, double p, double x, double y, ExtReal& angle_error)
{
    // z (-i)^k for the quarter turn k nearest arg z: (x, y) turned by -k pi/2.
    const double angle = ext_arg(y, x);
    const int k = static_cast<int>(dfloor(angle / (0.5 * DOUBLE_PI) + 0.5));
    double rx = x, ry = y;
    for (int j = 0; j < (k % 4 + 4) % 4; ++j) {
        const double t = rx;
        rx = ry;
        ry = -t;
    }
    const double rest = p * ext_arg(ry, rx);
    const double quarter = 0.5 * p * k;  // exact: k is at most 2 in magnitude
    const ExtReal c = reduced_cos_pi(quarter);
    const ExtReal s = reduced_sin_pi(quarter);
    const ExtComplex turned = {a.re * c - a.im * s, a.im * c + a.re * s};
    angle_error = 2.5e-16L + 2.3e-16L * std::fabs(rest);
    return cx_rotate(turned, rest);
}
