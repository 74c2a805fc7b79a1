// Struve functions of real order 0 <= v <= 100 and complex argument z,
// |Re z|, |Im z| <= 100:
//   Hv(w) = 2^(1-v) w^v / (sqrt(pi) G(v + 1/2)) Int_0^1 (1 - t^2)^(v - 1/2) sin(wt) dt,        v >= 1/2,
//   Hv(w) = 2^(1-v) w^v / (sqrt(pi) G(v + 1/2)) Int_0^(pi/2) sin(th)^(2v) sin(w cos th) dth, v < 1/2,
// with w = z for Hv(z), and Lv(z) = e^(-i(v+1)pi/2) Hv(iz) with w = iz.
//
// Method: one composite trapezoid sum over N + 1 samples, N = trunc((|Re w|
// + 1) 4000/pi) between 2000 and 400000; sin(w s) = sin(a) cosh(b) +
// i cos(a) sinh(b) with a = Re(w) s in double precision and cosh, sinh from
// one ext_exp. The prefactor is kept as its logarithm G = v ln|w| + ln(2^(1-v)
// / (sqrt(pi) G(v + 1/2))), ln G from real_lngamma_stirling, its phase
// v arg w applied by a rotation; when |G| > 1000 an offset e brings the
// exponential back to e^(+-1000) and the result texts take it off again.
//
// Every result carries an error estimate and its parts are shown by the
// rule of xmath/shown_parts.h. The grid is shown where its own samples
// certify it: the rounding of its sums (4e-19 of the samples' magnitudes
// weighted by their angles and exponents), its discretisation taken as the
// whole difference from the rule of step 2h on the even samples (the
// weight's endpoint singularity makes the error fall only as h^(v + 3/2) or
// h^(1 + 2v)), and the error of the polynomial ln Gamma against the
// accurate real_lngamma; the grid is not tried where that ln Gamma alone
// passes the shown limit (v + 1/2 below about 6) or its number of
// intervals is odd. Elsewhere the power series (struve_methods.cpp) is
// shown where its terms do not cancel beyond its bound, and else the same
// integral on [0, 1] by the tanh-sinh rule, whose exponential convergence
// survives the weight's singularity. Against mpmath
// (tests/reference/struve_values.inc and the accuracy sweep) every shown
// part is the function's value correctly rounded or one unit of the
// seventh digit away.
#include "struve.h"

#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/reduced_angles.h"
#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "struve_methods.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"
#include "xmath/shown_parts.h"

namespace {

constexpr ExtReal EXPONENT_LIMIT = 4500;
constexpr double OFFSET_RANGE = 1000;
constexpr double LN_2 = 0.6931471805599453;  // the double ln 2

// The grid is not tried where its polynomial ln Gamma alone errs by more
// than the shown limit.
constexpr ExtReal GRID_LNGAMMA_LIMIT = 5e-8L;

// Below this |E| the series of sinh E replaces (e^E - e^-E)/2, which
// cancels to 0 for |E| under 1e-19 and loses digits well above that.
constexpr ExtReal SMALL_EXPONENT = 1e-3;

// cosh E and sinh E from one exponential.
void hyperbolic(ExtReal E, ExtReal& ch, ExtReal& sh)
{
    const ExtReal ex = ext_exp(E);
    ch = (ex + 1 / ex) * 0.5L;
    if (E > -SMALL_EXPONENT && E < SMALL_EXPONENT) {
        const ExtReal E2 = E * E;
        sh = E * (1 + E2 / 6 * (1 + E2 / 20));
    } else {
        sh = (ex - 1 / ex) * 0.5L;
    }
}

int grid_intervals(double f)
{
    const ExtReal n = (std::fabs(f) + 1) * 4000 * BESSEL_INV_PI;
    if (n < 2000) return 2000;
    if (n > 400000) return 400000;
    return static_cast<int>(n);
}

// The guarded trapezoid sum of sin(w cos th) sin(th)^(2v) over [0, pi/2].
TrapezoidSum theta_form(double v, double f, double g, int n)
{
    const double two_v = 2 * v;
    return guarded_trapezoid(BESSEL_PI / (2 * n), n, [&](ExtReal t) {
        const double theta = static_cast<double>(t);
        const double s = dsin(theta);
        const double cs = dcos(theta);
        const double a = f * cs;
        const ExtReal E = static_cast<ExtReal>(g) * cs;
        if (E > EXPONENT_LIMIT) return TrapezoidSample{{0, 0}, 0, true};
        ExtReal ch, sh;
        hyperbolic(E, ch, sh);
        const double P = v == 0 ? 1.0 : dpow(s, two_v);
        const double weight = std::fabs(a) + static_cast<double>(std::fabs(E));
        return TrapezoidSample{{dsin(a) * ch * P, dcos(a) * sh * P}, weight};
    });
}

// The guarded trapezoid sum of sin(wt) (1 - t^2)^(v - 1/2) over [0, 1].
TrapezoidSum t_form(double v, double f, double g, int n)
{
    return guarded_trapezoid(static_cast<ExtReal>(1) / n, n, [&](ExtReal t) {
        const double a = static_cast<double>(t * f);
        const ExtReal E = t * g;
        if (E > EXPONENT_LIMIT) return TrapezoidSample{{0, 0}, 0, true};
        ExtReal ch, sh;
        hyperbolic(E, ch, sh);
        ExtReal W = 1;
        if (v != 0.5) {
            const double td = static_cast<double>(t);
            const double q = 1 - td * td;
            if (q <= 0) {
                W = 0;
            } else {
                const double L = dlog(q) * (v - 0.5);
                if (L > EXPONENT_LIMIT) return TrapezoidSample{{0, 0}, 0, true};
                W = L < -EXPONENT_LIMIT ? 0 : ext_exp(L);
            }
        }
        const double weight = std::fabs(a) + static_cast<double>(std::fabs(E));
        return TrapezoidSample{{W * dsin(a) * ch, W * dcos(a) * sh}, weight};
    });
}

// The offset that brings a log-magnitude G into [-1000, 1000].
double offset_for(double G)
{
    if (G > OFFSET_RANGE) return OFFSET_RANGE - G;
    if (G < -OFFSET_RANGE) return -G - OFFSET_RANGE;
    return 0;
}

// ln|w|^2 in double precision; below the smallest normal double the
// squares are summed in extended precision so that a tiny |w| does not
// underflow to ln 0.
double log_modulus_squared(double f, double g)
{
    const double m = f * f + g * g;
    if (m >= std::numeric_limits<double>::min()) return dlog(m);
    const ExtReal ef = f, eg = g;
    return static_cast<double>(ext_log(ef * ef + eg * eg));
}

}  // namespace

