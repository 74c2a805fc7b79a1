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
// Accuracy: as the Bessel integrals of complex argument; the trapezoid
// error of the finite range is O(h^2) unless mu is an integer. The calx05
// reference table checks these through Iv(iy) = e^(iv pi/2) Jv(y) and
// Kv(iy) = -(pi/2) i e^(-iv pi/2) (Jv(y) - i Nv(y)).
#include "real_bessel_jn.h"

#include <cmath>

#include "calculators/calx05/pending_shared.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr ExtReal PI = 3.141592653589793;
constexpr ExtReal INV_TWO_PI = 0.15915494309189535;
constexpr ExtReal THOUSANDTH = 0.001;
constexpr double PI_DOUBLE = 3.141592653589793;
constexpr int SEARCH_STEPS = 1000;

// (1/pi) Int_0^pi of cos (sine = false) or sin (sine = true) of
// a sin t - mu t, on n intervals.
ExtReal theta_part(double mu, double a, int n, bool sine)
{
    const ExtReal h = PI / n;
    const ExtReal ea = a, emu = mu;
    ExtReal sum = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const double angle = static_cast<double>(ea * dsin(static_cast<double>(t)) - emu * t);
        const ExtReal f = sine ? dsin(angle) : dcos(angle);
        sum += f;
        if (i != 0 && i != n) sum += f;
    }
    return h * sum * INV_TWO_PI;
}

// Twice the trapezoid value of Int_0^T e^-(a sinh t + alpha t) dt (h times
// the sum), T from the cut-off search, on n intervals; false (and calc_error
// set) when the search fails or a sample's exponent falls below -4000.
bool sinh_tail(double alpha, double a, int n, ExtReal& value)
{
    const double limit = pending::find_integration_limit(alpha, a, -1, SEARCH_STEPS);
    if (limit == -1) {
        calc_error = 1;
        return false;
    }
    const ExtReal h = dfloor(1000 * limit) * THOUSANDTH / n;
    const ExtReal ea = a, ealpha = alpha;
    ExtReal sum = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const ExtReal o = ext_exp(t) - ext_exp(-t);
        const ExtReal E = ea * 0.5L * o + ealpha * t;
        if (E > 708) continue;  // the sample underflows: it adds 0
        if (E < -4000) {
            calc_error = 1;
            return false;
        }
        const ExtReal f = ext_exp(-E);
        sum += f;
        if (i != 0 && i != n) sum += f;
    }
    value = h * sum;
    return true;
}

}  // namespace

ExtReal real_bessel_j(double mu, double a)
{
    const int n = pending::grid_intervals(mu, a);
    const ExtReal j1 = theta_part(mu, a, n, false);
    if (dfloor(mu) == mu) return j1;
    ExtReal tail;
    if (!sinh_tail(mu, a, n, tail)) return 0;
    return j1 + -dsin(mu * PI_DOUBLE) * tail * INV_TWO_PI;
}

ExtReal real_bessel_n(double mu, double a)
{
    const int n = pending::grid_intervals(mu, a);
    const ExtReal n1 = theta_part(mu, a, n, true);
    ExtReal n2 = 0, n3 = 0, tail;
    const double twice = 2 * mu;
    const bool half_odd = dfloor(twice) == twice && std::fmod(twice, 2.0) != 0;
    if (!half_odd) {
        if (!sinh_tail(mu, a, n, tail)) return 0;
        n2 = -dcos(mu * PI_DOUBLE) * tail * INV_TWO_PI;
    }
    if (!sinh_tail(-mu, a, n, tail)) return 0;
    n3 = -tail * INV_TWO_PI;
    return n1 + n2 + n3;
}
