// Jmu(a) = (1/pi) Int_0^pi cos(a sin t - mu t) dt
//          - (sin mu pi / pi) Int_0^inf e^(-mu t - a sinh t) dt,
// Nmu(a) = (1/pi) Int_0^pi sin(a sin t - mu t) dt
//          - (cos mu pi / pi) Int_0^inf e^(-mu t - a sinh t) dt
//          - (1/pi) Int_0^inf e^(mu t - a sinh t) dt,
// for real mu and a > 0: the real-argument forms of the Bessel integrals.
// Each integral is one trapezoid sum on the grid of 2000 intervals per unit
// of the larger of |mu|, a; the infinite ranges are cut where the exponent
// passes 700 (cut-off search of up to 1000 steps, rounded down to a
// multiple of 0.001). The tails vanish and are skipped where their factor
// is 0: for integer mu in Jmu, for half-odd mu in the first tail of Nmu.
//
// Accuracy: the trapezoid error of each sum is O(h^2) unless mu is an
// integer (theta part of Jmu): about 1e-8 absolute for non-integer mu, so a
// J of non-integer order far below that (J60.5(0.001), 2e-283) shows that
// error instead. The calx05 reference table checks these through
// Iv(iy) = e^(iv pi/2) Jv(y) and Kv(iy) = -(pi/2) i e^(-iv pi/2) (Jv(y) - i Nv(y)):
// the shown texts equal those of the mpmath values plus each sum's
// Euler-Maclaurin error, within 2e-6 relative of the functions.
#include "real_bessel_jn.h"

#include <cmath>

#include "quadrature.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 1000;

// (1/pi) Int_0^pi of cos (sine = false) or sin (sine = true) of
// a sin t - mu t, on n intervals, with its rounding bound.
Guarded theta_part(double mu, double a, int n, bool sine)
{
    const ExtReal h = BESSEL_PI / n;
    const ExtReal ea = a, emu = mu;
    ExtReal sum = 0;
    ExtReal magnitude = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const double angle = static_cast<double>(ea * dsin(static_cast<double>(t)) - emu * t);
        const ExtReal f = sine ? dsin(angle) : dcos(angle);
        trapezoid_add(sum, magnitude, f, angle, i, n);
    }
    return {h * sum * BESSEL_INV_TWO_PI, sum_error(h, magnitude) * BESSEL_INV_PI};
}

// Twice the trapezoid value of Int_0^T e^-(a sinh t + alpha t) dt (h times
// the sum), T from the cut-off search, on n intervals, with its rounding
// bound; false (and calc_error set) when the search fails or a sample's
// exponent falls below -4000.
bool sinh_tail(double alpha, double a, int n, Guarded& value)
{
    const double limit = find_integration_limit(alpha, a, SINH_KIND, SEARCH_STEPS);
    if (limit == -1) {
        calc_error = 1;
        return false;
    }
    const ExtReal h = round_down_limit(limit) / n;
    const ExtReal ea = a, ealpha = alpha;
    ExtReal sum = 0;
    ExtReal magnitude = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const ExtReal o = ext_exp(t) - ext_exp(-t);
        const ExtReal E = ea * 0.5L * o + ealpha * t;
        if (E > 708) continue;  // the sample underflows: it adds 0
        if (E < -4000) {
            calc_error = 1;
            return false;
        }
        trapezoid_add(sum, magnitude, ext_exp(-E), i, n);
    }
    value = {h * sum, 2 * sum_error(h, magnitude)};
    return true;
}

// The term -(f / 2pi) tail of the connection factor f = dsin or dcos of
// mu pi, with the rounding of f.
Guarded tail_term(double f, Guarded tail, double mu)
{
    return {-f * tail.value * BESSEL_INV_TWO_PI,
            (std::fabs(f) * tail.error + angle_error(mu * DOUBLE_PI) * std::fabs(tail.value)) *
                BESSEL_INV_TWO_PI};
}

}  // namespace

Guarded real_bessel_j(double mu, double a)
{
    const int n = trapezoid_intervals({mu, a});
    const Guarded j1 = theta_part(mu, a, n, false);
    if (dfloor(mu) == mu) return j1;
    Guarded tail;
    if (!sinh_tail(mu, a, n, tail)) return {0, 0};
    const Guarded j2 = tail_term(dsin(mu * DOUBLE_PI), tail, mu);
    return {j1.value + j2.value, j1.error + j2.error};
}

Guarded real_bessel_n(double mu, double a)
{
    const int n = trapezoid_intervals({mu, a});
    const Guarded n1 = theta_part(mu, a, n, true);
    Guarded n2 = {0, 0}, tail;
    const double twice = 2 * mu;
    const bool half_odd = dfloor(twice) == twice && std::fmod(twice, 2.0) != 0;
    if (!half_odd) {
        if (!sinh_tail(mu, a, n, tail)) return {0, 0};
        n2 = tail_term(dcos(mu * DOUBLE_PI), tail, mu);
    }
    if (!sinh_tail(-mu, a, n, tail)) return {0, 0};
    const ExtReal n3 = -tail.value * BESSEL_INV_TWO_PI;
    return {n1.value + n2.value + n3, n1.error + n2.error + tail.error * BESSEL_INV_TWO_PI};
}
