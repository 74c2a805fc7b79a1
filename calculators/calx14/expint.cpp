// Exponential integrals of z = x + iy, 0 < x <= 1000, |y| <= 500:
//   Ei(-z)     = -E1(z) = -e^(-z) integral_0^inf e^(-t)/(z + t) dt,
//   Ei_bar(z)  = Euler's gamma + ln z + integral_0^1 (e^(sz) - 1)/s ds
//              = gamma + ln z + sum_{n>=1} z^n / (n n!)
//              = -E1(-z) + i pi sign(y)      (y != 0),
// ln z the principal logarithm.
//
// Every result carries an error estimate for each part, and its parts are
// shown by the rule of xmath/shown_parts.h (as computed within 5e-8 of
// themselves, or as 0 below 1e-10 of the other part); otherwise the
// calculation fails.
//
// Ei(-z): the power series near the origin, |z| < 1, and the continued
// fraction of e^z E1(z) elsewhere, the factor e^(-x) kept out of the
// arithmetic as the offset -x of the natural log-magnitude (Ei(-1000), near
// 10^-437, is shown exactly). The trapezoidal rule of step 0.005 on
// [0, 500] is not taken: its error, (h^2/12) |1/z + 1/z^2| e^(-x), is at
// least 2e-6 of |Ei(-z)| wherever |z| >= 1, so it never reaches seven digits.
//
// Ei_bar(z): the trapezoidal rule on [0, 1] with 1000 steps per unit of |y|,
// at least 100000 and at most 400000, the integrand taking its limit z at
// s = 0. Its leading Euler-Maclaurin error (h^2/12)(F'(1) - F'(0)),
// F'(1) = (z - 1) e^z + 1 and F'(0) = z^2/2, passes the shown limit once |z|
// exceeds about 70; the sum is only taken where it does not, and is then
// certified from its own samples (rounding from the samples' magnitudes,
// discretisation from the rule of step 2h on every second sample). Where it
// is not taken or not certified the value comes from the power series,
// whose terms cancel little while |z| - x is small, or else from the
// continued fraction of E1(-z), which converges within 30 steps where
// |z| - x > 15 (there |Im z| > 15).
//
// Accuracy, against the mpmath tables in tests/reference: every shown part
// is the exact value correctly rounded to seven digits or one unit away.
#include "expint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "e1_methods.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/shown_parts.h"

namespace {

constexpr int EIBAR_MIN_STEPS = 100000;
constexpr int EIBAR_MAX_STEPS = 400000;
constexpr int EIBAR_STEPS_PER_UNIT = 1000;
constexpr ExtReal EULER_GAMMA = 0.5772156649015328655L;
constexpr ExtReal EXT_PI = 3.14159265358979323846L;
constexpr ExtReal EI_SERIES_RADIUS = 1;

// Ei_bar by the power series while its terms grow at most e^20 above the
// sum (|z| - x <= 20); the continued fraction beyond.
constexpr ExtReal SERIES_LOSS_EXPONENT = 20;
constexpr int FRACTION_MAX_STEPS = 5000;

// The relative error of ext_log, ext_exp of an argument a (through its
// double-precision reduction constants), and of dsin and dcos.
constexpr ExtReal LOG_ROUNDING = 1e-18L;
constexpr ExtReal EXP_ROUNDING = 2e-17L;
constexpr ExtReal ANGLE_ROUNDING = 2.3e-16L;

bool shown(const EstimatedComplex& v)
{
    return shown_parts(v.value, {v.error.re, v.error.im}).has_value();
}

// Writes both parts as they are shown, each e^offset times the part, or fails.
void write_result(const EstimatedComplex& v, ExtReal offset)
{
    const std::optional<ExtComplex> parts = shown_parts(v.value, {v.error.re, v.error.im});
    if (!parts) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, offset, parts->re);
    write_scaled_part(result_im, offset, parts->im);
}

// gamma + ln z + s for the sum s of a series, with the errors of the
// logarithm and of the double-precision angle and gamma added.
EstimatedComplex add_gamma_and_log(ExtReal x, ExtReal y, const EstimatedComplex& s)
{
    const ExtReal log_modulus = 0.5L * ext_log(x * x + y * y);
    const double angle = ext_arg(static_cast<double>(y), static_cast<double>(x));
    const ExtReal re_error = LOG_ROUNDING * std::fabs(log_modulus) + 1e-19L + 3e-17L;
    const ExtReal im_error = ANGLE_ROUNDING * std::fabs(angle);
    return {{EULER_GAMMA + log_modulus + s.value.re, angle + s.value.im},
            {s.error.re + re_error, s.error.im + im_error}};
}

// sign * e^(offset) * rotate(g, angle) as a value relative to the offset:
// the errors of g, of the rotation and of the exponential added.
EstimatedComplex rotated(const EstimatedComplex& g, double angle, ExtReal scale, ExtReal exp_arg)
{
    const ExtComplex r = cx_rotate(g.value, angle);
    const ExtReal m = std::fabs(g.value.re) + std::fabs(g.value.im);
    const ExtReal spread = ANGLE_ROUNDING * m + EXP_ROUNDING * (1 + std::fabs(exp_arg)) * m;
    const ExtReal carried = g.error.re + g.error.im;
    return {{scale * r.re, scale * r.im},
            {std::fabs(scale) * (carried + spread), std::fabs(scale) * (carried + spread)}};
}

