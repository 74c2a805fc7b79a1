/*
 * Integrates the four kernels of w = z sin theta - v theta over [0, pi] with the guarded trapezoid
 * rule; theta_integral adds the discretisation estimate with no cut-off term, the range being
 * finite, and applies the factor 1/pi.
 */
#include "theta_integral.h"

#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "quadrature.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

TrapezoidSum theta_sum(double v, double x, double y, ThetaKernel kernel)
{
    const int n = trapezoid_intervals({v, x, y});
    const ExtReal h = BESSEL_PI / n;
    const ExtReal ev = v, ex = x, ey = y;
    return guarded_trapezoid(h, n, [&](ExtReal theta) {
        const double s = dsin(static_cast<double>(theta));
        // a and b are the real and imaginary parts of w.
        const double a = static_cast<double>(ex * s - ev * theta);
        const ExtReal b = ey * s;
        // e^0 = 1 exactly: on the real axis the exponentials are skipped.
        const ExtReal ep = b == 0 ? 1 : ext_exp(b);
        const ExtReal em = b == 0 ? 1 : ext_exp(-b);
        // The rounding weight is the size of both rounded arguments.
        const double weight = std::fabs(a) + std::fabs(static_cast<double>(b));
        const ExtReal c = dcos(a), si = dsin(a);
        switch (kernel) {
        // cos(a + ib) = cos a cosh b - i sin a sinh b; the SINE case likewise gives sin a cosh b +
        // i cos a sinh b.
        case ThetaKernel::COSINE: return TrapezoidSample{{c * (ep + em) * 0.5L, -si * (ep - em) * 0.5L}, weight};
        case ThetaKernel::SINE: return TrapezoidSample{{si * (ep + em) * 0.5L, c * (ep - em) * 0.5L}, weight};
        case ThetaKernel::EXP_PLUS: return TrapezoidSample{{c * em, si * em}, weight};
        case ThetaKernel::EXP_MINUS: break;
        }
        return TrapezoidSample{{c * ep, -si * ep}, weight};
    });
}

GuardedComplex theta_integral(double v, double x, double y, ThetaKernel kernel)
{
    const TrapezoidSum sum = theta_sum(v, x, y, kernel);
    const ExtComplex error = trapezoid_error(sum, 0);
    return {{sum.value.re * BESSEL_INV_PI, sum.value.im * BESSEL_INV_PI},
            {error.re * BESSEL_INV_PI, error.im * BESSEL_INV_PI}};
}
