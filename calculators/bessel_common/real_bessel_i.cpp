// I_nu(a) by the Poisson integral on 2000 to 400000 intervals of [0, pi/2],
// with the error estimate of the guarded trapezoid sum. Against mpmath (tests/reference/real_bessel_ik_values.inc) all seven
// digits for integer orders, whose integrand is smooth and periodic; for
// other orders the factor sin^(2 mu) has a corner at 0 that costs about
// |zeta(-2 mu)| h^(1 + 2 mu) relative: 2 units of the seventh digit at
// mu = 0.3, 3e-4 relative as mu tends to 0 (the sample at 0 is 0 while its
// neighbours are near 1).
#include "real_bessel_i.h"

#include <cmath>
#include <limits>

#include "calculators/quadrature_common/guarded_trapezoid.h"

#include "quadrature.h"
#include "real_bessel_k.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"

Guarded real_bessel_i(double nu, double a)
{
    const double mu = std::fabs(nu);
    const int n = trapezoid_intervals({mu, a});
    const ExtReal h = BESSEL_HALF_PI / n;
    const ExtReal two_mu = 2 * static_cast<ExtReal>(mu);
    const TrapezoidSum sum = guarded_trapezoid(h, n, [&](ExtReal t) {
        const double theta = static_cast<double>(t);
        const ExtReal u = dcos(theta) * static_cast<ExtReal>(a);
        ExtReal g = u != 0 ? (ext_exp(u) + ext_exp(-u)) * 0.5L : 1;
        if (mu != 0) {
            const double s = dsin(theta);  // never negative on [0, pi/2]
            g = s > 0 ? g * ext_exp(two_mu * ext_log(s)) : 0;
        }
        return TrapezoidSample{{g, 0}};
    });
    const ExtReal P = 2 * sum.value.re;  // twice the trapezoid value
    if (!(P > 0)) return {0, std::numeric_limits<ExtReal>::infinity()};
    ExtReal L = ext_log(P);
    if (mu != 0) {
        L = mu * ext_log(a * 0.5L) - real_lngamma(mu + 0.5) - ext_log(ext_sqrt(BESSEL_PI)) + L;
    } else {
        L = L - ext_log(BESSEL_PI);
    }
    ExtReal R = ext_exp(L);
    // The samples are positive: the sum's relative error carries over to R
    // through the logarithm.
    ExtReal error = R * (2 * trapezoid_error(sum, 0).re / P);
    if (nu < 0 && dfloor(nu) != nu) {
        const Guarded K = real_bessel_k(mu, a);
        const double f = dsin(mu * DOUBLE_PI);
        R = f * (2 * K.value) * BESSEL_INV_PI + R;
        error += (std::fabs(f) * K.error + angle_error(mu * DOUBLE_PI) * K.value) * 2 * BESSEL_INV_PI;
    }
    return {R, error};
}
