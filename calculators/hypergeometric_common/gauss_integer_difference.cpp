// The limit of the connection formula at 1/z where a - b is an integer
// (DLMF 15.8.8), summed with a bound on its error.
//
// Where c - s - m - k <= 1/2 the quotient of the digamma terms and
// Gamma(c - s - m - k) is taken through the reflection formulas: with
// x = c - s - m - k,
//   1/Gamma(x) = Gamma(1 - x) sin(pi x) / pi,
//   psi(x) = psi(1 - x) - pi cot(pi x),
// so that (L - psi(x)) / Gamma(x) = Gamma(1 - x) ((L - psi(1 - x)) sin(pi x) / pi + cos(pi x)),
// which holds at the poles of Gamma(x) as well and keeps its digits near
// them. The factor Q_k = (s+m)_k / (k! (k+m)!) (-1/z)^k z^-m Gamma(1 - x)
// follows the recurrence Q_(k+1) = Q_k (s+m+k) (1 - x) / ((k+1) (k+m+1)) (-1/z),
// whose ratio tends to 1/|z|.
#include "gauss_integer_difference.h"

#include <cmath>

#include "real_log_gamma.h"
#include "xmath/complex_ops.h"

namespace {

constexpr ExtReal PI = 3.141592653589793238462643383279502884L;
constexpr ExtReal SMALLEST_MODULUS = 1.05L;
constexpr int TERM_LIMIT = 20000;
constexpr ExtReal TAIL_TOLERANCE = 1e-21L;
constexpr ExtReal ASYMPTOTIC_FROM = 20;
// B(2k) / (2k), k = 1 ... 8: psi(w) ~ ln w - 1/(2w) - sum B(2k) / (2k w^(2k)),
// whose terms left out are below 1e-21 for w >= 20.
constexpr ExtReal DIGAMMA_COEFFICIENTS[] = {
    1.0L / 12, -1.0L / 120, 1.0L / 252, -1.0L / 240, 1.0L / 132, -691.0L / 32760, 1.0L / 12, -3617.0L / 8160,
};

// psi(x) with the sum of the moduli of the terms it was formed from; its
// error is a few units of the extended last place of that sum.
struct Digamma {
    ExtReal value;
    ExtReal weight;
};

// psi(x) for x not 0, -1, -2, ...: the reflection below 1/2, the
// recurrence psi(x) = psi(x + 1) - 1/x up to 20, then the asymptotic series.
Digamma digamma(ExtReal x)
{
    if (x < 0.5L) {
        const ExtReal r = x - std::floor(x);  // exact; cot(pi x) = cot(pi r)
        ExtReal sine;
        ExtReal cosine;
        precise_sincos(PI * r, sine, cosine);
        const ExtReal cot_term = PI * cosine / sine;
        const Digamma reflected = digamma(1 - x);
        return {reflected.value - cot_term, reflected.weight + 4 * std::fabs(cot_term)};
    }
    ExtReal value = 0;
    ExtReal k = 0;
    for (; x + k < ASYMPTOTIC_FROM; ++k) value -= 1 / (x + k);
    const ExtReal w = x + k;
    const ExtReal ln_w = precise_log(w);
    ExtReal weight = -value + std::fabs(ln_w) + 1;
    value += ln_w - 1 / (2 * w);
    const ExtReal inverse_square = 1 / (w * w);
    ExtReal power = inverse_square;
    for (const ExtReal coefficient : DIGAMMA_COEFFICIENTS) {
        value -= coefficient * power;
        power *= inverse_square;
    }
    return {value, weight};
}

ExtComplex times(ExtComplex w, ExtReal t)
{
    return {w.re * t, w.im * t};
}

ExtComplex plus(ExtComplex v, ExtComplex w)
{
    return {v.re + w.re, v.im + w.im};
}

// 1/Gamma(x) as a number (0 at the poles) and its relative error.
ExtReal reciprocal_gamma(ExtReal x, ExtReal& relative_error)
{
    const SignedLog g = real_log_gamma(x);
    relative_error = EXTENDED_ROUNDING * (g.weight + std::fabs(g.log) + 4);
    return g.sign == 0 ? 0 : g.sign * precise_exp(-g.log);
}

// The part errors of a value v known to a relative error `relative`: on the
// real axis (mixing 0) the parts keep their own errors, elsewhere a complex
// product's rounding moves each part by a share of the other.
ExtComplex relative_part_errors(ExtComplex v, ExtReal relative, ExtReal mixing)
{
    return {relative * (std::fabs(v.re) + mixing * std::fabs(v.im)),
            relative * (std::fabs(v.im) + mixing * std::fabs(v.re))};
}

// The part errors of the product v w from those of v and w, with its own
// rounding.
ExtComplex product_errors(ExtComplex v, ExtComplex ev, ExtComplex w, ExtComplex ew)
{
    return {std::fabs(w.re) * ev.re + std::fabs(w.im) * ev.im + std::fabs(v.re) * ew.re +
                std::fabs(v.im) * ew.im + 2 * EXT_EPSILON * (std::fabs(v.re * w.re) + std::fabs(v.im * w.im)),
            std::fabs(w.im) * ev.re + std::fabs(w.re) * ev.im + std::fabs(v.re) * ew.im +
                std::fabs(v.im) * ew.re + 2 * EXT_EPSILON * (std::fabs(v.re * w.im) + std::fabs(v.im * w.re))};
}

// A real factor g with a relative error applied to an estimate.
Estimate scaled(const Estimate& S, ExtReal g, ExtReal g_error)
{
    const ExtReal a = std::fabs(g);
    return {times(S.value, g), {a * S.error.re + std::fabs(S.value.re) * a * (g_error + 2 * EXT_EPSILON),
                                a * S.error.im + std::fabs(S.value.im) * a * (g_error + 2 * EXT_EPSILON)}};
}

void add_to(Estimate& sum, ExtComplex term, ExtComplex error)
{
    sum.value = plus(sum.value, term);
    sum.error = {sum.error.re + error.re + EXT_EPSILON * std::fabs(sum.value.re),
                 sum.error.im + error.im + EXT_EPSILON * std::fabs(sum.value.im)};
}

// 1/Gamma(s + m) sum_(k<m) (s)_k (m-k-1)! / (k! Gamma(c-s-k)) u^k, u = 1/z.
Estimate finite_part(ExtReal s, int m, ExtReal c, ExtComplex u, ExtReal mixing)
{
    Estimate sum = {{0, 0}, {0, 0}};
    ExtComplex power = {1, 0};  // u^k
    ExtReal pochhammer = 1;     // (s)_k / k!
    for (int k = 0; k < m; ++k) {
        ExtReal factorial = 1;  // (m-k-1)!, exact up to 20!
        for (int j = 2; j <= m - k - 1; ++j) factorial *= j;
        ExtReal g_error;
        const ExtReal g = reciprocal_gamma(c - s - k, g_error);
        const ExtComplex term = times(power, pochhammer * factorial * g);
        add_to(sum, term, relative_part_errors(term, g_error + 8 * (k + 4) * EXT_EPSILON, mixing));
        pochhammer *= (s + k) / (k + 1);
        power = cx_mul(power, u);
    }
    ExtReal g_error;
    const ExtReal g = reciprocal_gamma(s + m, g_error);
    return scaled(sum, g, g_error);
}

// 1/Gamma(s) sum_(k>=0) (s+m)_k / (k! (k+m)!) (-u)^k u^m (L_k - psi(x_k)) / Gamma(x_k),
// x_k = c - s - m - k, L_k = ln(-z) + psi(1+m+k) + psi(1+k) - psi(s+m+k);
// false when 20000 terms do not reach the tail's tolerance.
bool infinite_part(ExtReal s, int m, ExtReal c, ExtComplex u, ExtComplex log_minus_z, ExtReal mixing,
                   Estimate& result)
{
    const ExtReal u_size = modulus(u);
    const ExtComplex minus_u = {-u.re, -u.im};
    ExtComplex base = {1, 0};  // (s+m)_k / (k! (k+m)!) (-u)^k u^m
    for (int j = 1; j <= m; ++j) base = times(cx_mul(base, u), 1.0L / j);
    const ExtReal x0 = c - s - m;
    // x0 as the sum of three numbers carries up to a few units of its last place.
    const ExtReal x0_error = 4 * EXT_EPSILON * (std::fabs(c) + std::fabs(s) + m);
    const ExtReal n0 = std::floor(x0);
    ExtReal sin0;
    ExtReal cos0;
    precise_sincos(PI * (x0 - n0), sin0, cos0);
    if (std::fmod(n0, 2) != 0) {  // sin(pi x0) = (-1)^n0 sin(pi (x0 - n0))
        sin0 = -sin0;
        cos0 = -cos0;
    }
    const ExtReal angle = log_minus_z.im;
    const ExtReal log_weight = std::fabs(log_minus_z.re) + std::fabs(angle);
    // The angle of -z comes to a few units of its last place.
    const ExtReal angle_error = EXTENDED_ROUNDING * std::fabs(angle);
    Estimate sum = {{0, 0}, {0, 0}};
    bool reflected = false;
    ExtComplex Q = {0, 0};      // base Gamma(1 - x_k) once reflected
    ExtReal Q_error = 0;        // its relative error from Gamma(1 - x)
    ExtReal psi_reflected = 0;  // psi(1 - x_k)
    for (int k = 0; k < TERM_LIMIT; ++k) {
        const ExtReal x = x0 - k;
        const Digamma p1 = digamma(1 + m + k);
        const Digamma p2 = digamma(1 + k);
        const Digamma p3 = digamma(s + m + k);
        const ExtComplex L = {log_minus_z.re + p1.value + p2.value - p3.value, angle};
        const ExtReal L_weight = log_weight + p1.weight + p2.weight + p3.weight;
        const ExtReal recurrence_rounding = 8 * (k + 4) * EXT_EPSILON;
        ExtComplex term;
        ExtComplex term_error;
        if (x > 0.5L) {
            ExtReal g_error;
            const ExtReal g = reciprocal_gamma(x, g_error);
            const Digamma p4 = digamma(x);
            const ExtComplex bracket = {(L.re - p4.value) * g, L.im * g};
            term = cx_mul(base, bracket);
            // x0's error moves psi(x) / Gamma(x) and L / Gamma(x) by about
            // (|psi(x)| + |psi'(x)|) times it, psi'(x) <= 1/x + 1/x^2.
            const ExtReal sensitivity = x0_error * (std::fabs(p4.value) + 1 / x + 1 / (x * x) + 1);
            const ExtComplex bracket_error = {
                4 * EXT_EPSILON * (L_weight + p4.weight) * std::fabs(g) +
                    std::fabs(bracket.re) * (g_error + sensitivity) + std::fabs(g) * sensitivity,
                std::fabs(g) * angle_error + std::fabs(bracket.im) * (g_error + sensitivity)};
            term_error = product_errors(base, relative_part_errors(base, recurrence_rounding, mixing), bracket,
                                        bracket_error);
        } else {
            const ExtReal y = 1 - x;
            if (!reflected) {
                const SignedLog g = real_log_gamma(y);
                Q = times(base, precise_exp(g.log));
                Q_error = EXTENDED_ROUNDING * (g.weight + std::fabs(g.log) + 4);
                reflected = true;
            }
            const ExtReal sign = k % 2 == 0 ? 1 : -1;
            const ExtReal sine = sign * sin0;
            const ExtReal cosine = sign * cos0;
            const Digamma p4 = digamma(y);
            psi_reflected = p4.value;
            const ExtComplex difference = {L.re - p4.value, angle};
            const ExtComplex bracket = {difference.re * sine / PI + cosine, difference.im * sine / PI};
            // x0's error moves sin and cos by pi times it, psi(1 - x) by
            // psi'(1 - x) <= 1/(1 - x) + 1/(1 - x)^2 times it.
            const ExtComplex bracket_error = {
                4 * EXT_EPSILON * ((L_weight + p4.weight) * std::fabs(sine) / PI + std::fabs(bracket.re)) +
                    x0_error * (std::fabs(difference.re) + 1 + (1 / y + 1 / (y * y)) / PI),
                (angle_error * std::fabs(sine) + x0_error * std::fabs(angle) * PI) / PI +
                    4 * EXT_EPSILON * std::fabs(bracket.im)};
            term = cx_mul(Q, bracket);
            term_error = product_errors(Q, relative_part_errors(Q, Q_error + recurrence_rounding, mixing), bracket,
                                        bracket_error);
            Q = times(cx_mul(Q, minus_u), (s + m + k) * y / ((k + 1.0L) * (k + m + 1)));
        }
        base = times(cx_mul(base, minus_u), (s + m + k) / ((k + 1.0L) * (k + m + 1)));
        add_to(sum, term, term_error);
        if (!reflected) continue;
        // For j > k the ratio |Q_(j+1) / Q_j| = |s+m+j| |1-c+s+m+j| / ((j+1) (j+m+1) |z|)
        // is at most rho, and the two digamma differences in L_j - psi(1 - x_j)
        // shrink in modulus as j grows (their arguments are positive here), so
        // each later bracket is at most W.
        const ExtReal j = k + 1;
        const ExtReal first = (j + std::fabs(s + m)) / (j + 1);
        const ExtReal second = (j + std::fabs(1 - c + s + m)) / (j + m + 1);
        const ExtReal rho = u_size * (first > 1 ? first : 1) * (second > 1 ? second : 1);
        if (!(s + m + k > 0) || !(rho < 1)) continue;
        const ExtReal W = (log_weight + std::fabs(p1.value - p3.value) + std::fabs(p2.value - psi_reflected)) / PI + 1;
        const ExtReal tail = modulus(Q) * W / (1 - rho);
        if (tail <= TAIL_TOLERANCE * modulus(sum.value)) {
            sum.error = {sum.error.re + tail, sum.error.im + mixing * tail};
            ExtReal g_error;
            const ExtReal g = reciprocal_gamma(s, g_error);
            result = scaled(sum, g, g_error);
            return true;
        }
    }
    return false;
}

}  // namespace

