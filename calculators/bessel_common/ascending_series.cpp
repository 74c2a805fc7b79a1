// The ascending series of Jv and Yv. Each sum runs until its terms, which
// fall off once k exceeds -v and |w|^2 / 4 < k (v + k), are below 1e-21 of
// the sum of their magnitudes; the terms left out are then bounded by a
// geometric series. The k-th term carries 3k roundings of EXT_EPSILON, which
// vary without a pattern and so grow as sqrt(3k); the sum adds two more.
#include "ascending_series.h"

#include <cmath>
#include <limits>

#include "angles.h"
#include "reduced_angles.h"
#include "bessel_complex.h"
#include "xmath/double_math.h"
#include "xmath/real_gamma.h"

namespace {

constexpr int MAX_TERMS = 3000;
constexpr ExtReal EULER_GAMMA = 0.57721566490153286061L;
constexpr ExtReal LN_PI = 1.14472988584940017414L;
constexpr ExtReal INV_PI = 0.31830988618379067154L;
// The largest magnitude of a logarithm whose exponential the extended range holds.
constexpr ExtReal EXTENDED_LOG_RANGE = 11300;

// The error of real_lngamma(x) relative to the gamma function.
ExtReal lngamma_error(ExtReal lg)
{
    return 4e-15L + 1e-16L * std::fabs(lg);
}

// sum_k c_k u_k with u_0 = 1, u_k = u_(k-1) q / (k (v + k)) and weights
// c_k = weight(k), and the magnitude sum of the weighted terms.
struct TermSum {
    ExtComplex sum;
    ExtReal magnitude;  // sum of |c_k u_k|
    ExtReal error;      // rounding and the terms left out
    bool converged;
};

template <class Weight>
TermSum ascending_terms(double v, ExtComplex q, Weight weight)
{
    const ExtReal qa = cx_modulus(q);
    ExtComplex u = {1, 0};
    ExtComplex s = cx_scale(u, weight(0));
    ExtReal m = std::fabs(weight(0));
    ExtReal rounding = m;  // sum of |c_k u_k| sqrt(3k + 1)
    for (int k = 1; k < MAX_TERMS; ++k) {
        u = cx_scale(cx_mul(u, q), 1 / (static_cast<ExtReal>(k) * (v + k)));
        const ExtReal c = weight(k);
        s = cx_add(s, cx_scale(u, c));
        const ExtReal term = cx_modulus(u) * std::fabs(c);
        m += term;
        rounding += term * std::sqrt(static_cast<ExtReal>(3 * k + 1));
        const ExtReal ratio = qa / std::fabs((k + 1) * (v + k + 1));
        if (v + k + 1 > 0 && ratio < 0.5L && term <= 1e-21L * m) {
            // The weights grow at most like ln k: a factor 2 covers them.
            const ExtReal tail = 2 * term * ratio / (1 - ratio);
            return {s, m, tail + EXT_EPSILON * (rounding + 2 * m), true};
        }
    }
    return {s, m, 0, false};
}

// The prefactor (w/2)^v / Gamma(v + 1) as e^(m + i phi) with a sign, and
// its relative error; false where its magnitude leaves the extended range.
struct Prefactor {
    ExtComplex value;
    ExtReal error;
};

bool prefactor(double v, ExtComplex w, Prefactor& p)
{
    const ExtReal log_half = ext_log(cx_modulus(w) * 0.5L);
    const double arg = cx_arg(w);
    ExtReal lg;  // ln |1 / Gamma(v + 1)|
    double sign = 1;
    ExtReal error;
    if (v + 1 > 0) {
        const ExtReal g = real_lngamma(v + 1);
        lg = -g;
        error = lngamma_error(g);
    } else {
        // 1 / Gamma(v + 1) = Gamma(-v) sin(pi (v + 1)) / pi.
        const double s = static_cast<double>(reduced_sin_pi(v + 1));
        const ExtReal g = real_lngamma(-v);
        lg = g + ext_log(std::fabs(s)) - LN_PI;
        sign = s > 0 ? 1 : -1;
        error = lngamma_error(g) + reduced_sin_pi_error(v + 1) / std::fabs(s);
    }
    const ExtReal m = v * log_half + lg;
    if (!(std::fabs(m) < EXTENDED_LOG_RANGE)) return false;
    const double phi = v * arg;
    p.value = cx_scale(cx_polar_exp(m, phi), sign);
    p.error = error + polar_exp_error(m, phi);
    return true;
}

GuardedComplex guarded(ExtComplex value, ExtReal error)
{
    return {value, {error, error}};
}

GuardedComplex negated_if(bool odd, GuardedComplex g)
{
    if (odd) g.value = cx_scale(g.value, -1);
    return g;
}

bool is_odd(double n)
{
    return dfloor(n * 0.5) * 2 != n;
}

// Yn(w) for an integer n >= 0 (DLMF 10.8.1):
//   -((w/2)^-n / pi) sum_(k<n) ((n-k-1)! / k!) (w^2/4)^k + (2/pi) ln(w/2) Jn(w)
//   - ((w/2)^n / (pi n!)) sum_k (psi(k+1) + psi(n+k+1)) (-w^2/4)^k / (k! (n+1)_k).
GuardedComplex integer_order_y(int n, ExtComplex w)
{
    const ExtComplex w2 = cx_scale(cx_mul(w, w), 0.25L);
    const ExtComplex q = cx_scale(w2, -1);
    const ExtReal log_half = ext_log(cx_modulus(w) * 0.5L);
    const double arg = cx_arg(w);
    ExtComplex value = {0, 0};
    ExtReal error = 0;
    if (n > 0) {
        // (n-1)! (w/2)^-n sum_k a_k, a_0 = 1, a_k = a_(k-1) (w^2/4) / (k (n - k)).
        const ExtReal g = real_lngamma(n);
        const ExtReal m = g - n * log_half;
        if (!(m < EXTENDED_LOG_RANGE)) return unbounded();
        const double phi = -n * arg;
        const ExtComplex pre = cx_polar_exp(m, phi);
        ExtComplex a = {1, 0}, s = {1, 0};
        ExtReal mag = 1;
        for (int k = 1; k < n; ++k) {
            a = cx_scale(cx_mul(a, w2), 1 / (static_cast<ExtReal>(k) * (n - k)));
            s = cx_add(s, a);
            mag += cx_modulus(a);
        }
        const ExtComplex first = cx_scale(cx_mul(pre, s), -INV_PI);
        value = first;
        error += cx_modulus(pre) * INV_PI * mag * (3 * n + 2) * EXT_EPSILON +
                 cx_modulus(first) * (lngamma_error(g) + polar_exp_error(m, phi));
    }
    const GuardedComplex j = series_bessel_j(n, w);
    const ExtComplex log_w = {log_half, arg};
    value = cx_add(value, cx_scale(cx_mul(log_w, j.value), 2 * INV_PI));
    error += 2 * INV_PI * (cx_modulus(log_w) * (j.error.re + 3 * EXT_EPSILON * cx_modulus(j.value)) +
                           2.3e-16L * (1 + std::fabs(arg)) * cx_modulus(j.value));
    Prefactor p;
    if (!prefactor(n, w, p)) return unbounded();
    ExtReal harmonic_k = 0, harmonic_nk = 0;
    for (int i = 1; i <= n; ++i) harmonic_nk += 1.0L / i;
    int last = 0;
    const TermSum third = ascending_terms(n, q, [&](int k) {
        for (; last < k; ++last) {
            harmonic_k += 1.0L / (last + 1);
            harmonic_nk += 1.0L / (n + last + 1);
        }
        return harmonic_k + harmonic_nk - 2 * EULER_GAMMA;
    });
    if (!third.converged) return unbounded();
    value = cx_sub(value, cx_scale(cx_mul(p.value, third.sum), INV_PI));
    error += cx_modulus(p.value) * INV_PI * (third.error + cx_modulus(third.sum) * p.error);
    return guarded(value, error + 4 * EXT_EPSILON * cx_modulus(value));
}

}  // namespace

