// Iv(z) and Kv(z) for Re z > 0, mu = |v|:
//   Imu(z) = (1/pi) Int_0^pi e^(z cos t) cos(mu t) dt
//            - (sin mu pi / pi) Int_0^inf e^(-mu t - z cosh t) dt,
//   Kmu(z) = (1/2) Int_0^inf e^(-mu t - z cosh t) dt + (1/2) Int_0^inf e^(mu t - z cosh t) dt,
// with K(-mu) = Kmu and I(-mu) = Imu + (2/pi) sin(mu pi) Kmu. Each integral is
// one trapezoid sum on the grid of 2000 intervals per unit of the largest of
// mu, |x|, |y|; the infinite ranges are cut where x cosh t -+ mu t passes 700
// (cut-off search of up to 1000 steps, rounded down to a multiple of 0.001).
// Parts of magnitude at most 1e-100 are shown as 0.
//
// Accuracy: every sum's trapezoid error is O(h^2) with the factor
// mu e^(-z) sin(mu pi) at its ends; for integer orders the theta integral
// converges geometrically. On the reference table (mpmath,
// tests/reference/modified_bessel_values.inc: 45 values, orders to +-100,
// results to 1e1585) the shown texts equal those of the mpmath value plus
// the Euler-Maclaurin error of each sum, and differ from the function's own
// by at most 2e-6 relative, except I(1/2)(0.001) (3e-5: the O(h^2) error of
// a small value). The sums lose what cancels below their rounding: where a
// part's rounding estimate (rounding_guard.h: 4e-19 of the samples'
// magnitudes weighted by their angles and exponents) passes 1e-7 of it, the
// result is "ERROR" (I100(1e-14), I100(100), K30(1 + 5i), K99.5(0.5 - 2i),
// order -100 at 100 - 100i). The O(h^2) error is not guarded: Iv of large
// non-integer order at Re z below 1 can show it (1e-9 for 1e-131).
#include <cmath>

#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/rounding_guard.h"
#include "modified_bessel.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 1000;

// (1/pi) Int_0^pi e^(z cos t) cos(mu t) dt, with the rounding bounds of its
// parts.
GuardedComplex modified_theta_integral(double mu, double x, double y, int n)
{
    const ExtReal h = BESSEL_PI / n;
    const ExtReal emu = mu;
    ExtReal sum_re = 0, sum_im = 0;
    ExtReal magnitude_re = 0, magnitude_im = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const double b = static_cast<double>(emu * t);
        const double c = dcos(static_cast<double>(t));
        const ExtReal d = static_cast<ExtReal>(c) * x;
        const double g = static_cast<double>(static_cast<ExtReal>(c) * y);
        const ExtReal ed = ext_exp(d);
        const double cb = dcos(b);
        const double weight = std::fabs(b) + std::fabs(g) + std::fabs(static_cast<double>(d));
        const ExtReal re = ed * dcos(g) * cb;
        const ExtReal im = ed * dsin(g) * cb;
        trapezoid_add(sum_re, magnitude_re, re, weight, i, n);
        trapezoid_add(sum_im, magnitude_im, im, weight, i, n);
    }
    return {{sum_re * h * BESSEL_INV_TWO_PI, sum_im * h * BESSEL_INV_TWO_PI},
            {sum_error(h, magnitude_re) * BESSEL_INV_PI, sum_error(h, magnitude_im) * BESSEL_INV_PI}};
}

