// The ascending series of Jv and Yv. Each sum runs until its terms, which
// fall off once k exceeds -v and |w|^2 / 4 < k (v + k), are below 1e-21 of
// the sum of their magnitudes; the terms left out are then bounded by a
// geometric series. The k-th term carries 3k roundings of EXT_EPSILON, which
// vary without a pattern and so grow as sqrt(3k); the sum adds two more.
#include "ascending_series.h"

#include <cmath>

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

// The prefactor (w/2)^v / Gamma(v + 1) as e^scale times the unit factor
// +-e^(i v arg w), and the relative error of the factor; the rounding of the
// scale is counted where the value is formed or shown (scaled_value.h).
struct Prefactor {
    ExtComplex unit;
    ExtReal scale;
    ExtReal error;
};

Prefactor prefactor(double v, ExtComplex w)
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
    const double phi = v * arg;
    return {cx_scale(cx_polar_exp(0, phi), sign), v * log_half + lg, error + polar_exp_error(0, phi)};
}

ScaledComplex scaled(ExtComplex value, ExtReal error, ExtReal scale)
{
    return {{value, {error, error}}, scale};
}

ScaledComplex negated_if(bool odd, ScaledComplex s)
{
    if (odd) s.factor.value = cx_scale(s.factor.value, -1);
    return s;
}

bool is_odd(double n)
{
    return dfloor(n * 0.5) * 2 != n;
}

// Yn(w) for an integer n >= 0 (DLMF 10.8.1):
//   -((w/2)^-n / pi) sum_(k<n) ((n-k-1)! / k!) (w^2/4)^k + (2/pi) ln(w/2) Jn(w)
//   - ((w/2)^n / (pi n!)) sum_k (psi(k+1) + psi(n+k+1)) (-w^2/4)^k / (k! (n+1)_k),
// each of the three terms on its own scale.
ScaledComplex integer_order_y(int n, ExtComplex w)
{
    const ExtComplex w2 = cx_scale(cx_mul(w, w), 0.25L);
    const ExtComplex q = cx_scale(w2, -1);
    const ExtReal log_half = ext_log(cx_modulus(w) * 0.5L);
    const double arg = cx_arg(w);
    ScaledComplex value = scaled({0, 0}, 0, 0);
    if (n > 0) {
        // (n-1)! (w/2)^-n sum_k a_k, a_0 = 1, a_k = a_(k-1) (w^2/4) / (k (n - k)).
        const ExtReal g = real_lngamma(n);
        const double phi = -n * arg;
        const ExtComplex unit = cx_polar_exp(0, phi);
        ExtComplex a = {1, 0}, s = {1, 0};
        ExtReal mag = 1;
        for (int k = 1; k < n; ++k) {
            a = cx_scale(cx_mul(a, w2), 1 / (static_cast<ExtReal>(k) * (n - k)));
            s = cx_add(s, a);
            mag += cx_modulus(a);
        }
        const ExtComplex first = cx_scale(cx_mul(unit, s), -INV_PI);
        value = scaled(first, INV_PI * mag * (3 * n + 2) * EXT_EPSILON +
                                  cx_modulus(first) * (lngamma_error(g) + polar_exp_error(0, phi)),
                       g - n * log_half);
    }
    const ScaledComplex j = scaled_series_bessel_j(n, w);
    const ExtComplex log_w = {log_half, arg};
    const ExtReal log_w_error = 3 * EXT_EPSILON * cx_modulus(log_w) + 2.3e-16L * (1 + std::fabs(arg));
    value = scaled_combine(value, cx_scale(log_w, 2 * INV_PI), 2 * INV_PI * log_w_error, j);
    const Prefactor p = prefactor(n, w);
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
    if (!third.converged) return {unbounded(), 0};
    const ExtComplex t = cx_mul(p.unit, third.sum);
    value = scaled_combine(value, {-INV_PI, 0}, 0,
                           scaled(t, third.error + cx_modulus(t) * p.error, p.scale));
    const ExtReal rounding = 4 * EXT_EPSILON * cx_modulus(value.factor.value);
    value.factor.error = {value.factor.error.re + rounding, value.factor.error.im + rounding};
    return value;
}

}  // namespace

ScaledComplex scaled_series_bessel_j(double v, ExtComplex w)
{
    if (v < 0 && dfloor(v) == v) return negated_if(is_odd(v), scaled_series_bessel_j(-v, w));
    const Prefactor p = prefactor(v, w);
    const ExtComplex q = cx_scale(cx_mul(w, w), -0.25L);
    const TermSum s = ascending_terms(v, q, [](int) { return 1.0L; });
    if (!s.converged) return {unbounded(), 0};
    const ExtComplex value = cx_mul(p.unit, s.sum);
    return scaled(value, s.error + cx_modulus(value) * p.error, p.scale);
}

ScaledComplex scaled_series_bessel_y(double v, ExtComplex w)
{
    if (dfloor(v) == v) {
        const double n = std::fabs(v);
        return negated_if(v < 0 && is_odd(n), integer_order_y(static_cast<int>(n), w));
    }
    // (Jv cos v pi - J-v) / sin v pi.
    const double c = static_cast<double>(reduced_cos_pi(v)), s = static_cast<double>(reduced_sin_pi(v));
    const ScaledComplex difference = scaled_combine(scaled_times({c, 0}, reduced_pi_error(v), scaled_series_bessel_j(v, w)),
                                                    {-1, 0}, 0, scaled_series_bessel_j(-v, w));
    const ExtReal inverse = 1 / static_cast<ExtReal>(s);
    return scaled_times({inverse, 0}, reduced_sin_pi_error(v) * inverse * inverse, difference);
}

GuardedComplex series_bessel_j(double v, ExtComplex w)
{
    return unscaled(scaled_series_bessel_j(v, w));
}

GuardedComplex series_bessel_y(double v, ExtComplex w)
{
    return unscaled(scaled_series_bessel_y(v, w));
}