GuardedComplex series_bessel_j(double v, ExtComplex w)
{
    if (v < 0 && dfloor(v) == v) return negated_if(is_odd(v), series_bessel_j(-v, w));
    Prefactor p;
    if (!prefactor(v, w, p)) return unbounded();
    const ExtComplex q = cx_scale(cx_mul(w, w), -0.25L);
    const TermSum s = ascending_terms(v, q, [](int) { return 1.0L; });
    if (!s.converged) return unbounded();
    const ExtComplex value = cx_mul(p.value, s.sum);
    const ExtReal pm = cx_modulus(p.value);
    return guarded(value, pm * s.error + cx_modulus(value) * p.error);
}

GuardedComplex series_bessel_y(double v, ExtComplex w)
{
    if (dfloor(v) == v) {
        const double n = std::fabs(v);
        return negated_if(v < 0 && is_odd(n), integer_order_y(static_cast<int>(n), w));
    }
    const GuardedComplex plus = series_bessel_j(v, w);
    const GuardedComplex minus = series_bessel_j(-v, w);
    const double c = static_cast<double>(reduced_cos_pi(v)), s = static_cast<double>(reduced_sin_pi(v));
    const ExtComplex value = cx_scale(cx_sub(cx_scale(plus.value, c), minus.value), 1 / static_cast<ExtReal>(s));
    const ExtReal error =
        (std::fabs(c) * plus.error.re + minus.error.re + reduced_pi_error(v) * cx_modulus(plus.value)) / std::fabs(s) +
        (reduced_sin_pi_error(v) / std::fabs(s) + 2 * EXT_EPSILON) * cx_modulus(value);
    return guarded(value, error);
}
