// f(x + iy) = sum_k a_k (iy)^k about the real point x, for f of the
// differential equation
//
//   x^2 f'' + x f' + (s x^2 - v^2) f = 0     (s = 1: J, Y, H(1), H(2); s = -1: I, K),
//
// whose Taylor coefficients follow from a_0 = f(x) and a_1 = f'(x) by
//
//   x^2 (k+2)(k+1) a_(k+2) = -[x (k+1)(2k+1) a_(k+1) + (k^2 + s x^2 - v^2) a_k
//                              + 2 s x a_(k-1) + s a_(k-2)].
//
// The series converges for |y| < x (the equation's singular point is 0).
// It is linear in a_0 and a_1: f(x + iy) = f(x) P + f'(x) Q with
// P = sum p_k (iy)^k, Q = sum q_k (iy)^k from the coefficients of the
// starts (1, 0) and (0, 1). So the error of each part is that of f(x) and
// f'(x) times the parts of P and Q, where the even powers make the real
// parts and the odd ones the imaginary parts: for real f(x), Im f(x + iy)
// = f'(x) y + ... is known as well as f'(x) is. The values on the axis come
// from the other methods at the real x, with f' from the recurrences in the
// order: C' = C(v-1) - (v/x) C = -C(v+1) + (v/x) C for J and Y (DLMF
// 10.6.2), I' = I(v-1) - (v/x) I = I(v+1) + (v/x) I and K' = -K(v-1) -
// (v/x) K = -K(v+1) + (v/x) K (DLMF 10.29.2), whichever has the smaller
// error.
#include "near_axis_taylor.h"

#include <cmath>

#include "bessel_complex.h"

namespace {

constexpr int MAX_TERMS = 400;

// P and Q, and bounds on the errors of their real parts (the even powers)
// and imaginary parts (the odd powers): the coefficients' magnitudes are
// bounded by the same recurrence in absolute values, each coefficient
// carries about 4 (k + 1) roundings of that magnitude, and the terms left
// out are bounded by twice the first of them.
struct TaylorSums {
    ExtComplex p, q;
    ExtComplex p_error, q_error;
    bool converged;
};

TaylorSums taylor_sums(double v, double x, double y, int s, ExtReal f_size, ExtReal df_size)
{
    const ExtReal ex = x, x2 = ex * ex, nu2 = static_cast<ExtReal>(v) * v;
    ExtReal p[4] = {0, 0, 1, 0}, q[4] = {0, 0, 0, 1};  // a_(k-2), a_(k-1), a_k, a_(k+1)
    ExtReal mp[4] = {0, 0, 1, 0}, mq[4] = {0, 0, 0, 1};
    ExtReal power = 1, signed_power = 1;  // |y|^k and y^k
    TaylorSums t = {{1, 0}, {0, 0}, {0, 0}, {0, 0}, false};
    const ExtReal size = f_size + df_size * std::fabs(y);
    ExtComplex p_rounding = {0, 0}, q_rounding = {0, 0};
    for (int k = 0; k < MAX_TERMS; ++k) {
        if (k > 0) {
            // The term of (iy)^k: i^k is 1, i, -1, -i.
            const ExtReal sign = (k % 4 == 0 || k % 4 == 1) ? 1 : -1;
            const ExtReal tp = sign * p[2] * signed_power, tq = sign * q[2] * signed_power;
            if (k % 2 == 0) {
                t.p.re += tp;
                t.q.re += tq;
            } else {
                t.p.im += tp;
                t.q.im += tq;
            }
        }
        ExtReal& pr = k % 2 == 0 ? p_rounding.re : p_rounding.im;
        ExtReal& qr = k % 2 == 0 ? q_rounding.re : q_rounding.im;
        pr += (4 * k + 6) * EXT_EPSILON * mp[2] * power;
        qr += (4 * k + 6) * EXT_EPSILON * mq[2] * power;
        const ExtReal next = power * std::fabs(y);
        const ExtReal terms = (f_size * mp[2] + df_size * mq[2]) * power + (f_size * mp[3] + df_size * mq[3]) * next;
        if (k > 2 && terms <= 1e-24L * size) {
            // Beyond this point the terms fall off at least like (|y| / x)^k,
            // |y| <= x / 4.
            const ExtReal p_tail = 2 * mp[3] * next, q_tail = 2 * mq[3] * next;
            t.p_error = {p_rounding.re + p_tail, p_rounding.im + p_tail};
            t.q_error = {q_rounding.re + q_tail, q_rounding.im + q_tail};
            t.converged = true;
            return t;
        }
        // a_(k+2) from a_(k+1), a_k, a_(k-1), a_(k-2).
        const ExtReal c1 = ex * (k + 1) * (2 * k + 1);
        const ExtReal c0 = static_cast<ExtReal>(k) * k + s * x2 - nu2;
        const ExtReal d = x2 * (k + 2) * (k + 1);
        const ExtReal next_p = -(c1 * p[3] + c0 * p[2] + 2 * s * ex * p[1] + s * p[0]) / d;
        const ExtReal next_q = -(c1 * q[3] + c0 * q[2] + 2 * s * ex * q[1] + s * q[0]) / d;
        const ExtReal next_mp = (c1 * mp[3] + std::fabs(c0) * mp[2] + 2 * ex * mp[1] + mp[0]) / d;
        const ExtReal next_mq = (c1 * mq[3] + std::fabs(c0) * mq[2] + 2 * ex * mq[1] + mq[0]) / d;
        for (int i = 0; i < 3; ++i) {
            p[i] = p[i + 1];
            q[i] = q[i + 1];
            mp[i] = mp[i + 1];
            mq[i] = mq[i + 1];
        }
        p[3] = next_p;
        q[3] = next_q;
        mp[3] = next_mp;
        mq[3] = next_mq;
        power *= std::fabs(y);
        signed_power *= y;
    }
    return t;
}

// The value on the axis as a complex number with per-part errors; for the
// Hankel kinds J +- iY from J and Y computed apart, so that a small J beside
// a large Y keeps its own error.
GuardedComplex axis_value(BesselKind kind, double v, double x)
{
    if (kind != BesselKind::H1 && kind != BesselKind::H2) return bessel_fallback(kind, v, x, 0);
    const GuardedComplex j = bessel_fallback(BesselKind::J, v, x, 0);
    const GuardedComplex y = bessel_fallback(BesselKind::N, v, x, 0);
    const ExtReal sign = kind == BesselKind::H1 ? 1 : -1;
    return {{j.value.re, sign * y.value.re}, {j.error.re, y.error.re}};
}

// a + c b per part for a real c.
GuardedComplex plus_times(const GuardedComplex& a, ExtReal c, const GuardedComplex& b)
{
    const ExtComplex value = {a.value.re + c * b.value.re, a.value.im + c * b.value.im};
    const ExtReal ac = std::fabs(c);
    return {value,
            {a.error.re + ac * b.error.re + 2 * EXT_EPSILON * (std::fabs(a.value.re) + std::fabs(value.re)),
             a.error.im + ac * b.error.im + 2 * EXT_EPSILON * (std::fabs(a.value.im) + std::fabs(value.im))}};
}

GuardedComplex smaller_error(const GuardedComplex& a, const GuardedComplex& b)
{
    return b.error.re + b.error.im < a.error.re + a.error.im ? b : a;
}

// f'(x) from the neighbouring orders, the better of the two recurrences.
GuardedComplex axis_derivative(BesselKind kind, double v, double x, const GuardedComplex& f)
{
    const GuardedComplex below = axis_value(kind, v - 1, x);
    const GuardedComplex above = axis_value(kind, v + 1, x);
    const ExtReal r = static_cast<ExtReal>(v) / x;
    if (kind == BesselKind::I) return smaller_error(plus_times(below, -r, f), plus_times(above, r, f));
    if (kind == BesselKind::K) {
        const GuardedComplex minus_below = {{-below.value.re, -below.value.im}, below.error};
        const GuardedComplex minus_above = {{-above.value.re, -above.value.im}, above.error};
        return smaller_error(plus_times(minus_below, -r, f), plus_times(minus_above, r, f));
    }
    const GuardedComplex minus_above = {{-above.value.re, -above.value.im}, above.error};
    return smaller_error(plus_times(below, -r, f), plus_times(minus_above, r, f));
}

}  // namespace

