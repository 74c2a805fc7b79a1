// The beta function and the incomplete beta function where a parameter is
// tiny: the step D = ln G(t + s) - ln G(t) = sum_k s^k psi^(k-1)(t) / k!
// for a tiny s beside t, and, for a tiny q, B(p,q) - 1/q and the incomplete
// beta function near the end x = 1 without the cancellation of two values
// near 1/q.
//
// For Re t > 0, |psi^(m)(t)| <= m! (1/|t|^(m+1) + 2) (|t + k| >= |t| and
// >= k), so the k-th term of D is at most (r^k + 2|s|^k)/k with
// r = |s|/|t|: with r, |s| <= 1e-4 the terms after the third leave out less
// than 3e-17. psi, psi' and psi'' come from their asymptotic series at
// w = t + n, Re w >= 20 (terms to B(16) / w^16, below 1e-21 there), and the
// recurrences back to t; D, of the size of r, is known to 1e-15 of its terms.
#include "tiny_parameter_beta.h"

#include <cmath>

#include "xmath/complex_ops.h"
#include "xmath/kernel.h"

namespace {


constexpr ExtReal SMALL_SHARE = 1e-4L;
constexpr ExtReal DOUBLE_ROUNDING = 1.2e-16L;
constexpr ExtReal SHIFTED_REAL_PART = 20;
constexpr int BERNOULLI_TERMS = 8;
constexpr ExtReal EXT_ROUNDING = 1.1e-19L;
constexpr int SERIES_TERM_LIMIT = 10000;

ExtReal modulus(ExtComplex b)
{
    return std::sqrt(b.re * b.re + b.im * b.im);
}

ExtComplex add(ExtComplex a, ExtComplex b)
{
    return {a.re + b.re, a.im + b.im};
}

ExtComplex scaled(ExtComplex a, ExtReal c)
{
    return {a.re * c, a.im * c};
}

// psi(t), psi'(t) and psi''(t), with the sum of the moduli of the terms
// that formed them (for the rounding bound).
struct Digammas {
    ExtComplex psi0, psi1, psi2;
    ExtReal size;
};

Digammas digammas(ExtComplex t)
{
    Digammas d = {{0, 0}, {0, 0}, {0, 0}, 0};
    ExtComplex w = t;
    // psi(t) = psi(t + 1) - 1/t, psi'(t) = psi'(t + 1) + 1/t^2,
    // psi''(t) = psi''(t + 1) - 2/t^3.
    while (w.re < SHIFTED_REAL_PART) {
        const ExtComplex u = cx_recip(w);
        const ExtComplex u2 = cx_mul(u, u);
        const ExtComplex u3 = cx_mul(u2, u);
        d.psi0 = add(d.psi0, scaled(u, -1));
        d.psi1 = add(d.psi1, u2);
        d.psi2 = add(d.psi2, scaled(u3, -2));
        d.size += modulus(u);
        w.re += 1;
    }
    // psi(w) ~ ln w - 1/(2w) - sum B(2k) / (2k w^(2k)),
    // psi'(w) ~ 1/w + 1/(2w^2) + sum B(2k) / w^(2k+1),
    // psi''(w) ~ -1/w^2 - 1/w^3 - sum (2k+1) B(2k) / w^(2k+2).
    const ExtComplex u = cx_recip(w);
    const ExtComplex u2 = cx_mul(u, u);
    const ExtComplex ln_w = {ext_log(w.re * w.re + w.im * w.im) / 2,
                             static_cast<ExtReal>(cx_arg(w))};
    ExtComplex psi0 = add(ln_w, scaled(u, -0.5L));
    ExtComplex psi1 = add(u, scaled(u2, 0.5L));
    ExtComplex psi2 = add(scaled(u2, -1), scaled(cx_mul(u2, u), -1));
    ExtComplex power = u2;  // w^(-2k)
    for (int k = 1; k <= BERNOULLI_TERMS; ++k) {
        const ExtReal b = ext_bernoulli(2 * k);
        psi0 = add(psi0, scaled(power, -b / (2 * k)));
        const ExtComplex next = cx_mul(power, u);  // w^(-2k-1)
        psi1 = add(psi1, scaled(next, b));
        psi2 = add(psi2, scaled(cx_mul(next, u), -(2 * k + 1) * b));
        power = cx_mul(power, u2);
    }
    d.psi0 = add(d.psi0, psi0);
    d.psi1 = add(d.psi1, psi1);
    d.psi2 = add(d.psi2, psi2);
    d.size += modulus(ln_w) + 1;
    return d;
}

// ln G(1 + z) = -gamma z + sum_k (-z)^k zeta(k) / k for |z| <= 1e-4: the
// terms to k = 5; those left out are below 1.02 |z|^6 / (6 (1 - |z|)),
// since zeta(k) <= zeta(6) < 1.02 beyond.
constexpr ExtReal EULER_GAMMA = 0.577215664901532860607L;
constexpr ExtReal ZETA[] = {1.64493406684822643647L, 1.20205690315959428540L, 1.08232323371113819152L,
                            1.03692775514336992633L};

ExtComplex lngamma_one_plus(ExtComplex z, ExtReal& error)
{
    const ExtComplex minus_z = scaled(z, -1);
    ExtComplex sum = scaled(minus_z, EULER_GAMMA);
    ExtComplex power = minus_z;
    ExtReal size = modulus(sum);
    for (int k = 2; k <= 5; ++k) {
        power = cx_mul(power, minus_z);  // (-z)^k
        const ExtComplex term = scaled(power, ZETA[k - 2] / k);
        sum = add(sum, term);
        size += modulus(term);
    }
    const ExtReal z_size = modulus(z);
    const ExtReal z3 = z_size * z_size * z_size;
    error = 1.02L * z3 * z3 / (6 * (1 - z_size)) + 2 * EXT_ROUNDING * size;
    return sum;
}

// e^w - 1 without the cancellation near w = 0: the power series while
// |w| <= 1/2 (terms to 1e-22 of |w|), else e^w - 1 as it stands; with a
// bound on its relative error.
ExtComplex expm1(ExtComplex w, ExtReal& relative_error)
{
    const ExtReal size = modulus(w);
    if (size > 0.5L) {
        const ExtReal m = ext_exp(w.re);
        const double angle = static_cast<double>(w.im);
        const ExtComplex e = {m * dcos(angle) - 1, m * dsin(angle)};
        const ExtReal e_size = modulus(e);
        relative_error = (m * (5e-17L * std::fabs(w.re) + 3 * DOUBLE_ROUNDING * (1 + std::fabs(w.im)))) /
                         e_size;
        return e;
    }
    ExtComplex sum = w;
    ExtComplex term = w;
    for (int k = 2; modulus(term) > 1e-22L * size; ++k) {
        term = scaled(cx_mul(term, w), 1.0L / k);
        sum = add(sum, term);
    }
    relative_error = 1e-17L;
    return sum;
}

// sum_(n>=1) (1 - p)_n w^n / (n! (q + n)), the series of B(w; q, p) without
// its first term 1/q, summed until the tail is below 1e-19 of `scale`, with
// a bound on its absolute error; false after 10000 terms. The ratio of
// successive terms, (m + 1 - p) w / (m + 1) (q + m) / (q + m + 1), is at
// most |w| (m + 1 + |p|) / (m + 1) in modulus for Re q > 0, falling in m,
// so the tail after term n is below |t_n| r / (1 - r) with that bound r at n.
bool series_without_first_term(ExtComplex p, ExtComplex q, ExtComplex w, ExtReal scale, ExtComplex& sum,
                               ExtReal& error)
{
    const ExtReal p_size = modulus(p);
    const ExtReal w_size = modulus(w);
    ExtComplex c = {1, 0};  // (1 - p)_n w^n / n!
    sum = {0, 0};
    ExtReal largest = 0;
    for (int n = 1; n <= SERIES_TERM_LIMIT; ++n) {
        c = cx_mul(c, scaled(cx_mul({n - p.re, -p.im}, w), 1.0L / n));
        const ExtComplex t = cx_div(c, {q.re + n, q.im});
        sum = add(sum, t);
        const ExtReal size = modulus(t);
        if (size > largest) largest = size;
        const ExtReal r = w_size * (n + 1 + p_size) / (n + 1);
        if (r < 1 && size * r / (1 - r) <= 1e-19L * scale) {
            error = size * r / (1 - r) + 8 * EXT_ROUNDING * n * largest;
            return true;
        }
    }
    return false;
}

}  // namespace

