// The confluent and the Gauss hypergeometric functions of a complex argument
// with real parameters,
//   F(a,c;z) = sum (a)_n / ((c)_n n!) z^n,
//   F(a,b,c;z) = sum (a)_n (b)_n / ((c)_n n!) z^n,   (p)_n = p (p+1) ... (p+n-1).
//
// Method: closed forms where a parameter coincides with c (e^z and
// (1 - z)^(-b)); the plain series inside the unit disc; elsewhere a damped
// series whose n-th term carries the factor P^n / (P)_n, summed for P
// doubled again and again until the sums of two successive P agree within
// 1e-10. The confluent function is taken through Kummer's transformation
// F(a,c;z) = e^z F(c-a,c;-z) for Re z <= -1, the Gauss function through
// Pfaff's F(a,b,c;z) = (1-z)^(-a) F(a,c-b,c;z/(z-1)) for Re z <= -1 and
// Re z > 2. A series ends at a term below 10^-4500 and fails at a term
// beyond 10^4500 or after 2000 terms.
//
// A series ends when two successive terms, and the newest, are within 1e-10.
// The Gauss series after the damping tends to F only where Re z' < 1, so
// right of that the method reports non-convergence.
//
// Every value but the closed forms is checked against an estimate with an
// error bound: the Gauss function of hypergeometric_common/gauss_function.h,
// the confluent series in about 128-bit precision of confluent_series.h. The
// series' value is shown where, with its distance from the estimate, each
// part is certified (xmath/shown_parts.h); elsewhere the estimate's value where
// its bound certifies it; else "NOT CONVERGED".
#include "hypergeometric.h"

#include <cstring>

#include "confluent_series.h"
#include "calculators/hypergeometric_common/gauss_function.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/shown_parts.h"

