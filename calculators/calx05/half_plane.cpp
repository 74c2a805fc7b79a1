// Iv(z) and Kv(z) for Re z > 0, mu = |v|:
//   Imu(z) = (1/pi) Int_0^pi e^(z cos t) cos(mu t) dt
//            - (sin mu pi / pi) Int_0^inf e^(-mu t - z cosh t) dt,
//   Kmu(z) = (1/2) Int_0^inf e^(-mu t - z cosh t) dt + (1/2) Int_0^inf e^(mu t - z cosh t) dt,
// with K(-mu) = Kmu and I(-mu) = Imu + (2/pi) sin(mu pi) Kmu. Each integral is
// one guarded trapezoid sum on the grid of 2000 intervals per unit of the
// largest of mu, |x|, |y|; the infinite ranges are cut where x cosh t -+ mu t
// passes 700 (cut-off search of up to 1000 steps, rounded down to a multiple
// of 0.001).
//
// Accuracy: every sum's trapezoid error is O(h^2) with the factor
// mu e^(-z) sin(mu pi) at its ends; for integer orders the theta integral
// converges geometrically. Each sum carries the estimates of its rounding,
// its discretisation (the rule of step 2h) and its cut-off, so the sums that
// cancel below their rounding (I100(1e-14), I100(100), K30(1 + 5i),
// K99.5(0.5 - 2i), order -100 at 100 - 100i) and small values of large
// non-integer order at Re z below 1, which show the O(h^2) error, are not
// certified.
#include <cmath>

#include "calculators/bessel_common/cosh_tail.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "modified_bessel.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

// (1/pi) Int_0^pi e^(z cos t) cos(mu t) dt, with the error estimates of its
// parts.
GuardedComplex modified_theta_integral(double mu, double x, double y)
{
    const int n = trapezoid_intervals({mu, x, y});
    const ExtReal emu = mu;
    const TrapezoidSum sum = guarded_trapezoid(BESSEL_PI / n, n, [&](ExtReal t) {
        const double b = static_cast<double>(emu * t);
        const double c = dcos(static_cast<double>(t));
        const ExtReal d = static_cast<ExtReal>(c) * x;
        const double g = static_cast<double>(static_cast<ExtReal>(c) * y);
        const ExtReal ed = ext_exp(d);
        const double cb = dcos(b);
        const double weight = std::fabs(b) + std::fabs(g) + std::fabs(static_cast<double>(d));
        return TrapezoidSample{{ed * dcos(g) * cb, ed * dsin(g) * cb}, weight};
    });
    const ExtComplex error = trapezoid_error(sum, 0);
    return {{sum.value.re * BESSEL_INV_PI, sum.value.im * BESSEL_INV_PI},
            {error.re * BESSEL_INV_PI, error.im * BESSEL_INV_PI}};
}

// c w for a real coefficient c known to within c_error.
GuardedComplex scaled(const GuardedComplex& w, ExtReal c, ExtReal c_error)
{
    return {{c * w.value.re, c * w.value.im},
            {scaled_error({w.value.re, w.error.re}, c, c_error), scaled_error({w.value.im, w.error.im}, c, c_error)}};
}

GuardedComplex sum(const GuardedComplex& a, const GuardedComplex& b)
{
    return {{a.value.re + b.value.re, a.value.im + b.value.im}, {a.error.re + b.error.re, a.error.im + b.error.im}};
}

}  // namespace

GuardedComplex modified_bessel_half_plane(double v, double x, double y, bool for_k)
{
    const double mu = std::fabs(v);
    if (for_k) return complex_bessel_k(mu, x, y);
    const bool integer = dfloor(v) == v;
    GuardedComplex result = modified_theta_integral(mu, x, y);
    if (integer) return result;
    const ExtReal f = dsin(mu * DOUBLE_PI);
    const ExtReal f_error = angle_error(mu * DOUBLE_PI);
    result = sum(result, scaled(cosh_tail_integral(mu, x, y), -f * BESSEL_INV_PI, f_error * BESSEL_INV_PI));
    if (v < 0) {
        const ExtReal s = 2 * f * BESSEL_INV_PI;
        result = sum(result, scaled(complex_bessel_k(mu, x, y), s, 2 * f_error * BESSEL_INV_PI));
    }
    return result;
}