bool lngamma_step(ExtComplex s, ExtComplex t, ExtComplex& D, ExtReal& error)
{
    const ExtReal s_size = modulus(s);
    const ExtReal r = s_size / modulus(t);
    if (!(s_size <= SMALL_SHARE && r <= SMALL_SHARE)) return false;
    const Digammas d = digammas(t);
    const ExtComplex s2 = cx_mul(s, s);
    D = add(add(cx_mul(s, d.psi0), scaled(cx_mul(s2, d.psi1), 0.5L)),
            scaled(cx_mul(cx_mul(s2, s), d.psi2), 1.0L / 6));
    const ExtReal left_out = (r * r * r * r + 2 * s_size * s_size * s_size * s_size) / 4 /
                             (1 - SMALL_SHARE);
    error = 1e-15L * s_size * d.size + left_out;
    return true;
}

bool beta_minus_reciprocal(ExtComplex p, ExtComplex q, ExtComplex& value, ExtReal& error)
{
    ExtComplex D;  // ln G(p + q) - ln G(p)
    ExtReal D_error;
    if (!lngamma_step(q, p, D, D_error)) return false;
    ExtReal lngamma_error;
    const ExtComplex G = add(lngamma_one_plus(q, lngamma_error), scaled(D, -1));
    ExtReal relative_error;
    const ExtComplex e = expm1(G, relative_error);
    value = cx_div(e, q);
    // An error g of G moves e^G - 1 by about |e^G| g.
    const ExtReal e_G = ext_exp(G.re);
    error = (e_G * (lngamma_error + D_error) * 1.01L) / modulus(q) +
            modulus(value) * (relative_error + 4 * EXT_ROUNDING);
    return true;
}