namespace {

constexpr ExtReal HYPER_EPS = 1e-10;  // the double nearest 1e-10, widened
constexpr int HYPER_MAX_TERMS = 2000;
constexpr ExtReal HYPER_LOG_LIMIT = 4500;

enum class SeriesEnd { converged, overflowed, failed };

// The decimal exponent of the product of the parts p and q, both non-zero.
ExtReal decimal_exponent(ExtReal p, ExtReal q)
{
    static const ExtReal ln10 = ext_log(10);
    return (ext_log(p < 0 ? -p : p) + ext_log(q < 0 ? -q : q)) / ln10;
}

// Sums the series 1 + t_1 + t_2 + ... whose terms have the ratio ratio(i)
// = t_i / t_(i-1). It has converged when two successive terms differ by at
// most 1e-10 in both parts and the newest is that small too, or when a part
// of a term falls below 10^-4500;
// a part beyond 10^4500 overflows it, and 2000 terms without convergence
// fail it. S holds the sum so far in every case.
template <typename Ratio>
SeriesEnd sum_series(Ratio ratio, ExtComplex& S)
{
    ExtComplex t = {1, 0};
    S = {1, 0};
    for (int i = 1; i < HYPER_MAX_TERMS; ++i) {
        const ExtComplex q = ratio(i);
        if (q.re != 0 && t.re != 0) {
            const ExtReal g = decimal_exponent(q.re, t.re);
            if (g < -HYPER_LOG_LIMIT) return SeriesEnd::converged;
            if (g > HYPER_LOG_LIMIT) return SeriesEnd::overflowed;
        }
        if (q.im != 0 && t.im != 0) {
            const ExtReal g = decimal_exponent(q.im, t.im);
            if (g < -HYPER_LOG_LIMIT) return SeriesEnd::converged;
            if (g > HYPER_LOG_LIMIT) return SeriesEnd::overflowed;
        }
        const ExtComplex next = cx_mul(t, q);
        S.re += next.re;
        S.im += next.im;
        // Two successive terms within 1e-10 of each other end the series
        // only when the newest term is as small: a ratio of exactly 1 (for
        // c + i - 1 = z (a + i - 1) / i, as with c = -2.5 at z = 1/2) makes two
        // terms equal long before the series has converged.
        if (within_tolerance({t.re - next.re, t.im - next.im}, HYPER_EPS) &&
            within_tolerance(next, HYPER_EPS)) {
            return SeriesEnd::converged;
        }
        t = next;
    }
    return SeriesEnd::failed;
}

// The damped series summed for P = 2 P0, 4 P0, ... until two successive
// sums agree within 1e-10 (the sum of the damped series approaches its
// limit like 1/P); damped_ratio(P, i) is the ratio of its terms. False
// when a pass overflows or fails, or when 2000 doublings of P do not settle
// it.
template <typename DampedRatio>
bool sum_damped(ExtReal P, DampedRatio damped_ratio, ExtComplex& sum)
{
    ExtComplex previous = {0, 0};
    for (int pass = 0; pass < HYPER_MAX_TERMS; ++pass) {
        P *= 2;
        ExtComplex S;
        const SeriesEnd end = sum_series([&](int i) { return damped_ratio(P, i); }, S);
        if (end != SeriesEnd::converged) return false;
        if (within_tolerance({S.re - previous.re, S.im - previous.im}, HYPER_EPS)) {
            sum = S;
            return true;
        }
        previous = S;
    }
    return false;
}

ExtReal first_damping(double x, double y)
{
    const double ax = x < 0 ? -x : x;
    const double ay = y < 0 ? -y : y;
    return 10 * static_cast<ExtReal>(ax > ay ? ax : ay);
}

// The angle of 1 - z in (-pi, pi]; on the real axis -y is +0, so that the
// angle beyond z = 1 is pi and not -pi.
double arg_one_minus(double x, double y)
{
    return ext_arg(y == 0 ? 0.0 : -y, 1 - x);
}

// F(a,c;z) from the damped series; false where it does not settle.
bool confluent_damped(double x, double y, ExtReal a, ExtReal c, ExtComplex& F)
{
    // Kummer: F(a,c;z) = e^z F(c-a,c;-z) far to the left.
    const bool kummer = x <= -1;
    const ExtReal a1 = kummer ? c - a : a;
    const ExtComplex z1 = kummer ? ExtComplex{-static_cast<ExtReal>(x), -static_cast<ExtReal>(y)}
                                 : ExtComplex{x, y};
    ExtComplex sum;
    const bool settled = sum_damped(
        first_damping(x, y),
        [&](ExtReal P, int i) {
            const ExtReal d = i * (c + i - 1) * (P + i - 1);
            return ExtComplex{P * z1.re * (a1 + i - 1) / d, P * z1.im * (a1 + i - 1) / d};
        },
        sum);
    if (!settled) return false;
    if (!kummer) {
        F = sum;
        return true;
    }
    const double ex = dexp(x);
    F = cx_mul({ex * dcos(y), ex * dsin(y)}, sum);
    return true;
}

bool is_nonpositive_integer(ExtReal p)
{
    return p <= 0 && p == dfloor(static_cast<double>(p));
}

// F(a,b,c;z) from the damped series; false where it does not settle.
bool gauss_damped(double x, double y, ExtReal a, ExtReal b, ExtReal c, ExtComplex& F)
{
    // Pfaff: F(a,b,c;z) = (1-z)^(-a) F(a,c-b,c;z/(z-1)) outside -1 < Re z <= 2.
    const bool pfaff = !(x > -1 && x <= 2);
    ExtReal b1 = b;
    ExtComplex z1 = {x, y};
    if (pfaff) {
        const ExtReal X = x;
        const ExtReal Y = y;
        const ExtReal m = Y * Y + (X - 1) * (X - 1);
        b1 = c - b;
        z1 = {(Y * Y + (X - 1) * X) / m, ((X - 1) * Y - X * Y) / m};
    }
    // For large P the damping turns the series' geometric part into
    // sum (P z')^n / (P)_n, which tends to 1/(1 - z') only where Re z' < 1.
    // Beyond, the passes can agree only as truncations of a divergent
    // series, whose sums are not F: report non-convergence instead, unless
    // the series ends as a polynomial.
    if (z1.re >= 1 && !is_nonpositive_integer(a) && !is_nonpositive_integer(b1)) return false;
    ExtComplex sum;
    const bool settled = sum_damped(
        first_damping(x, y),
        [&](ExtReal P, int i) {
            const ExtReal n = (b1 + i - 1) * (a + i - 1);
            const ExtReal d = i * (c + i - 1) * (P + i - 1);
            return ExtComplex{P * z1.re * n / d, P * z1.im * n / d};
        },
        sum);
    if (!settled) return false;
    if (!pfaff) {
        F = sum;
        return true;
    }
    const double ad = static_cast<double>(a);
    const double modulus = dexp(-0.5 * ad * dlog((1 - x) * (1 - x) + y * y));
    const double angle = -ad * arg_one_minus(x, y);
    F = cx_mul({modulus * dcos(angle), modulus * dsin(angle)}, sum);
    return true;
}

// F(a,c;z): e^z for a = c, else the series; false where it does not settle.
bool confluent(double x, double y, ExtReal a, ExtReal c, ExtComplex& F)
{
    if (a == c) {
        const double ex = dexp(x);
        F = {ex * dcos(y), ex * dsin(y)};
        return true;
    }
    if (x * x + y * y < 1) {
        const SeriesEnd end = sum_series(
            [&](int i) {
                const ExtReal n = a + i - 1;
                const ExtReal d = i * (c + i - 1);
                return ExtComplex{x * n / d, y * n / d};
            },
            F);
        if (end == SeriesEnd::converged) return true;
    }
    return confluent_damped(x, y, a, c, F);
}

// (1 - z)^(-e) for z != 1.
ExtComplex power_of_one_minus(double x, double y, ExtReal e)
{
    const ExtReal X = x;
    const ExtReal Y = y;
    const ExtReal modulus = ext_exp(-0.5L * e * ext_log(Y * Y + (1 - X) * (1 - X)));
    const double angle = static_cast<double>(-e * arg_one_minus(x, y));
    return {modulus * dcos(angle), modulus * dsin(angle)};
}

// F(a,b,c;z): (1 - z)^(-e) where c is a or b (e the other), else the
// series; false where it diverges or does not settle.
bool gauss(double x, double y, ExtReal a, ExtReal b, ExtReal c, ExtComplex& F)
{
    if (a == c || b == c) {
        const ExtReal e = a == c ? b : a;
        if (x == 1 && y == 0) {
            // (1 - z)^(-e) at z = 1: 0 for e < 0, 1 for e = 0, and the
            // series diverges for e > 0.
            F = {e == 0 ? 1.0L : 0.0L, 0};
            return !(e > 0);
        }
        F = power_of_one_minus(x, y, e);
        return true;
    }
    if (x * x + y * y < 1) {
        const SeriesEnd end = sum_series(
            [&](int i) {
                const ExtReal n = (b + i - 1) * (a + i - 1);
                const ExtReal d = i * (c + i - 1);
                return ExtComplex{x * n / d, y * n / d};
            },
            F);
        if (end == SeriesEnd::converged) return true;
    }
    return gauss_damped(x, y, a, b, c, F);
}

}  // namespace

void evaluate_hypergeometric(double x, double y, double a, double b, double c, bool gauss_type)
{
    ExtComplex F;
    const bool series_converged =
        gauss_type ? gauss(x, y, a, b, c, F) : confluent(x, y, a, c, F);
    const bool closed_form = a == c || (gauss_type && b == c);
    if (closed_form) {
        if (!series_converged) {
            write_failure("NOT CONVERGED");
            return;
        }
        write_scaled_part(result_re, 0, F.re);
        write_scaled_part(result_im, 0, F.im);
        return;
    }
    // The series' value stands where the certified estimate confirms it.
    Estimate V;
    std::optional<ExtComplex> shown;
    const bool estimated =
        gauss_type ? gauss_function(a, b, c, {x, y}, V) : confluent_function(a, c, {x, y}, V);
    if (estimated && series_converged) {
        const Estimate C = confirmed(F, V);
        shown = shown_parts(C.value, {C.error.re, C.error.im});
    }
    if (estimated && !shown) shown = shown_parts(V.value, {V.error.re, V.error.im});
    if (!shown) {
        write_failure("NOT CONVERGED");
        return;
    }
    write_scaled_part(result_re, 0, shown->re);
    write_scaled_part(result_im, 0, shown->im);
}