bool struve_value(double v, double x, double y, bool modified, ExtComplex& value, ExtReal& offset,
                  ExtComplex& error)
{
    const double f = modified ? -y : x;
    const double g = modified ? x : y;
    const int n = grid_intervals(f);
    const TrapezoidSum sum = v < 0.5 ? theta_form(v, f, g, n) : t_form(v, f, g, n);
    if (sum.failed) return false;
    const ExtComplex S = sum.value;
    // The sum's error: its rounding, and its discretisation as the whole
    // difference from the rule of step 2h (an error falling as h^p with
    // p >= 1 at the weight's singular end, so a third would not do). With
    // n odd there is no rule of step 2h on the same samples.
    const ExtComplex estimate = trapezoid_error(sum, 0);
    const ExtReal sum_error = n % 2 != 0 ? std::numeric_limits<ExtReal>::infinity()
                                         : estimate.re + estimate.im;

    // ln(2^(1-v) / (sqrt(pi) G(v + 1/2)))
    const double d = LN_2 * (1 - v) - 0.5 * dlog(DOUBLE_PI);
    const double dl = d - real_lngamma_stirling(v + 0.5);

    // w^v in polar form and, for Lv, the factor e^(-i(v+1)pi/2): with the
    // angle of w = iz taken as arg z + pi/2 (so that w^v e^(-iv pi/2) is the
    // principal z^v also in the second quadrant, where the principal
    // arg(iz) would differ by 2 pi) the two rotations come to e^(iv arg z)
    // and a factor -i, which are taken exactly so: by the quarter turns of
    // v arg z and the rest (rotate_by_power_of_z), and by swapping parts.
    double e = 0;
    ExtReal angle_error = 0;
    ExtComplex turned = S;
    if (v != 0) {
        const double G = log_modulus_squared(f, g) * (v * 0.5) + dl;
        e = offset_for(G);
        const ExtReal I = ext_exp(static_cast<ExtReal>(G) + e);
        const ExtComplex r = rotate_by_power_of_z(S, v, x, y, angle_error);
        turned = {I * r.re, I * r.im};
    } else {
        e = offset_for(dl);
        const ExtReal D = ext_exp(static_cast<ExtReal>(dl) + e);
        turned = {S.re * D, S.im * D};
    }
    const ExtReal re = modified ? turned.im : turned.re;
    const ExtReal im = modified ? -turned.re : turned.im;
    value = {re, im};
    offset = e;
    // The sum's error carried through the prefactor and the angle's error
    // spread over both parts; the error of the polynomial ln Gamma against
    // the accurate one scales each part.
    const ExtReal scale = std::fabs(S.re) + std::fabs(S.im);
    const ExtReal carried = scale == 0 ? 0 : sum_error / scale;
    const ExtReal lngamma_error =
        std::fabs(real_lngamma_stirling(v + 0.5) - real_lngamma(v + 0.5)) + 1e-14L;
    const ExtReal spread = (std::fabs(re) + std::fabs(im)) * (carried + angle_error);
    error = {spread + lngamma_error * std::fabs(re), spread + lngamma_error * std::fabs(im)};
    return true;
}

bool struve_grid_may_pass(double v, double x, double y, bool modified)
{
    const double f = modified ? -y : x;
    const ExtReal lngamma_error = std::fabs(real_lngamma_stirling(v + 0.5) - real_lngamma(v + 0.5));
    return grid_intervals(f) % 2 == 0 && lngamma_error <= GRID_LNGAMMA_LIMIT;
}

void evaluate_struve(double v, double x, double y, bool modified)
{
    if (x == 0 && y == 0) {
        std::strcpy(result_re, zero_text());
        std::strcpy(result_im, zero_text());
        return;
    }
    // The grid where its samples certify it; else the series where its
    // terms do not cancel beyond its bound, else the tanh-sinh integral.
    if (struve_grid_may_pass(v, x, y, modified)) {
        ExtComplex value, error;
        ExtReal offset = 0;
        if (struve_value(v, x, y, modified, value, offset, error)) {
            if (const auto parts = shown_parts(value, {error.re, error.im})) {
                write_scaled_part(result_re, -offset, parts->re);
                write_scaled_part(result_im, -offset, parts->im);
                return;
            }
        }
    }
    ExtReal offset = 0;
    GuardedComplex shown = struve_series(v, x, y, modified, offset);
    const auto parts_of = [](const GuardedComplex& c) {
        return shown_parts(c.value, {c.error.re, c.error.im});
    };
    std::optional<ExtComplex> parts = parts_of(shown);
    if (!parts && struve_tanh_sinh(v, x, y, modified, shown, offset)) parts = parts_of(shown);
    if (!parts) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, offset, parts->re);
    write_scaled_part(result_im, offset, parts->im);
}
