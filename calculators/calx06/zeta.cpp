// Hurwitz zeta function Z(s,a) = sum_{n>=0} (n + a)^(-s) and its derivative
// dZ(s,a)/ds = -sum_{n>=0} ln(n + a) (n + a)^(-s).
//
// Euler-Maclaurin summation with the cut N = 64:
//   Z(s,a) = sum_{n<N} (n+a)^(-s) + (N+a)^(-s)/2 + (N+a)^(1-s)/(s-1)
//          + sum_{k>=1} B2k/(2k)! s(s+1)...(s+2k-2) (N+a)^(-s-2k+1),
// the derivative taken term by term (the rising product's derivative is
// the product times sum_m 1/(s+m)). The corrections are added until both
// parts of one fall below 1e-12 of the first correction's magnitude, at
// most 100 of them; otherwise the result is "NOT CONVERGED". All the
// corrections share the angle tau ln(N+a), so one cosine and sine serve.
// At s = 0 and s = 1 on the real axis closed forms are shown: 1/2 - a and
// "infinity" for Z, ln G(a) - ln(2 pi)/2 and "-infinity" for dZ/ds.
//
// For a near 0, where a^(-s) alone passes the extended range, that first
// term is shown by itself (the rest of the sum is far below its digits).
//
// Accuracy: of the 224 texts of the mpmath table in tests/reference (both
// functions, a from 5e-324 to 10, Re s from 0 to 100, |Im s| up to 100,
// near the pole and far beyond the range of a double) 223 equal the
// correctly rounded seven-digit value; the imaginary part of dZ/ds at
// 1 + 0.001i, 1e-11 of the modulus 1e6, differs by one in its seventh
// digit. The error of a part is about 1e-12 of the first correction plus
// the rounding of the angles tau ln(n+a) to doubles (5e-14 of the terms).
#include "zeta.h"

#include <cstring>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"

