// Temporary: the grid size rule and the cut-off search, until the shared
// Bessel quadrature library provides them.
#pragma once

#include <cmath>
#include <initializer_list>

#include "xmath/double_math.h"

namespace pending {

inline int grid_intervals(double a, double b, double c = 0)
{
    int units = 0;
    for (double s : {a, b, c}) {
        const int n = static_cast<int>(std::fabs(s) + 1);
        if (n > units) units = n;
    }
    return 2000 * (units < 200 ? units : 200);
}

inline double find_integration_limit(double alpha, double beta, int kind, int max_steps)
{
    auto F = [&](double t) { return (dexp(-t) * kind + dexp(t)) * (beta * 0.5) + alpha * t; };
    double t = 0, d = 0.1, last = 0;
    for (int k = 0; k < max_steps; ++k) {
        if (F(t) >= 700) {
            d = 0.1 * d;
            t = last + d;
        } else {
            last = t;
            t = t + d;
        }
        if (F(t) < -4000) return -1;
        if (d <= 0.001) return t;
    }
    return t;
}

}  // namespace pending
