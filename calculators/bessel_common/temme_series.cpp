// The start values (DLMF 10.8 and Temme's paper):
//   f_0 = (2/pi) (nu pi / sin nu pi) (cosh s G1 + (sinh s / s) ln(2/w) G2),
//   s = nu ln(2/w), G1 = (1/Gamma(1-nu) - 1/Gamma(1+nu)) / (2 nu),
//   G2 = (1/Gamma(1-nu) + 1/Gamma(1+nu)) / 2,
//   p_0 = (w/2)^-nu Gamma(1+nu) / pi, q_0 = (w/2)^nu Gamma(1-nu) / pi,
// then f_k = (k f_(k-1) + p_(k-1) + q_(k-1)) / (k^2 - nu^2),
// p_k = p_(k-1) / (k - nu), q_k = q_(k-1) / (k + nu),
//   Y(nu) = -sum c_k (f_k + (2/nu) sin^2(nu pi/2) q_k),
//   Y(nu+1) = -(2/w) sum c_k (p_k - k (f_k + (2/nu) sin^2(nu pi/2) q_k)).
// 1/Gamma(1+x) comes from its Taylor series (coefficients to 21 digits from
// mpmath), so G1 and G2 keep full precision as nu tends to 0.
#include "temme_series.h"

#include <cmath>

#include "bessel_complex.h"

namespace {

// The Taylor coefficients a_k of 1/Gamma(1+x) = sum a_k x^k.
constexpr ExtReal RECIPROCAL_GAMMA[] = {
    1.0L,
    5.77215664901532860607e-1L,
    -6.55878071520253881077e-1L,
    -4.2002635034095235529e-2L,
    1.66538611382291489502e-1L,
    -4.21977345555443367482e-2L,
    -9.62197152787697356211e-3L,
    7.2189432466630995424e-3L,
    -1.16516759185906511211e-3L,
    -2.15241674114950972816e-4L,
    1.28050282388116186153e-4L,
    -2.01348547807882386557e-5L,
    -1.25049348214267065735e-6L,
    1.13302723198169588237e-6L,
    -2.05633841697760710345e-7L,
    6.11609510448141581786e-9L,
    5.00200764446922293006e-9L,
    -1.18127457048702014459e-9L,
    1.04342671169110051049e-10L,
    7.78226343990507125405e-12L,
    -3.69680561864220570819e-12L,
    5.10037028745447597902e-13L,
    -2.05832605356650678322e-14L,
    -5.34812253942301798237e-15L,
    1.22677862823826079016e-15L,
};

constexpr ExtReal EXT_PI = 3.14159265358979323846L;
constexpr int MAX_TERMS = 400;

// sum a_k x^k over the even (odd false) or odd k.
ExtReal reciprocal_gamma_part(ExtReal x, bool odd)
{
    ExtReal s = 0;
    for (int k = 24; k >= 0; --k) {
        if ((k % 2 == 1) == odd) s = s * x * x + RECIPROCAL_GAMMA[k];
    }
    return s;
}

// sinh(s) / s and cosh(s) for complex s.
void hyperbolic(ExtComplex s, ExtComplex& sinh_over_s, ExtComplex& cosh_s)
{
    const ExtReal ep = ext_exp(s.re), em = ext_exp(-s.re);
    const double c = dcos(static_cast<double>(s.im)), si = dsin(static_cast<double>(s.im));
    cosh_s = {(ep + em) * 0.5L * c, (ep - em) * 0.5L * si};
    if (cx_modulus(s) < 0.01L) {
        const ExtComplex s2 = cx_mul(s, s);
        // 1 + s^2/6 + s^4/120 + s^6/5040.
        ExtComplex t = cx_add({1.0L / 120, 0}, cx_scale(s2, 1.0L / 5040));
        t = cx_add({1.0L / 6, 0}, cx_mul(s2, t));
        sinh_over_s = cx_add({1, 0}, cx_mul(s2, t));
        return;
    }
    sinh_over_s = cx_div({(ep - em) * 0.5L * c, (ep + em) * 0.5L * si}, s);
}

// sin(t) / t.
ExtReal sinc(ExtReal t)
{
    if (std::fabs(t) < 1e-3L) return 1 - t * t / 6 + t * t * t * t / 120;
    return dsin(static_cast<double>(t)) / t;
}

struct TemmeSums {
    ExtComplex y0, y1;
    ExtReal magnitude;  // sum of |c_k| (|g_k| + |h_k|), sqrt(3k+1)-weighted
    bool converged;
};

TemmeSums temme_sums(double nu, ExtComplex w, ExtComplex f, ExtComplex p, ExtComplex q, ExtReal sin2)
{
    const ExtComplex m = cx_scale(cx_mul(w, w), -0.25L);
    ExtComplex c = {1, 0};
    ExtComplex g = cx_add(f, cx_scale(q, sin2));
    ExtComplex s0 = g, s1 = p;
    ExtReal magnitude = cx_modulus(g) + cx_modulus(p);
    for (int k = 1; k < MAX_TERMS; ++k) {
        const ExtReal kr = k;
        f = cx_scale(cx_add(cx_scale(f, kr), cx_add(p, q)), 1 / (kr * kr - static_cast<ExtReal>(nu) * nu));
        p = cx_scale(p, 1 / (kr - nu));
        q = cx_scale(q, 1 / (kr + nu));
        c = cx_scale(cx_mul(c, m), 1 / kr);
        g = cx_add(f, cx_scale(q, sin2));
        const ExtComplex h = cx_sub(p, cx_scale(g, kr));
        const ExtComplex t0 = cx_mul(c, g), t1 = cx_mul(c, h);
        s0 = cx_add(s0, t0);
        s1 = cx_add(s1, t1);
        const ExtReal term = cx_modulus(t0) + cx_modulus(t1);
        magnitude += term * std::sqrt(3 * kr + 1);
        if (kr * kr > cx_modulus(m) && term <= 1e-22L * (cx_modulus(s0) + cx_modulus(s1))) {
            return {cx_scale(s0, -1), cx_scale(cx_mul(s1, cx_recip(w)), -2), magnitude, true};
        }
    }
    return {{0, 0}, {0, 0}, 0, false};
}

GuardedComplex guarded(ExtComplex value, ExtReal error)
{
    return {value, {error, error}};
}

}  // namespace

