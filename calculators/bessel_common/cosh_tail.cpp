/*
 * Evaluates the integral of e^(-alpha t - z cosh t) over [0, infinity) as a guarded trapezoid sum
 * on [0, T], with T the cut-off search's limit rounded down and the interval count from
 * trapezoid_intervals. complex_bessel_k averages the integrals for alpha = mu and -mu;
 * even_bessel_k instead sums the even integrand e^(-z cosh t) cosh(mu t) in one pass on a quarter
 * of the intervals. Each sample is e^-E (cos w - i sin w) with E the real exponent and w = y cosh
 * t, passed with its phase and flags. The guarded sum and trapezoid_error turn these into the
 * error bound.
 */
#include "cosh_tail.h"

#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "quadrature.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int SEARCH_STEPS = 1000;

}  // namespace

GuardedComplex cosh_tail_integral(double alpha, double x, double y)
{
    const double limit = find_integration_limit(alpha, x, COSH_KIND, SEARCH_STEPS);
    // -1 marks a failed cut-off search, and the integral is then unbounded.
    if (limit == -1) return unbounded();
    const int n = trapezoid_intervals({alpha, x, y});
    const ExtReal T = round_down_limit(limit);
    const ExtReal ex = x, ey = y, ealpha = alpha;
    const TrapezoidSum sum = guarded_trapezoid(T / n, n, [&](ExtReal t) {
        const ExtReal o = ext_exp(t) + ext_exp(-t);
        // o = 2 cosh t, so E = x cosh t + alpha t is the real exponent of the integrand.
        const ExtReal E = ex * 0.5L * o + ealpha * t;
        if (E > 708) return TrapezoidSample{{0, 0}};  // the samples underflow: they add 0
        if (E < -4000) return TrapezoidSample{{0, 0}, 0, true};
        const double w = static_cast<double>(ey * 0.5L * o);
        const ExtReal e = ext_exp(-E);
        // The phase y cosh t turns by y sinh t h per step.
        const bool unresolved = std::fabs(ey * 0.5L * (ext_exp(t) - ext_exp(-t)) * (T / n)) > 1;
        return TrapezoidSample{{e * dcos(w), -e * dsin(w)}, w, false, unresolved};
    });
    if (sum.failed) return unbounded();
    return {sum.value, trapezoid_error(sum, cut_off_error(alpha, x, COSH_KIND, T))};
}

GuardedComplex complex_bessel_k(double mu, double x, double y)
{
    const GuardedComplex minus = cosh_tail_integral(mu, x, y);
    const GuardedComplex plus = cosh_tail_integral(-mu, x, y);
    // K is half the sum of the two integrals, and each part's error bound is halved with it.
    return {{(minus.value.re + plus.value.re) * 0.5L, (minus.value.im + plus.value.im) * 0.5L},
            {(minus.error.re + plus.error.re) * 0.5L, (minus.error.im + plus.error.im) * 0.5L}};
}

GuardedComplex even_bessel_k(double mu, double x, double y)
{
    // The cut-off is sought for the slower-decaying e^(|mu| t) half; the e^(-|mu| t) half has
    // fallen further by T.
    const double limit = find_integration_limit(-std::fabs(mu), x, COSH_KIND, SEARCH_STEPS);
    if (limit == -1) return unbounded();
    // A quarter of the grid of the halves: the even sum converges far faster.
    const int n = trapezoid_intervals({mu, x, y}) / 4;
    const ExtReal T = round_down_limit(limit);
    const ExtReal ex = x, ey = y, emu = std::fabs(mu);
    const TrapezoidSum sum = guarded_trapezoid(T / n, n, [&](ExtReal t) {
        const ExtReal o = ext_exp(t) + ext_exp(-t);
        const ExtReal E = ex * 0.5L * o;
        const ExtReal up = E - emu * t, down = E + emu * t;  // exponents of e^(-z cosh t +- mu t)
        if (up > 708) return TrapezoidSample{{0, 0}};
        if (up < -4000) return TrapezoidSample{{0, 0}, 0, true};
        const double w = static_cast<double>(ey * 0.5L * o);
        // The mean of e^-up and e^-down is e^(-x cosh t) cosh(mu t); both halves share the phase
        // factor e^(-i y cosh t).
        const ExtReal e = (ext_exp(-up) + ext_exp(-down)) * 0.5L;
        const bool unresolved = std::fabs(ey * 0.5L * (ext_exp(t) - ext_exp(-t)) * (T / n)) > 1;
        return TrapezoidSample{{e * dcos(w), -e * dsin(w)}, w + static_cast<double>(emu * t), false, unresolved};
    });
    if (sum.failed) return unbounded();
    // The bound beyond T is that of the growing half, doubled.
    return {sum.value, trapezoid_error(sum, 2 * cut_off_error(-std::fabs(mu), x, COSH_KIND, T))};
}
