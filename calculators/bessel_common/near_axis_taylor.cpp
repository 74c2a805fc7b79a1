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
//
// Next to the imaginary axis the same series serves through g(w) =
// f(i w) (f(-i w) below the real axis), which solves the equation of the
// other sign about the real point |y|: for integer orders one of the two
// parts of f(iy) vanishes, and that part of f(x + iy) is about x f'(iy).
#include "near_axis_taylor.h"

#include <cmath>

#include "angles.h"
#include "bessel_complex.h"
#include "reduced_angles.h"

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

constexpr ExtReal HALF_PI = 1.57079632679489661923L;
constexpr ExtReal TWO_OVER_PI = 0.63661977236758134308L;

// f e^(i theta pi) b for a real value b, each part with its error; the
// sine and cosine are exact where 2 theta is an integer, and a small sine
// (a tiny order) keeps its relative accuracy.
GuardedComplex rotated(double theta, ExtReal f, const GuardedComplex& b)
{
    const ExtReal c = reduced_cos_pi(theta), s = reduced_sin_pi(theta);
    const ExtReal size = std::fabs(f * b.value.re);
    return {{f * c * b.value.re, f * s * b.value.re},
            {std::fabs(f * c) * b.error.re + (reduced_pi_error(theta) + 2 * EXT_EPSILON) * size,
             std::fabs(f * s) * b.error.re + (reduced_sin_pi_error(theta) + 2 * EXT_EPSILON) * size}};
}

GuardedComplex sum(const GuardedComplex& a, const GuardedComplex& b)
{
    const ExtComplex value = cx_add(a.value, b.value);
    return {value,
            {a.error.re + b.error.re + EXT_EPSILON * std::fabs(value.re),
             a.error.im + b.error.im + EXT_EPSILON * std::fabs(value.im)}};
}

GuardedComplex conjugated(GuardedComplex g)
{
    g.value.im = -g.value.im;
    return g;
}

// The kind at the imaginary point ia, a > 0, from the functions of the
// real argument a (each known to its own relative error) by the connection
// formulas (DLMF 10.27.6, 10.27.11, 10.27.8):
//   J(ia) = e^(iv pi/2) I(a),  Y(ia) = e^(i(v+1) pi/2) I(a) - (2/pi) e^(-iv pi/2) K(a),
//   H(1)(ia) = (2/pi) e^(-i(v+1) pi/2) K(a),  H(2)(ia) = 2 e^(iv pi/2) I(a) + (2/pi) e^(i(1-v) pi/2) K(a),
//   I(ia) = e^(iv pi/2) J(a),  K(ia) = (pi/2) (e^(-i(v+1) pi/2) J(a) + e^(-i(v+2) pi/2) Y(a)),
// so that for integer orders the part that vanishes is an exact 0.
GuardedComplex upper_imaginary_value(BesselKind kind, double v, double a)
{
    const auto real = [&](BesselKind k) { return bessel_fallback(k, v, a, 0); };
    switch (kind) {
    case BesselKind::J: return rotated(v / 2, 1, real(BesselKind::I));
    case BesselKind::N:
        return sum(rotated((v + 1) / 2, 1, real(BesselKind::I)), rotated(-v / 2, -TWO_OVER_PI, real(BesselKind::K)));
    case BesselKind::H1: return rotated(-(v + 1) / 2, TWO_OVER_PI, real(BesselKind::K));
    case BesselKind::H2:
        return sum(rotated(v / 2, 2, real(BesselKind::I)), rotated((1 - v) / 2, TWO_OVER_PI, real(BesselKind::K)));
    case BesselKind::I: return rotated(v / 2, 1, real(BesselKind::J));
    case BesselKind::K:
        return sum(rotated(-(v + 1) / 2, HALF_PI, real(BesselKind::J)), rotated(-(v + 2) / 2, HALF_PI, real(BesselKind::N)));
    }
    return unbounded();
}

