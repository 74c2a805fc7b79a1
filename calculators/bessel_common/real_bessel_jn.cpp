// Jmu(a) = (1/pi) Int_0^pi cos(a sin t - mu t) dt
//          - (sin mu pi / pi) Int_0^inf e^(-mu t - a sinh t) dt,
// Nmu(a) = (1/pi) Int_0^pi sin(a sin t - mu t) dt
//          - (cos mu pi / pi) Int_0^inf e^(-mu t - a sinh t) dt
//          - (1/pi) Int_0^inf e^(mu t - a sinh t) dt,
// for real mu and a > 0: the real-argument forms of the Bessel integrals.
// Each integral is one guarded trapezoid sum on the grid of 2000 intervals
// per unit of the larger of |mu|, a; the infinite ranges are cut where the
// exponent passes 700 (cut-off search of up to 1000 steps, rounded down to
// a multiple of 0.001). The tails vanish and are skipped where their factor
// is 0: for integer mu in Jmu, for half-odd mu in the first tail of Nmu.
//
// Accuracy: the trapezoid error of each sum is O(h^2) unless mu is an
// integer (theta part of Jmu): about 1e-8 absolute for non-integer mu. The
// error estimate of each result takes it in (the step-2h rule), so a J of
// non-integer order far below it (J60.5(0.001), 2e-283) is not certified.
#include "real_bessel_jn.h"

#include <cmath>
#include <limits>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "quadrature.h"
#include "theta_integral.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 1000;

// Int_0^inf e^-(a sinh t + alpha t) dt on n intervals of [0, T], T from the
// cut-off search, with its error; false when the search fails or a sample's
// exponent falls below -4000.
bool sinh_tail(double alpha, double a, int n, Guarded& value)
{
    const double limit = find_integration_limit(alpha, a, SINH_KIND, SEARCH_STEPS);
    if (limit == -1) return false;
    const ExtReal T = round_down_limit(limit);
    const ExtReal h = T / n;
    const ExtReal ea = a, ealpha = alpha;
    const TrapezoidSum sum = guarded_trapezoid(h, n, [&](ExtReal t) {
        const ExtReal o = ext_exp(t) - ext_exp(-t);
        const ExtReal E = ea * 0.5L * o + ealpha * t;
        if (E > 708) return TrapezoidSample{{0, 0}};  // the sample underflows: it adds 0
        if (E < -4000) return TrapezoidSample{{0, 0}, 0, true};
        return TrapezoidSample{{ext_exp(-E), 0}};
    });
    if (sum.failed) return false;
    value = {sum.value.re, trapezoid_error(sum, cut_off_error(alpha, a, SINH_KIND, T)).re};
    return true;
}

// The term -(f / pi) tail of the connection factor f = dsin or dcos of
// mu pi, with the rounding of f.
Guarded tail_term(double f, Guarded tail, double mu)
{
    return {-f * tail.value * BESSEL_INV_PI,
            (std::fabs(f) * tail.error + angle_error(mu * DOUBLE_PI) * std::fabs(tail.value)) * BESSEL_INV_PI};
}

Guarded failed()
{
    return {0, std::numeric_limits<ExtReal>::infinity()};
}

}  // namespace

Guarded real_bessel_j(double mu, double a)
{
    const int n = trapezoid_intervals({mu, a});
    const GuardedComplex theta = theta_integral(mu, a, 0, ThetaKernel::COSINE);
    const Guarded j1 = {theta.value.re, theta.error.re};
    if (dfloor(mu) == mu) return j1;
    Guarded tail;
    if (!sinh_tail(mu, a, n, tail)) return failed();
    const Guarded j2 = tail_term(dsin(mu * DOUBLE_PI), tail, mu);
    return {j1.value + j2.value, j1.error + j2.error};
}

Guarded real_bessel_n(double mu, double a)
{
    const int n = trapezoid_intervals({mu, a});
    const GuardedComplex theta = theta_integral(mu, a, 0, ThetaKernel::SINE);
    const Guarded n1 = {theta.value.re, theta.error.re};
    Guarded n2 = {0, 0}, tail;
    const double twice = 2 * mu;
    const bool half_odd = dfloor(twice) == twice && std::fmod(twice, 2.0) != 0;
    if (!half_odd) {
        if (!sinh_tail(mu, a, n, tail)) return failed();
        n2 = tail_term(dcos(mu * DOUBLE_PI), tail, mu);
    }
    if (!sinh_tail(-mu, a, n, tail)) return failed();
    const ExtReal n3 = -tail.value * BESSEL_INV_PI;
    return {n1.value + n2.value + n3, n1.error + n2.error + tail.error * BESSEL_INV_PI};
}
