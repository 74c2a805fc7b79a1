// With w(z0 + t) = sum d_n (t/h)^n, evaluated at t = h, the scaled
// coefficients d_n = c_n h^n follow from the equation written around z0,
//   (p0 + p1 t - t^2) w'' + (q0 + q1 t) w' - ab w = 0,
//   p0 = z0 (1 - z0), p1 = 1 - 2 z0, q0 = c - (a+b+1) z0, q1 = -(a+b+1):
//   d_(n+2) = -[(p1 n + q0)(n+1) h d_(n+1) + (q1 n - n(n-1) - ab) h^2 d_n]
//             / (p0 (n+2)(n+1)).
// The two solutions U1 (w = 1, w' = 0) and U2 (w = 0, w' = 1) are summed
// side by side and combined as F(z0) U1 + F'(z0) U2, so that the errors of
// F(z0) and F'(z0) carry over as errors times U1 and U2, part by part.
// The series converges like (|h| / min(|z0|, |1 - z0|))^n; the tail after
// the last two terms is bounded by them and that ratio with a factor 10 for
// the polynomial growth of the coefficients. When F' at z0 + h is asked
// for too, the sums of n d_n / h run alongside, and the terms go on until
// their tail, which has the factor N + 1 + 1/(1 - ratio) over that of F
// after the last index N, settles as well.
#include "gauss_continuation.h"

#include <cmath>

#include "xmath/complex_ops.h"

namespace {

constexpr int TAYLOR_TERM_LIMIT = 2000;
constexpr ExtReal TAYLOR_TOLERANCE = 1e-22L;

// Bounds on the parts of delta * u for a delta with the parts' bounds
// error: Re = dr ur - di ui, Im = dr ui + di ur.
ExtComplex carried_error(ExtComplex error, ExtComplex u)
{
    const ExtReal r = std::fabs(u.re);
    const ExtReal i = std::fabs(u.im);
    return {error.re * r + error.im * i, error.re * i + error.im * r};
}

ExtComplex sum(ExtComplex x, ExtComplex y)
{
    return {x.re + y.re, x.im + y.im};
}

}  // namespace

bool gauss_taylor_step(ExtReal a, ExtReal b, ExtReal c, ExtComplex z0, const Estimate& F0,
                       const Estimate& dF0, ExtComplex h, Estimate& F, Estimate* dF)
{
    const ExtComplex one_minus_z0 = {1 - z0.re, -z0.im};
    const ExtComplex p0 = cx_mul(z0, one_minus_z0);
    const ExtComplex p1 = {1 - 2 * z0.re, -2 * z0.im};
    const ExtReal s = a + b + 1;
    const ExtComplex q0 = {c - s * z0.re, -s * z0.im};
    const ExtComplex h2 = cx_mul(h, h);
    const ExtReal m0 = modulus(z0);
    const ExtReal m1 = modulus(one_minus_z0);
    const ExtReal ratio = modulus(h) / (m0 < m1 ? m0 : m1);
    if (!(ratio < 1)) return false;

    // u[k] = {previous, current} scaled coefficients of solution k.
    ExtComplex u[2][2] = {{{1, 0}, {0, 0}}, {{0, 0}, h}};
    ExtComplex U[2] = {{1, 0}, h};
    ExtReal A[2] = {1, 2 * norm1(h)};  // sums of the terms' moduli times (n + 1)
    // The derivative's sums of n d_n (before the division by h), and their
    // terms' moduli times the roundings each carries.
    ExtComplex D[2] = {{0, 0}, h};
    ExtReal DA[2] = {0, 3 * norm1(h)};
    for (int n = 0; n < TAYLOR_TERM_LIMIT; ++n) {
        const ExtComplex f1 = cx_mul({p1.re * n + q0.re, p1.im * n + q0.im}, h);
        const ExtReal g = -s * n - static_cast<ExtReal>(n) * (n - 1) - a * b;
        const ExtComplex denominator = {p0.re * (n + 2) * (n + 1), p0.im * (n + 2) * (n + 1)};
        for (int k = 0; k < 2; ++k) {
            const ExtComplex x = cx_mul(f1, u[k][1]);
            const ExtComplex y = cx_mul(h2, u[k][0]);
            const ExtComplex numerator = {-(x.re * (n + 1) + g * y.re), -(x.im * (n + 1) + g * y.im)};
            const ExtComplex next = cx_div(numerator, denominator);
            u[k][0] = u[k][1];
            u[k][1] = next;
            U[k].re += next.re;
            U[k].im += next.im;
            const ExtReal size = norm1(next);
            A[k] += (n + 3) * size;
            D[k].re += (n + 2) * next.re;
            D[k].im += (n + 2) * next.im;
            DA[k] += (n + 4) * (n + 2) * size;
        }
        const ExtReal last = norm1(u[0][0]) + norm1(u[0][1]);
        const ExtReal last2 = norm1(u[1][0]) + norm1(u[1][1]);
        const ExtReal tail = 10 * ratio / (1 - ratio) *
                             (last * norm1(F0.value) + last2 * norm1(dF0.value));
        const ExtComplex v = {F0.value.re * U[0].re - F0.value.im * U[0].im +
                                  dF0.value.re * U[1].re - dF0.value.im * U[1].im,
                              F0.value.re * U[0].im + F0.value.im * U[0].re +
                                  dF0.value.re * U[1].im + dF0.value.im * U[1].re};
        const ExtReal rounding =
            8 * EXT_EPSILON * (A[0] * norm1(F0.value) + A[1] * norm1(dF0.value));
        if (!(n >= 4 && (tail <= TAYLOR_TOLERANCE * norm1(v) || tail <= rounding))) continue;
        const ExtReal e = tail + rounding;
        const ExtComplex carried = sum(carried_error(F0.error, U[0]), carried_error(dF0.error, U[1]));
        if (dF == nullptr) {
            F = {v, {e + carried.re, e + carried.im}};
            return true;
        }
        const ExtComplex from_F = cx_mul(F0.value, D[0]);
        const ExtComplex from_dF = cx_mul(dF0.value, D[1]);
        const ExtComplex d = cx_div({from_F.re + from_dF.re, from_F.im + from_dF.im}, h);
        const ExtReal h_modulus = modulus(h);
        const ExtReal d_tail = tail * (n + 3 + 1 / (1 - ratio)) / h_modulus;
        const ExtReal d_rounding =
            8 * EXT_EPSILON * (DA[0] * norm1(F0.value) + DA[1] * norm1(dF0.value)) / h_modulus +
            4 * EXT_EPSILON * norm1(d);
        if (d_tail <= TAYLOR_TOLERANCE * norm1(d) || d_tail <= d_rounding) {
            F = {v, {e + carried.re, e + carried.im}};
            const ExtReal de = d_tail + d_rounding;
            const ExtComplex d_carried = sum(carried_error(F0.error, cx_div(D[0], h)),
                                             carried_error(dF0.error, cx_div(D[1], h)));
            *dF = {d, {de + d_carried.re, de + d_carried.im}};
            return true;
        }
    }
    return false;
}