// The value on an axis (x = 0 or y = 0) as a complex number with per-part
// errors: on the real axis the Hankel kinds are J +- iY from J and Y
// computed apart, so that a small J beside a large Y keeps its own error;
// on the imaginary axis the connection formulas above, conjugated below the
// real axis (where H(1) is the conjugate of H(2) above it).
GuardedComplex axis_value(BesselKind kind, double v, double x, double y)
{
    if (y > 0) return upper_imaginary_value(kind, v, y);
    if (y < 0) {
        const BesselKind mirror = kind == BesselKind::H1 ? BesselKind::H2 : kind == BesselKind::H2 ? BesselKind::H1 : kind;
        return conjugated(upper_imaginary_value(mirror, v, -y));
    }
    if (kind != BesselKind::H1 && kind != BesselKind::H2) return bessel_fallback(kind, v, x, 0);
    const GuardedComplex j = bessel_fallback(BesselKind::J, v, x, 0);
    const GuardedComplex n = bessel_fallback(BesselKind::N, v, x, 0);
    const ExtReal sign = kind == BesselKind::H1 ? 1 : -1;
    return {{j.value.re, sign * n.value.re}, {j.error.re, n.error.re}};
}

// a + c b, each part with its own error.
GuardedComplex plus_times(const GuardedComplex& a, ExtComplex c, const GuardedComplex& b)
{
    const ExtComplex value = cx_add(a.value, cx_mul(c, b.value));
    const ExtReal cr = std::fabs(c.re), ci = std::fabs(c.im);
    const ExtReal size_re = std::fabs(a.value.re) + cr * std::fabs(b.value.re) + ci * std::fabs(b.value.im);
    const ExtReal size_im = std::fabs(a.value.im) + cr * std::fabs(b.value.im) + ci * std::fabs(b.value.re);
    return {value,
            {a.error.re + cr * b.error.re + ci * b.error.im + 3 * EXT_EPSILON * size_re,
             a.error.im + cr * b.error.im + ci * b.error.re + 3 * EXT_EPSILON * size_im}};
}

GuardedComplex negated(GuardedComplex g)
{
    g.value = cx_scale(g.value, -1);
    return g;
}

GuardedComplex smaller_error(const GuardedComplex& a, const GuardedComplex& b)
{
    return b.error.re + b.error.im < a.error.re + a.error.im ? b : a;
}

// f'(z) on an axis from the neighbouring orders, the better of the two
// recurrences; r = v / z.
GuardedComplex axis_derivative(BesselKind kind, double v, double x, double y, const GuardedComplex& f)
{
    const GuardedComplex below = axis_value(kind, v - 1, x, y);
    const GuardedComplex above = axis_value(kind, v + 1, x, y);
    const ExtComplex r = y == 0 ? ExtComplex{static_cast<ExtReal>(v) / x, 0} : ExtComplex{0, -static_cast<ExtReal>(v) / y};
    const ExtComplex minus_r = cx_scale(r, -1);
    if (kind == BesselKind::I) return smaller_error(plus_times(below, minus_r, f), plus_times(above, r, f));
    if (kind == BesselKind::K) {
        return smaller_error(plus_times(negated(below), minus_r, f), plus_times(negated(above), r, f));
    }
    return smaller_error(plus_times(below, minus_r, f), plus_times(negated(above), r, f));
}

// f(w0 + i step) = f(w0) P + f'(w0) Q for the real point w0 of an equation
// of sign s.
GuardedComplex taylor_step(double v, double w0, double step, int s, const GuardedComplex& f, const GuardedComplex& df)
{
    const bool finite = std::isfinite(f.error.re + f.error.im + df.error.re + df.error.im);
    if (!finite) return unbounded();
    const TaylorSums t = taylor_sums(v, w0, step, s, cx_modulus(f.value), cx_modulus(df.value));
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

}  // namespace

GuardedComplex near_axis_taylor(BesselKind kind, double v, double x, double y)
{
    const int s = kind == BesselKind::I || kind == BesselKind::K ? -1 : 1;
    if (x > 0 && std::fabs(y) <= 0.25 * x) {
        const GuardedComplex f = axis_value(kind, v, x, 0);
        return taylor_step(v, x, y, s, f, axis_derivative(kind, v, x, 0, f));
    }
    if (y != 0 && x >= 0 && x <= 0.25 * std::fabs(y)) {
        // z = x + iy = sigma i (|y| - sigma i x): g(w) = f(sigma i w) solves
        // the equation of sign -s, with g(|y|) = f(iy), g'(|y|) = sigma i f'(iy),
        // and z is w = |y| + i (-sigma x).
        const double sigma = y > 0 ? 1 : -1;
        const GuardedComplex f = axis_value(kind, v, 0, y);
        const GuardedComplex df = axis_derivative(kind, v, 0, y, f);
        const GuardedComplex dg = {cx_mul({0, sigma}, df.value), {df.error.im, df.error.re}};
        return taylor_step(v, std::fabs(y), -sigma * x, -s, f, dg);
    }
    return unbounded();
}