namespace {

constexpr int ZETA_CUT = 64;
constexpr int ZETA_MAX_CORRECTIONS = 100;
constexpr ExtReal ZETA_EPS = 1e-12;
constexpr ExtReal TWO_PI_EXT = 6.283185307179586476925286766559L;
// Beyond this natural log-magnitude the first term a^(-s) stands alone.
constexpr ExtReal LONE_TERM_EXPONENT = 11000;

// tau * L rounded to a double, exactly 0 when the product is 0.
double angle_of(ExtReal tau, ExtReal L)
{
    return static_cast<double>(tau * L);
}

ExtComplex add(ExtComplex a, ExtComplex b)
{
    return {a.re + b.re, a.im + b.im};
}

ExtComplex scale(ExtReal c, ExtComplex a)
{
    return {c * a.re, c * a.im};
}

bool settled(ExtComplex correction, ExtReal R)
{
    const ExtReal re = correction.re / R;
    const ExtReal im = correction.im / R;
    return -ZETA_EPS < re && re < ZETA_EPS && -ZETA_EPS < im && im < ZETA_EPS;
}

// For a parameter a very near 0 the first term a^(-s) (a = 1e-60 and
// Re s = 100 give 10^6000) passes the extended range, which ends near
// e^11356. Its log-magnitude -Re s ln a exceeds 11000 only for Re s > 14,
// where the rest of the sum is below 2 in magnitude, so the first term
// (times -ln a for the derivative) is the value to every digit shown; it
// is written from its logarithm. False when the sum must be taken.
bool write_lone_first_term(ExtReal sigma, ExtReal tau, ExtReal a, bool derivative)
{
    const ExtReal L0 = ext_log(a);
    const ExtReal E0 = -sigma * L0;
    if (E0 <= LONE_TERM_EXPONENT) return false;
    const double phi = angle_of(tau, L0);
    const ExtReal factor = derivative ? -L0 : 1;
    write_scaled_part(result_re, E0, factor * dcos(phi));
    write_scaled_part(result_im, E0, -(factor * dsin(phi)));
    return true;
}

void euler_maclaurin(double sigma_in, double tau_in, double a_in, bool derivative)
{
    const ExtReal sigma = sigma_in;
    const ExtReal tau = tau_in;
    const ExtReal a = a_in;
    if (write_lone_first_term(sigma, tau, a, derivative)) return;
    const ExtComplex s = {sigma, tau};
    ExtComplex sum = {0, 0};

    // The terms n = 0 ... N, the last one halved.
    for (int n = 0; n <= ZETA_CUT; ++n) {
        const ExtReal Ln = ext_log(n + a);
        const ExtReal modulus = ext_exp(-sigma * Ln);
        const double phi = angle_of(tau, Ln);
        ExtComplex term = {modulus * dcos(phi), -(modulus * dsin(phi))};
        if (derivative) term = scale(-Ln, term);
        if (n == ZETA_CUT) term = scale(0.5L, term);
        sum = add(sum, term);
    }

    // The integral term (N+a)^(1-s)/(s-1).
    const ExtReal L = ext_log(ZETA_CUT + a);
    const double E = angle_of(tau, L);
    const double cos_E = dcos(E);
    const double sin_E = dsin(E);
    const ExtReal M = ext_exp(-(sigma - 1) * L);
    const ExtComplex s_minus_1 = {sigma - 1, tau};
    const ExtReal d = (sigma - 1) * (sigma - 1) + tau * tau;
    const ExtComplex I = {M * (cos_E * (sigma - 1) - sin_E * tau) / d,
                          M * (-sin_E * (sigma - 1) - cos_E * tau) / d};
    if (derivative) {
        const ExtComplex q = cx_div(I, s_minus_1);
        sum = add(sum, {-L * I.re - q.re, -L * I.im - q.im});
    } else {
        sum = add(sum, I);
    }

    // The first correction, B2/2! s (N+a)^(-s-1).
    ExtReal F = (sigma - 1) * L + 2 * L;
    ExtReal U = ext_exp(-F);
    ExtReal f = 2;
    ExtComplex P = s;
    ExtReal B = ext_bernoulli(2);
    const ExtReal c1 = U * B / f;
    const ExtComplex T1 = {(sigma * cos_E + tau * sin_E) * c1, (tau * cos_E - sigma * sin_E) * c1};
    ExtComplex first = T1;
    if (derivative) {
        const ExtComplex q = cx_div(T1, s);
        first = {q.re - L * T1.re, q.im - L * T1.im};
    }
    sum = add(sum, first);
    const ExtReal R = ext_sqrt(first.re * first.re + first.im * first.im);

    // Further corrections until one is below ZETA_EPS of the first.
    bool done = false;
    for (int j = 1; j < ZETA_MAX_CORRECTIONS && !done; ++j) {
        const ExtComplex factor = {(sigma + 2 * j) * (sigma + 2 * j - 1) - tau * tau,
                                   tau * (2 * sigma + 4 * j - 1)};
        P = cx_mul(P, factor);
        F += 2 * L;
        U = ext_exp(-F);
        f *= static_cast<ExtReal>(2 * j + 1) * (2 * j + 2);
        B = ext_bernoulli(2 * j + 2);
        const ExtComplex T = cx_mul(scale(B * U / f, P), {cos_E, -sin_E});
        ExtComplex correction = T;
        if (derivative) {
            correction = scale(-L, T);
            for (int m = 0; m <= 2 * j; ++m) correction = add(correction, cx_div(T, {sigma + m, tau}));
        }
        sum = add(sum, correction);
        done = settled(correction, R);
    }
    if (!done) {
        write_failure("NOT CONVERGED");
        return;
    }
    write_scaled_part(result_re, 0, sum.re);
    write_scaled_part(result_im, 0, sum.im);
}

}  // namespace

void zeta_sum(double sigma, double tau, double a)
{
    euler_maclaurin(sigma, tau, a, false);
}

void zeta_derivative_sum(double sigma, double tau, double a)
{
    euler_maclaurin(sigma, tau, a, true);
}

void evaluate_zeta(double a, double x, double y, bool derivative)
{
    if (y == 0 && (x == 0 || x == 1)) {
        if (x == 1) {
            std::strcpy(result_re, derivative ? "-infinity" : tabulation_mode ? " infinity" : "infinity");
        } else if (derivative) {
            const ExtReal lngamma = (a == 1 || a == 2) ? 0 : real_lngamma(a);
            write_scaled_part(result_re, 0, lngamma - 0.5L * ext_log(TWO_PI_EXT));
        } else {
            write_scaled_part(result_re, 0, 0.5L - static_cast<ExtReal>(a));
        }
        std::strcpy(result_im, zero_text());
        return;
    }
    if (derivative) {
        zeta_derivative_sum(x, y, a);
    } else {
        zeta_sum(x, y, a);
    }
}