// h times the trapezoid sums of e^-(x cosh t + alpha t) (cos w, sin w),
// w = y cosh t, on [0, T] with T from the cut-off search, with their
// rounding bounds; false (and calc_error set) when the search fails or a
// sample's exponent falls below -4000.
bool cosh_tail(double alpha, double x, double y, int n, Guarded& g, Guarded& d)
{
    const double limit = find_integration_limit(alpha, x, COSH_KIND, SEARCH_STEPS);
    if (limit == -1) {
        calc_error = 1;
        return false;
    }
    const ExtReal h = round_down_limit(limit) / n;
    const ExtReal ex = x, ey = y, ealpha = alpha;
    ExtReal sum_g = 0, sum_d = 0;
    ExtReal magnitude_g = 0, magnitude_d = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const ExtReal o = ext_exp(t) + ext_exp(-t);
        const ExtReal E = ex * 0.5L * o + ealpha * t;
        if (E > 708) continue;  // the samples underflow: they add 0
        if (E < -4000) {
            calc_error = 1;
            return false;
        }
        const double w = static_cast<double>(ey * 0.5L * o);
        const ExtReal e = ext_exp(-E);
        const ExtReal fg = e * dcos(w);
        const ExtReal fd = e * dsin(w);
        trapezoid_add(sum_g, magnitude_g, fg, w, i, n);
        trapezoid_add(sum_d, magnitude_d, fd, w, i, n);
    }
    g = {sum_g * h, 2 * sum_error(h, magnitude_g)};
    d = {sum_d * h, 2 * sum_error(h, magnitude_d)};
    return true;
}

// Kmu(z) = (1/2) Int e^(-mu t - z cosh t) dt + (1/2) Int e^(mu t - z cosh t) dt;
// on failure calc_error is set and the value is meaningless.
GuardedComplex modified_k(double mu, double x, double y, int n)
{
    Guarded g, d;
    if (!cosh_tail(mu, x, y, n, g, d)) return {{0, 0}, {0, 0}};
    const ExtComplex minus = {g.value * 0.25L, -d.value * 0.25L};
    const ExtComplex minus_error = {g.error * 0.25L, d.error * 0.25L};
    if (!cosh_tail(-mu, x, y, n, g, d)) return {{0, 0}, {0, 0}};
    const ExtComplex plus = {g.value * 0.25L, -d.value * 0.25L};
    return {{minus.re + plus.re, minus.im + plus.im},
            {minus_error.re + g.error * 0.25L, minus_error.im + d.error * 0.25L}};
}

ExtReal flushed(ExtReal part)
{
    return (part <= FLUSH_LEVEL && part >= -FLUSH_LEVEL) ? 0 : part;
}

}  // namespace

void modified_bessel_half_plane(double v, double x, double y, bool for_k)
{
    const double mu = std::fabs(v);
    const int n = trapezoid_intervals({mu, x, y});
    const bool integer = dfloor(v) == v;
    ExtReal p = 0, q = 0;
    ExtReal p_error = 0, q_error = 0;
    if (!for_k) {
        const GuardedComplex theta = modified_theta_integral(mu, x, y, n);
        ExtComplex tail = {0, 0};
        ExtComplex tail_error = {0, 0};
        Guarded g, d;
        const ExtReal f_error = angle_error(mu * DOUBLE_PI);
        if (!integer && cosh_tail(mu, x, y, n, g, d)) {
            const ExtReal f = dsin(mu * DOUBLE_PI);
            tail = {-f * g.value * BESSEL_INV_TWO_PI, f * d.value * BESSEL_INV_TWO_PI};
            tail_error = {scaled_error(g, f, f_error) * BESSEL_INV_TWO_PI,
                          scaled_error(d, f, f_error) * BESSEL_INV_TWO_PI};
        }
        p = theta.value.re + tail.re;
        q = theta.value.im + tail.im;
        p_error = theta.error.re + tail_error.re;
        q_error = theta.error.im + tail_error.im;
        if (!calc_error && v < 0 && !integer) {
            const GuardedComplex k = modified_k(mu, x, y, n);
            const ExtReal s = 2 * dsin(mu * DOUBLE_PI) * BESSEL_INV_PI;
            p = p + k.value.re * s;
            q = q + k.value.im * s;
            const ExtReal s_error = 2 * f_error * BESSEL_INV_PI;
            p_error += scaled_error({k.value.re, k.error.re}, s, s_error);
            q_error += scaled_error({k.value.im, k.error.im}, s, s_error);
        }
    } else {
        const GuardedComplex k = modified_k(mu, x, y, n);
        p = k.value.re;
        q = k.value.im;
        p_error = k.error.re;
        q_error = k.error.im;
    }
    // A part whose rounding bound reaches its seventh digit fails the whole
    // calculation: "ERROR" in both texts, the sound part included, as for
    // every other failure.
    guard_flushed_part({p, p_error});
    guard_flushed_part({q, q_error});
    write_modified_bessel_result(flushed(p), flushed(q));
}
