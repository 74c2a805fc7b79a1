// The grid rule and the cut-off search of the Bessel-family integrals.
#include "quadrature.h"

#include <algorithm>
#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr int INTERVALS_PER_UNIT = 2000;
constexpr int MAX_UNITS = 200;

constexpr double CUT_OFF_EXPONENT = 700;
constexpr double OVERFLOW_EXPONENT = -4000;

// F(t) = beta (e^t + kind e^-t) / 2 + alpha t with the double exponential.
ExtReal exponent_at(double t, double alpha, double beta, int kind)
{
    return (static_cast<ExtReal>(dexp(-t)) * kind + dexp(t)) * (static_cast<ExtReal>(beta) * 0.5L) +
           static_cast<ExtReal>(alpha) * t;
}

}  // namespace

int trapezoid_intervals(std::initializer_list<double> inputs)
{
    int units = 0;
    for (double a : inputs) units = std::max(units, static_cast<int>(std::fabs(a) + 1));
    return INTERVALS_PER_UNIT * std::min(MAX_UNITS, units);
}

double find_integration_limit(double alpha, double beta, int kind, int max_steps)
{
    double t = 0;
    double d = 0.1;
    double last = 0;  // the latest point with F below 700
    ExtReal F = exponent_at(t, alpha, beta, kind);
    for (int k = 0; k < max_steps; ++k) {
        if (F >= CUT_OFF_EXPONENT) {
            d = 0.1 * d;
            t = last + d;
        } else {
            last = t;
            t = t + d;
        }
        F = exponent_at(t, alpha, beta, kind);
        if (F < OVERFLOW_EXPONENT) return -1;
        // Two reductions of the step from 0.1 leave it just above 0.001 in
        // double arithmetic, so the search walks in steps of 0.001 too and
        // ends at the third reduction.
        if (d <= 0.001) return t;
    }
    return t;
}

ExtReal round_down_limit(double limit)
{
    return dfloor(1000 * limit) * BESSEL_LIMIT_UNIT;
}

ExtReal cut_off_error(double alpha, double beta, int kind, ExtReal T)
{
    const ExtReal et = ext_exp(T), emt = ext_exp(-T);
    const ExtReal F = beta * (et + kind * emt) * 0.5L + alpha * T;
    const ExtReal slope = beta * (et - kind * emt) * 0.5L + alpha;
    return convex_tail_bound(F, slope);
}