bool incomplete_beta_tiny_q(ExtComplex p, ExtComplex q, ExtComplex w, ExtComplex& value, ExtReal& error)
{
    ExtComplex reciprocal_gap;
    ExtReal gap_error;
    if (!beta_minus_reciprocal(p, q, reciprocal_gap, gap_error)) return false;

    // ln w from ext_log (1e-16 of itself) and the angle as a double.
    const ExtComplex L = {ext_log(w.re * w.re + w.im * w.im) / 2, static_cast<ExtReal>(cx_arg(w))};
    const ExtReal L_error = 1.5e-16L * modulus(L);
    const ExtComplex qL = cx_mul(q, L);
    if (!(modulus(qL) <= 0.5L)) return false;
    ExtReal e_error;
    const ExtComplex e = expm1(qL, e_error);
    const ExtComplex power_gap = cx_div(e, q);  // (w^q - 1)/q
    const ExtComplex power = {1 + e.re, e.im};  // w^q

    const ExtReal scale = modulus(reciprocal_gap) + modulus(power_gap);
    ExtComplex rest;
    ExtReal rest_error;
    if (!series_without_first_term(p, q, w, scale, rest, rest_error)) return false;
    const ExtComplex tail = cx_mul(power, rest);
    value = {reciprocal_gap.re - power_gap.re - tail.re, reciprocal_gap.im - power_gap.im - tail.im};
    // An error of ln w moves (w^q - 1)/q by w^q times it; the sums round by a
    // few units of the extended last place.
    const ExtReal power_size = modulus(power);
    error = gap_error + L_error * power_size + e_error * modulus(power_gap) + 1.01L * power_size * rest_error +
            1e-17L * (scale + modulus(tail));
    return true;
}