bool gauss_integer_difference(ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F)
{
    const ExtReal s = a < b ? a : b;
    const ExtReal difference = std::fabs(a - b);
    if (difference != std::floor(difference) || (s <= 0 && s == std::floor(s))) return false;
    const ExtReal z_size = modulus(z);
    if (!(z_size > SMALLEST_MODULUS)) return false;
    const int m = static_cast<int>(difference);
    const ExtComplex u = cx_recip(z);
    const ExtReal ln_size = precise_log(z_size);
    const ExtReal angle = precise_arg(-z.im, -z.re);  // ph(-z), pi on the real axis right of 1
    // On the real axis every member but the angle of -z is real.
    const ExtReal mixing = z.im == 0 ? 0 : 1;
    const Estimate finite = finite_part(s, m, c, u, mixing);
    Estimate infinite;
    if (!infinite_part(s, m, c, u, {ln_size, angle}, mixing, infinite)) return false;

    // Gamma(c) (-z)^(-s) times the sum.
    const SignedLog gc = real_log_gamma(c);
    Estimate S = {plus(finite.value, infinite.value),
                  {finite.error.re + infinite.error.re, finite.error.im + infinite.error.im}};
    S = scaled(S, gc.sign, 0);
    const ExtReal log_scale = -s * ln_size;
    // On the real axis right of 1, -s pi is reduced exactly to -pi (s mod 2),
    // so that a part far below the other keeps its digits.
    const ExtReal phi = z.im == 0 && z.re > 0 ? -PI * std::fmod(s, 2) : -s * angle;
    F = scaled_rotated(S, gc.log + log_scale, phi, gc.weight + std::fabs(log_scale), std::fabs(phi));
    return true;
}
