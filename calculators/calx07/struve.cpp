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
// Accuracy against mpmath (tests/reference/struve_values.inc, 112 values),
// set by the trapezoid rule and by the 3e-7 of real_lngamma_stirling:
//   - where the weight is smooth (v = 0, 1/2, 3/2, ...) the error is the
//     regular (wh)^2/12 relative; since the grid follows Re w only, Lv with
//     a large Re z (w = iz has Re w = -Im z) keeps 2000 intervals, and
//     Lv(1/2)(99.5) comes out 2e-4 too large;
//   - elsewhere the weight's endpoint singularity limits the error to order
//     h^(v + 3/2) (t form) or h^(1 + 2v) (theta form): 1e-5 relative at
//     v = 0.75 and v = 1, 1e-6 at v = 0.25;
//   - for large v the weight narrows and the h^2 term grows like v:
//     4e-6 relative at v = 100 near the origin;
//   - orders 1 < v < 2 carry the 2.5e-7 to 1.1e-6 of the polynomial ln Gamma.
// All measured errors lie below a third of the test's error model
// (tests/calx07_struve_test.cpp, allowed_error).
#include "struve.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"

namespace {

constexpr ExtReal PI = 3.141592653589793115997964L;  // the double pi
constexpr double PI_DOUBLE = 3.141592653589793;
constexpr ExtReal INV_PI = 0.3183098861837906912164442L;
constexpr ExtReal EXPONENT_LIMIT = 4500;
constexpr double OFFSET_RANGE = 1000;
constexpr double LN_2 = 0.6931471805599453;  // the double ln 2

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
    const ExtReal n = (std::fabs(f) + 1) * 4000 * INV_PI;
    if (n < 2000) return 2000;
    if (n > 400000) return 400000;
    return static_cast<int>(n);
}

// Trapezoid sum of sin(w cos th) sin(th)^(2v) over [0, pi/2].
bool theta_form(double v, double f, double g, int n, ExtComplex& sum)
{
    const ExtReal h = PI / (2 * n);
    const double two_v = 2 * v;
    ExtReal s_re = 0, s_im = 0;
    for (int i = 0; i <= n; ++i) {
        const double theta = static_cast<double>(i * h);
        const double s = dsin(theta);
        const double cs = dcos(theta);
        const double a = f * cs;
        const ExtReal E = static_cast<ExtReal>(g) * cs;
        if (E > EXPONENT_LIMIT) return false;
        ExtReal ch, sh;
        hyperbolic(E, ch, sh);
        const double P = v == 0 ? 1.0 : dpow(s, two_v);
        const ExtReal re = dsin(a) * ch * P;
        const ExtReal im = dcos(a) * sh * P;
        const int weight = (i == 0 || i == n) ? 1 : 2;
        s_re += weight * re;
        s_im += weight * im;
    }
    sum = {s_re * h * 0.5L, s_im * h * 0.5L};
    return true;
}

// Trapezoid sum of sin(wt) (1 - t^2)^(v - 1/2) over [0, 1].
bool t_form(double v, double f, double g, int n, ExtComplex& sum)
{
    const ExtReal h = static_cast<ExtReal>(1) / n;
    ExtReal s_re = 0, s_im = 0;
    for (int i = 0; i <= n; ++i) {
        const ExtReal t = i * h;
        const double a = static_cast<double>(t * f);
        const ExtReal E = t * g;
        if (E > EXPONENT_LIMIT) return false;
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
                if (L > EXPONENT_LIMIT) return false;
                W = L < -EXPONENT_LIMIT ? 0 : ext_exp(L);
            }
        }
        const ExtReal re = W * dsin(a) * ch;
        const ExtReal im = W * dcos(a) * sh;
        const int weight = (i == 0 || i == n) ? 1 : 2;
        s_re += weight * re;
        s_im += weight * im;
    }
    sum = {s_re * h * 0.5L, s_im * h * 0.5L};
    return true;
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

bool struve_value(double v, double x, double y, bool modified, ExtComplex& value, ExtReal& offset)
{
    const double f = modified ? -y : x;
    const double g = modified ? x : y;
    const int n = grid_intervals(f);
    ExtComplex S = {0, 0};
    const bool ok = v < 0.5 ? theta_form(v, f, g, n, S) : t_form(v, f, g, n, S);
    if (!ok) return false;

    // ln(2^(1-v) / (sqrt(pi) G(v + 1/2)))
    const double d = LN_2 * (1 - v) - 0.5 * dlog(PI_DOUBLE);
    const double dl = d - real_lngamma_stirling(v + 0.5);

    double e = 0;
    ExtReal re = 0, im = 0;
    if (v != 0) {
        // w^v in polar form. For Lv the angle of w = iz is taken as arg z +
        // pi/2, so that w^v e^(-iv pi/2) is the principal z^v also when z
        // lies in the second quadrant, where the principal arg(iz) would
        // differ by 2 pi.
        const double G = log_modulus_squared(f, g) * (v * 0.5) + dl;
        const double arg_w = modified ? ext_arg(y, x) + PI_DOUBLE / 2 : ext_arg(g, f);
        const double phi = v * arg_w;
        e = offset_for(G);
        const ExtReal I = ext_exp(static_cast<ExtReal>(G) + e);
        const double c = dcos(phi);
        const double s = dsin(phi);
        re = I * (S.re * c - S.im * s);
        im = I * (S.im * c + S.re * s);
    } else {
        e = offset_for(dl);
        const ExtReal D = ext_exp(static_cast<ExtReal>(dl) + e);
        re = S.re * D;
        im = S.im * D;
    }

    if (modified) {
        // times e^(-i (v+1) pi/2)
        const double D = (v + 1) * PI_DOUBLE / 2;
        const double c = dcos(D);
        const double s = dsin(D);
        const ExtReal r = re * c + im * s;
        im = im * c - re * s;
        re = r;
    }
    value = {re, im};
    offset = e;
    return true;
}

void evaluate_struve(double v, double x, double y, bool modified)
{
    if (x == 0 && y == 0) {
        std::strcpy(result_re, zero_text());
        std::strcpy(result_im, zero_text());
        return;
    }
    ExtComplex value;
    ExtReal offset = 0;
    if (!struve_value(v, x, y, modified, value, offset)) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, -offset, value.re);
    write_scaled_part(result_im, -offset, value.im);
}