// Ei_bar(z) by the series, or by -E1(-z) + i pi sign(y) where the series
// cannot be shown. Returns false when neither can.
bool ei_bar_analytic(ExtReal x, ExtReal y, EstimatedComplex& v)
{
    const ExtReal modulus = std::sqrt(x * x + y * y);
    if (modulus - x <= SERIES_LOSS_EXPONENT) {
        v = add_gamma_and_log(x, y, ein_series(x, y));
        if (shown(v)) return true;
    }
    if (y == 0) return false;
    EstimatedComplex g{};
    if (!e1_scaled_fraction(-x, -y, FRACTION_MAX_STEPS, g)) return false;
    // -E1(-z) = -e^z g(-z).
    const ExtReal ex = ext_exp(x);
    v = rotated(g, static_cast<double>(y), -ex, x);
    v.value.im += y > 0 ? EXT_PI : -EXT_PI;
    v.error.im += 1e-19L * EXT_PI;
    return shown(v);
}

// The step count of the Ei_bar grid.
int ei_bar_steps(double y)
{
    int steps = static_cast<int>(dfloor(std::fabs(y)) + 1) * EIBAR_STEPS_PER_UNIT;
    return std::clamp(steps, EIBAR_MIN_STEPS, EIBAR_MAX_STEPS);
}

// True when the leading Euler-Maclaurin error of the Ei_bar grid of step h
// stays within the shown limit of the value v: the only points where the
// grid is worth taking.
bool ei_bar_grid_may_pass(ExtReal x, ExtReal y, ExtReal h, const ExtComplex& v)
{
    const ExtReal ex = ext_exp(x);
    const ExtComplex ez = {ex * dcos(static_cast<double>(y)), ex * dsin(static_cast<double>(y))};
    const ExtComplex slope_end = cx_mul({x - 1, y}, ez);
    const ExtComplex slope_start = {0.5L * (x * x - y * y), x * y};
    const ExtReal c = h * h / 12;
    const ExtReal re = c * std::fabs(slope_end.re + 1 - slope_start.re);
    const ExtReal im = c * std::fabs(slope_end.im - slope_start.im);
    return shown_parts(v, {re, im}).has_value();
}

// The trapezoidal value of Ei_bar(z) by the guarded sum: its rounding from
// the samples' terms e^(sz) and 1, and its discretisation a third of the
// difference from the rule of step 2h, the error of a smooth integrand's
// rule falling as h^2 (ei_bar_grid_may_pass has kept that term in range).
EstimatedComplex ei_bar_grid(double x_in, double y_in, int steps)
{
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    // The integrand (e^(sz) - 1)/s, whose limit at s = 0 is z; its parts
    // cancel far below their terms near s = 0, so their rounding is taken
    // relative to (e^(sx) + 1)/s.
    const TrapezoidSum sum = guarded_trapezoid(1.0L / steps, steps, [&](ExtReal s) {
        if (s == 0) return TrapezoidSample{{x, y}};
        const double angle = static_cast<double>(s * y);
        const ExtReal e = ext_exp(s * x);
        const double weight = std::fabs(angle) + static_cast<double>(std::fabs(s * x));
        return TrapezoidSample{{(e * dcos(angle) - 1) / s, e * dsin(angle) / s}, weight, false,
                               false, (e + 1) / s};
    });
    const ExtReal log_modulus = 0.5L * ext_log(x * x + y * y);
    const double angle = ext_arg(y_in, x_in);
    return {{sum.value.re + log_modulus + EULER_GAMMA, sum.value.im + angle},
            {sum.discretisation.re / 3 + sum.rounding.re + LOG_ROUNDING * std::fabs(log_modulus) +
                 3e-17L,
             sum.discretisation.im / 3 + sum.rounding.im + ANGLE_ROUNDING * std::fabs(angle)}};
}

}  // namespace

void ei_minus_z(double x_in, double y_in)
{
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    if (x * x + y * y < EI_SERIES_RADIUS * EI_SERIES_RADIUS) {
        write_result(add_gamma_and_log(x, y, ein_series(-x, -y)), 0);
        return;
    }
    // Ei(-z) = -e^(-x) e^(-iy) g(z); e^(-x) is the log offset -x.
    EstimatedComplex g{};
    if (!e1_scaled_fraction(x, y, FRACTION_MAX_STEPS, g)) {
        write_failure("ERROR");
        return;
    }
    write_result(rotated(g, -y_in, -1, 0), -x);
}

void ei_bar(double x_in, double y_in)
{
    const ExtReal x = x_in;
    const ExtReal y = y_in;
    EstimatedComplex analytic{};
    const bool analytic_shown = ei_bar_analytic(x, y, analytic);
    const int steps = ei_bar_steps(y_in);
    if (!analytic_shown || ei_bar_grid_may_pass(x, y, 1.0L / steps, analytic.value)) {
        const EstimatedComplex grid = ei_bar_grid(x_in, y_in, steps);
        if (shown(grid) || !analytic_shown) {
            write_result(grid, 0);
            return;
        }
    }
    write_result(analytic, 0);
}

void evaluate_expint(double x, double y, bool bar)
{
    if (bar) {
        ei_bar(x, y);
    } else {
        ei_minus_z(x, y);
    }
}