void temme_series(double nu, ExtComplex w, GuardedComplex& y0, GuardedComplex& y1)
{
    const ExtReal even = reciprocal_gamma_part(nu, false), odd = reciprocal_gamma_part(nu, true);
    const ExtReal g1 = -odd;          // (1/Gamma(1-nu) - 1/Gamma(1+nu)) / (2 nu)
    const ExtReal g2 = even;          // (1/Gamma(1-nu) + 1/Gamma(1+nu)) / 2
    const ExtReal gamma_plus = 1 / (even + nu * odd), gamma_minus = 1 / (even - nu * odd);
    const ExtComplex log_half = {ext_log(cx_modulus(w) * 0.5L), cx_arg(w)};  // ln(w/2)
    const ExtComplex s = cx_scale(log_half, -static_cast<ExtReal>(nu));     // nu ln(2/w)
    ExtComplex sinh_over_s, cosh_s;
    hyperbolic(s, sinh_over_s, cosh_s);
    const ExtComplex bracket =
        cx_add(cx_scale(cosh_s, g1), cx_scale(cx_mul(sinh_over_s, cx_scale(log_half, -1)), g2));
    const ExtComplex f0 = cx_scale(bracket, 2 / EXT_PI / sinc(nu * EXT_PI));
    // (w/2)^-nu = e^s, (w/2)^nu = e^-s.
    const ExtComplex ps = cx_polar_exp(s.re, static_cast<double>(s.im));
    const ExtComplex qs = cx_polar_exp(-s.re, static_cast<double>(-s.im));
    const ExtComplex p0 = cx_scale(ps, gamma_plus / EXT_PI), q0 = cx_scale(qs, gamma_minus / EXT_PI);
    // (2/nu) sin^2(nu pi/2) = nu (pi^2/2) sinc^2(nu pi/2).
    const ExtReal half = nu * EXT_PI / 2;
    const ExtReal sin2 = nu * EXT_PI * EXT_PI / 2 * sinc(half) * sinc(half);
    const TemmeSums t = temme_sums(nu, w, f0, p0, q0, sin2);
    if (!t.converged) {
        y0 = y1 = unbounded();
        return;
    }
    // Each start value is known to about 3e-16 (the exponentials and the
    // double sine); its effect is the change of the sums under a relative
    // perturbation of it.
    constexpr ExtReal STEP = 1e-6L;
    const ExtReal start_error = 3e-16L + polar_exp_error(s.re, static_cast<double>(s.im));
    ExtReal e0 = EXT_EPSILON * t.magnitude, e1 = e0 * 2 / cx_modulus(w);
    for (int which = 0; which < 3; ++which) {
        const ExtReal bump = 1 + STEP;
        const TemmeSums b = temme_sums(nu, w, which == 0 ? cx_scale(f0, bump) : f0,
                                       which == 1 ? cx_scale(p0, bump) : p0, which == 2 ? cx_scale(q0, bump) : q0, sin2);
        e0 += cx_modulus(cx_sub(b.y0, t.y0)) / STEP * start_error;
        e1 += cx_modulus(cx_sub(b.y1, t.y1)) / STEP * start_error;
    }
    y0 = guarded(t.y0, e0);
    y1 = guarded(t.y1, e1);
}
