// The quadrature conventions of the Bessel-family calculators: every
// integral is a composite trapezoid sum on a uniform grid, and every infinite
// range is cut where the exponent of the integrand passes 700.
#pragma once

#include <initializer_list>

#include "xmath/ext_real.h"

// The constants of the integrals: double literals, so each holds the double
// rounding of its value.
constexpr double DOUBLE_PI = 3.141592653589793;  // for angles formed in double precision
constexpr ExtReal BESSEL_PI = DOUBLE_PI;
constexpr ExtReal BESSEL_HALF_PI = 1.5707963267948966;
constexpr ExtReal BESSEL_INV_PI = 0.3183098861837907;
constexpr ExtReal BESSEL_INV_TWO_PI = 0.15915494309189535;
constexpr ExtReal BESSEL_LIMIT_UNIT = 0.001;

// Number of intervals of a grid: 2000 times the largest trunc(|a| + 1) over
// the inputs a of the integral, at most 2000 * 200 = 400000.
int trapezoid_intervals(std::initializer_list<double> inputs);

// Adds sample f_i of a grid of n intervals to the sum s, which thus becomes
// f_0 + 2 f_1 + ... + 2 f_(n-1) + f_n; the integral is (h/2) s. The interior
// samples are added twice rather than doubled, in one pass with i rising.
inline void trapezoid_add(ExtReal& s, ExtReal f, int i, int n)
{
    s += f;
    if (i != 0 && i != n) s += f;
}

// The kinds of exponent F(t) = beta (e^t + kind e^-t) / 2 + alpha t.
constexpr int COSH_KIND = +1;
constexpr int SINH_KIND = -1;

// The point T where F(t) passes 700 (the integrand e^-F falls below e^-700):
// steps of 0.1 up to the first crossing, back one step, steps of 0.01, back
// again, steps of 0.001, back, and T is the last point below 700 plus
// 0.0001. Stops after max_steps steps and returns the t reached. Returns -1
// when F falls below -4000 on the way (the integrand would pass e^4000).
// With kind COSH_KIND the caller keeps beta below 700.
double find_integration_limit(double alpha, double beta, int kind, int max_steps);

// A found cut-off rounded down to a multiple of 0.001.
ExtReal round_down_limit(double limit);

// The bound of the integral of e^-F from T to infinity for the exponent F of
// find_integration_limit (convex for beta > 0): e^-F(T) / F'(T), infinite
// where F does not rise at T.
ExtReal cut_off_error(double alpha, double beta, int kind, ExtReal T);