GuardedComplex near_axis_taylor(BesselKind kind, double v, double x, double y)
{
    if (!(x > 0) || !(std::fabs(y) <= 0.25 * x)) return unbounded();
    const GuardedComplex f = axis_value(kind, v, x);
    const GuardedComplex df = axis_derivative(kind, v, x, f);
    const bool finite = std::isfinite(f.error.re + f.error.im + df.error.re + df.error.im);
    if (!finite) return unbounded();
    const int s = kind == BesselKind::I || kind == BesselKind::K ? -1 : 1;
    const TaylorSums t = taylor_sums(v, x, y, s, cx_modulus(f.value), cx_modulus(df.value));
    if (!t.converged) return unbounded();
    const ExtComplex fp = cx_mul(f.value, t.p), dq = cx_mul(df.value, t.q);
    const ExtComplex value = cx_add(fp, dq);
    // Each part of f P + f' Q takes the errors of the parts of f and f'
    // times those of P and Q, and the errors of P's and Q's parts times the
    // parts of f and f' they meet.
    const ExtReal fr = std::fabs(f.value.re), fi = std::fabs(f.value.im);
    const ExtReal dr = std::fabs(df.value.re), di = std::fabs(df.value.im);
    const ExtReal re_error = f.error.re * std::fabs(t.p.re) + f.error.im * std::fabs(t.p.im) +
                             df.error.re * std::fabs(t.q.re) + df.error.im * std::fabs(t.q.im) +
                             fr * t.p_error.re + fi * t.p_error.im + dr * t.q_error.re + di * t.q_error.im +
                             4 * EXT_EPSILON * (std::fabs(fp.re) + std::fabs(dq.re) + std::fabs(value.re));
    const ExtReal im_error = f.error.re * std::fabs(t.p.im) + f.error.im * std::fabs(t.p.re) +
                             df.error.re * std::fabs(t.q.im) + df.error.im * std::fabs(t.q.re) +
                             fr * t.p_error.im + fi * t.p_error.re + dr * t.q_error.im + di * t.q_error.re +
                             4 * EXT_EPSILON * (std::fabs(fp.im) + std::fabs(dq.im) + std::fabs(value.im));
    return {value, {re_error, im_error}};
}
