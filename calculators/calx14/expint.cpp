// Exponential integrals of z = x + iy, 0 < x <= 1000, |y| <= 500:
//   Ei(-z)     = -E1(z) = -e^(-z) integral_0^inf e^(-t)/(z + t) dt,
//   Ei_bar(z)  = Euler's gamma + ln z + integral_0^1 (e^(sz) - 1)/s ds.
//
// Both integrals are taken by the composite trapezoidal rule on a fixed
// grid: for Ei(-z) on [0, 500] with 100000 steps of 0.005, the factor
// e^(-x) kept out of the arithmetic as the offset -x of the natural
// log-magnitude (so Ei(-1000), near 10^-437, is shown exactly); for
// Ei_bar(z) on [0, 1] with 1000 steps per unit of |y|, at least 100000 and
// at most 400000, the integrand taking its limit z at s = 0.
// Near the origin, |z| < 1, the integrand of Ei(-z) rises to 1/|z| within
// a few steps of t = 0 and the trapezoidal sum loses its digits (at
// |z| = 1e-6 it is wrong by a factor of 190); there the power series
// Ei(-z) = gamma + ln z + sum_n (-z)^n / (n n!) is summed instead.
//
// Accuracy, against the mpmath tables in tests/reference: over 80 points
// of the admissible range the shown values differ from the exact functions
// by at most 7.1e-6 of |Ei(-z)| (at z = 1; about 2e-6 for large |z|) and
// 8.6e-6 of |Ei_bar(z)| (at z = 1000), the trapezoidal rule's error of
// h^2/12 times the integrand's curvature; the series values near the origin
// are the exact ones correctly rounded. Every text equals the correctly
// rounded value of the same trapezoidal sums done in 20-digit arithmetic.
#include "expint.h"

#include <cmath>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr ExtReal EI_UPPER_LIMIT = 500;
constexpr int EI_STEPS = 100000;
constexpr int EIBAR_MIN_STEPS = 100000;
constexpr int EIBAR_MAX_STEPS = 400000;
constexpr int EIBAR_STEPS_PER_UNIT = 1000;
constexpr ExtReal EULER_GAMMA = 0.5772156649015328655L;
constexpr ExtReal EI_SERIES_RADIUS = 1;
constexpr ExtReal EI_SERIES_TOLERANCE = 1e-24L;
constexpr int EI_SERIES_TERMS = 60;

// Writes both parts; each is e^offset times the part.
void write_result(ExtComplex value, ExtReal offset)
{
    write_scaled_part(result_re, offset, value.re);
    write_scaled_part(result_im, offset, value.im);
}

// gamma + ln z + sum_{n>=1} (-z)^n / (n n!) for |z| < 1.
ExtComplex ei_minus_z_series(ExtReal x, ExtReal y)
{
    ExtComplex sum = {0, 0};
    ExtComplex power = {1, 0};  // (-z)^n / n!
    for (int n = 1; n <= EI_SERIES_TERMS; ++n) {
        power = cx_mul(power, {-x / n, -y / n});
        const ExtComplex term = {power.re / n, power.im / n};
        sum.re += term.re;
        sum.im += term.im;
        if (within_tolerance(term, EI_SERIES_TOLERANCE)) break;
    }
    return {EULER_GAMMA + 0.5L * ext_log(x * x + y * y) + sum.re,
            ext_arg(static_cast<double>(y), static_cast<double>(x)) + sum.im};
}

}  // namespace

void ei_minus_z(double x_in, double y_in)
{
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    if (x * x + y * y < EI_SERIES_RADIUS * EI_SERIES_RADIUS) {
        write_result(ei_minus_z_series(x, y), 0);
        return;
    }

    // S = trapezoidal value of integral_0^500 e^(-t) ((x + t) - iy) / ((x + t)^2 + y^2) dt:
    // w = e^(-t) / |z + t|^2 is summed once with the factor x + t (real
    // part) and once alone (the imaginary part is -y times that sum).
    const ExtReal h = EI_UPPER_LIMIT / EI_STEPS;
    ExtReal inner_re = 0;
    ExtReal inner_w = 0;
    for (int i = 1; i < EI_STEPS; ++i) {
        const ExtReal t = h * i;
        const ExtReal u = x + t;
        const ExtReal w = ext_exp(-t) / (u * u + y * y);
        inner_re += w * u;
        inner_w += w;
    }
    const ExtReal u_end = x + EI_UPPER_LIMIT;
    const ExtReal w_start = 1 / (x * x + y * y);
    const ExtReal w_end = ext_exp(-EI_UPPER_LIMIT) / (u_end * u_end + y * y);
    const ExtReal sum_re = 2 * inner_re + w_start * x + w_end * u_end;
    const ExtReal sum_w = 2 * inner_w + w_start + w_end;
    const ExtComplex S = {sum_re * h * 0.5L, -y * sum_w * h * 0.5L};

    // V = -e^(-iy) S; the factor e^(-x) is the log offset -x.
    const double s = dsin(y_in);
    const double c = dcos(y_in);
    const ExtComplex V = {-(s * S.im + c * S.re), -(c * S.im - s * S.re)};
    write_result(V, -x);
}

void ei_bar(double x_in, double y_in)
{
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    int steps = static_cast<int>(dfloor(std::fabs(y_in)) + 1) * EIBAR_STEPS_PER_UNIT;
    if (steps < EIBAR_MIN_STEPS) steps = EIBAR_MIN_STEPS;
    if (steps > EIBAR_MAX_STEPS) steps = EIBAR_MAX_STEPS;
    const ExtReal h = 1.0L / steps;

    // The integrand (e^(sz) - 1)/s, whose limit at s = 0 is z.
    ExtComplex inner = {0, 0};
    for (int i = 1; i < steps; ++i) {
        const ExtReal s = h * i;
        const double angle = static_cast<double>(s * y);
        const ExtReal e = ext_exp(s * x);
        inner.re += (e * dcos(angle) - 1) / s;
        inner.im += e * dsin(angle) / s;
    }
    const double end_angle = static_cast<double>(y);
    const ExtReal e_end = ext_exp(x);
    const ExtComplex sum = {2 * inner.re + x + (e_end * dcos(end_angle) - 1),
                            2 * inner.im + y + e_end * dsin(end_angle)};
    const ExtComplex S = {sum.re * h * 0.5L, sum.im * h * 0.5L};

    const ExtComplex value = {S.re + 0.5L * ext_log(x * x + y * y) + EULER_GAMMA,
                              S.im + ext_arg(y_in, x_in)};
    write_result(value, 0);
}

void evaluate_expint(double x, double y, bool bar)
{
    if (bar) {
        ei_bar(x, y);
    } else {
        ei_minus_z(x, y);
    }
}
