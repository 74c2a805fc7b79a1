// Where the methods apply:
//   ascending series of Jv and Yv (ascending_series.h): |w| <= 25, where
//     their terms cancel by at most e^|w| against 19 digits;
//   Temme's series of Y at the order's distance nu from the nearest integer
//     (temme_series.h), carried up by the recurrence: |w| <= 10, where the
//     series of Y from J(v) and J(-v) loses the digits that sin(v pi) has
//     not;
//   Hankel's expansions (hankel_expansion.h) at the order itself when they
//     reach full precision, else at the fractional orders nu0 and nu0 + 1
//     carried up by the recurrence: |w| >= 10;
//   J from the ratio J(v+1)/J(v) and the Wronskian J(v+1) Y(v) - J(v) Y(v+1)
//     = 2 / (pi w), where J is far below Y (order above |w|);
//   the K integral (cosh_tail.h) for the Hankel kind that decays like
//     e^-|Im w|, where the series cancel and |w| is too small for the
//     expansions.
// Connection formulas (DLMF 10.4, 10.27): H(1,2) = J +- iY; for negative
// orders H(1)-mu = e^(i mu pi) H(1)mu, H(2)-mu = e^(-i mu pi) H(2)mu; for
// Im z >= 0, Iv(z) = e^(iv pi/2) Jv(-iz), Kv(z) = -(pi i / 2) e^(-iv pi/2)
// H(2)v(-iz), H(1)v(w) = (2 / (pi i)) e^(-iv pi/2) Kv(-iw),
// H(2)v(w) = -(2 / (pi i)) e^(iv pi/2) Kv(iw); and the conjugates for
// Im z < 0.
#include "bessel_fallback.h"

#include <cmath>

#include "angles.h"
#include "reduced_angles.h"
#include "ascending_series.h"
#include "bessel_complex.h"
#include "result_texts.h"
#include "cosh_tail.h"
#include "hankel_expansion.h"
#include "near_axis_taylor.h"
#include "temme_series.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/real_gamma.h"

namespace {

constexpr ExtReal SERIES_RADIUS = 25;
constexpr ExtReal EXPANSION_RADIUS = 10;
constexpr ExtReal TEMME_RADIUS = 20;
constexpr ExtReal EXT_PI = 3.14159265358979323846L;
// The relative error from which a route is taken without trying the others.
constexpr ExtReal GOOD_ENOUGH = 1e-13L;
// The scale of the series' leading term below which values are carried on
// the logarithmic scale: e^-10000 leaves room for the factors that follow.
constexpr ExtReal LOGARITHMIC_SCALE_LIMIT = 10000;

ExtReal relative_error(const GuardedComplex& g)
{
    const ExtReal m = cx_modulus(g.value);
    const ExtReal e = g.error.re + g.error.im;
    if (!(e < 1e4000L)) return 1e4000L;
    return m > 0 ? e / m : (e == 0 ? 0 : 1e4000L);
}

GuardedComplex better(const GuardedComplex& a, const GuardedComplex& b)
{
    return relative_error(b) < relative_error(a) ? b : a;
}

GuardedComplex guarded(ExtComplex value, ExtReal error)
{
    return {value, {error, error}};
}

// a + c b for a complex coefficient c known to within c_error (absolute).
GuardedComplex combine(const GuardedComplex& a, ExtComplex c, ExtReal c_error, const GuardedComplex& b)
{
    const ExtComplex value = cx_add(a.value, cx_mul(c, b.value));
    const ExtReal error = a.error.re + cx_modulus(c) * b.error.re + c_error * cx_modulus(b.value) +
                          2 * EXT_EPSILON * (cx_modulus(a.value) + cx_modulus(value));
    return guarded(value, error);
}

GuardedComplex times(ExtComplex c, ExtReal c_error, const GuardedComplex& b)
{
    return combine({{0, 0}, {0, 0}}, c, c_error, b);
}

// e^(i m pi); its error is reduced_pi_error(m).
ExtComplex pi_turn(double m)
{
    return {reduced_cos_pi(m), reduced_sin_pi(m)};
}

constexpr ExtComplex I_UNIT = {0, 1};

// The four functions of one order at w, Re w >= 0, each with its error.
struct BesselSet {
    GuardedComplex j, y, h1, h2;
};

// J(mu) = c / (w (r C(mu) - C(mu + 1))) for the ratio r = J(mu+1) / J(mu)
// and a solution C with the Wronskian J(mu+1) C(mu) - J(mu) C(mu+1) = c / w
// (c = 2/pi for Y, 2i/pi for H(1), -2i/pi for H(2)).
GuardedComplex j_from_wronskian(const GuardedComplex& ratio, const GuardedComplex& c0, const GuardedComplex& c1,
                                ExtComplex c, ExtComplex w)
{
    const ExtComplex rc = cx_mul(ratio.value, c0.value);
    const ExtComplex d = cx_sub(rc, c1.value);
    const ExtReal d_error = cx_modulus(ratio.value) * c0.error.re + ratio.error.re * cx_modulus(c0.value) +
                            c1.error.re + 4 * EXT_EPSILON * (cx_modulus(rc) + cx_modulus(c1.value));
    const ExtReal dm = cx_modulus(d);
    if (!(dm > 2 * d_error)) return unbounded();
    const ExtComplex j = cx_div(c, cx_mul(w, d));
    return guarded(j, cx_modulus(j) * (2 * d_error / dm + 8 * EXT_EPSILON));
}

// The set of the order mu >= 0 at w from Hankel's expansions, directly or
// through the recurrence from the fractional order. Each function has its
// candidates, the best taken: J as (H(1) + H(2)) / 2 or from the ratio and
// a Wronskian (where J is the minimal solution and the growing Hankel kind
// inherits the recurrence's error), Y and the Hankel functions from the
// decaying kind and J.
BesselSet expansion_set(double mu, ExtComplex w)
{
    const HankelPair direct = hankel_expansion(mu, w);
    const double n = dfloor(mu);
    const double nu0 = mu - n;
    const bool direct_good = relative_error(direct.first) < GOOD_ENOUGH && relative_error(direct.second) < GOOD_ENOUGH;
    HankelPair next;
    const HankelPair carried =
        hankel_recurrence(nu0, w, hankel_expansion(nu0, w), hankel_expansion(nu0 + 1, w), static_cast<int>(n), &next);
    const HankelPair at = direct_good ? direct : carried;
    if (direct_good) next = hankel_expansion(mu + 1, w);
    const GuardedComplex h1 = at.first, h2 = at.second;
    GuardedComplex j = combine(times({0.5L, 0}, 0, h1), {0.5L, 0}, 0, h2);
    GuardedComplex y = combine(times({0, -0.5L}, 0, h1), {0, 0.5L}, 0, h2);
    const GuardedComplex ratio = bessel_j_ratio(mu, w);
    j = better(j, j_from_wronskian(ratio, h1, next.first, {0, 2 / EXT_PI}, w));
    j = better(j, j_from_wronskian(ratio, h2, next.second, {0, -2 / EXT_PI}, w));
    // Y = -i (H(1) - J) = i (H(2) - J); H(1) = 2J - H(2), H(2) = 2J - H(1).
    y = better(y, times({0, -1}, 0, combine(h1, {-1, 0}, 0, j)));
    y = better(y, times({0, 1}, 0, combine(h2, {-1, 0}, 0, j)));
    const GuardedComplex other1 = combine(times({2, 0}, 0, j), {-1, 0}, 0, h2);
    const GuardedComplex other2 = combine(times({2, 0}, 0, j), {-1, 0}, 0, h1);
    return {j, y, better(h1, other1), better(h2, other2)};
}

// The set of the order -mu from that of mu (DLMF 10.4.6, 10.4.7):
// J(-mu) = cos(mu pi) J - sin(mu pi) Y, Y(-mu) = sin(mu pi) J + cos(mu pi) Y,
// H(1)(-mu) = e^(i mu pi) H(1), H(2)(-mu) = e^(-i mu pi) H(2).
BesselSet negative_order(double mu, const BesselSet& s)
{
    const ExtReal c = reduced_cos_pi(mu), si = reduced_sin_pi(mu);
    const ExtReal e = reduced_pi_error(mu);
    return {combine(times({c, 0}, e, s.j), {-si, 0}, e, s.y), combine(times({si, 0}, e, s.j), {c, 0}, e, s.y),
            times(pi_turn(mu), e, s.h1), times(pi_turn(-mu), e, s.h2)};
}

BesselSet bessel_set(double v, ExtComplex w)
{
    const ExtReal r = cx_modulus(w);
    BesselSet best = {unbounded(), unbounded(), unbounded(), unbounded()};
    if (r <= SERIES_RADIUS) {
        const GuardedComplex j = series_bessel_j(v, w);
        const GuardedComplex y = series_bessel_y(v, w);
        best = {j, y, combine(j, I_UNIT, 0, y), combine(j, {0, -1}, 0, y)};
    }
    if (r <= TEMME_RADIUS) {
        const double mu = std::fabs(v);
        const double n = dfloor(mu + 0.5);
        GuardedComplex y0, y1;
        temme_series(mu - n, w, y0, y1);
        GuardedComplex y = hankel_recurrence(mu - n, w, {y0, y0}, {y1, y1}, static_cast<int>(n), nullptr).first;
        const GuardedComplex j = best.j;
        if (v < 0) {
            // Y(-mu) = sin(mu pi) J(mu) + cos(mu pi) Y(mu).
            const ExtReal e = reduced_pi_error(mu);
            y = combine(times({reduced_sin_pi(mu), 0}, e, series_bessel_j(mu, w)), {reduced_cos_pi(mu), 0}, e, y);
        }
        best = {j, better(best.y, y), better(best.h1, combine(j, I_UNIT, 0, y)),
                better(best.h2, combine(j, {0, -1}, 0, y))};
    }
    if (r >= EXPANSION_RADIUS) {
        const double mu = std::fabs(v);
        const BesselSet e = v < 0 ? negative_order(mu, expansion_set(mu, w)) : expansion_set(mu, w);
        best = {better(best.j, e.j), better(best.y, e.y), better(best.h1, e.h1), better(best.h2, e.h2)};
    }
    return best;
}

// H(1) (second false) or H(2) of the order v at w through the K integral
// of the argument -iw or iw, whose real part is |Im w| > 0.
GuardedComplex hankel_from_k(double v, ExtComplex w, bool second)
{
    const double mu = std::fabs(v);
    const GuardedComplex k = second ? even_bessel_k(mu, static_cast<double>(-w.im), static_cast<double>(w.re))
                                    : even_bessel_k(mu, static_cast<double>(w.im), static_cast<double>(-w.re));
    // 2 / (pi i) = -2i / pi; H(1) = -(2i/pi) e^(-iv pi/2) K, H(2) = (2i/pi) e^(iv pi/2) K.
    const ExtComplex turn = pi_turn(second ? v / 2 : -v / 2);
    const ExtComplex c = cx_mul({0, second ? 2 / EXT_PI : -2 / EXT_PI}, turn);
    const GuardedComplex modulus_error = {k.value, {k.error.re + k.error.im, k.error.re + k.error.im}};
    return times(c, 2 / EXT_PI * (reduced_pi_error(v / 2)), modulus_error);
}

GuardedComplex conjugate(GuardedComplex g)
{
    g.value.im = -g.value.im;
    return g;
}

// The Hankel function of the kind at w, with the K integral, the costliest
// route, tried only where the kind decays like e^-|Im w| and the others
// leave it uncertified.
GuardedComplex hankel(double v, ExtComplex w, bool second)
{
    const BesselSet s = bessel_set(v, w);
    GuardedComplex h = second ? s.h2 : s.h1;
    const bool decaying = second ? w.im < 0 : w.im > 0;
    if (decaying && !is_certified(h)) h = better(h, hankel_from_k(v, w, second));
    return h;
}

GuardedComplex evaluate(BesselKind kind, double v, double x, double y)
{
    const ExtComplex z = {x, y};
    switch (kind) {
    case BesselKind::J: return bessel_set(v, z).j;
    case BesselKind::N: return bessel_set(v, z).y;
    case BesselKind::H1: return hankel(v, z, false);
    case BesselKind::H2: return hankel(v, z, true);
    case BesselKind::I:
    case BesselKind::K: break;
    }
    if (y < 0) return conjugate(evaluate(kind, v, x, -y));
    const ExtComplex w = {y, -x};  // -iz
    if (kind == BesselKind::I) {
        // Iv(z) = e^(iv pi/2) Jv(-iz).
        return times(pi_turn(v / 2), reduced_pi_error(v / 2), bessel_set(v, w).j);
    }
    // Kv(z) = -(pi i / 2) e^(-iv pi/2) H(2)v(-iz).
    const ExtComplex c = cx_mul({0, -EXT_PI / 2}, pi_turn(-v / 2));
    return times(c, EXT_PI / 2 * (reduced_pi_error(v / 2)), hankel(v, w, true));
}

bool is_hankel(BesselKind kind)
{
    return kind == BesselKind::H1 || kind == BesselKind::H2;
}

// Real order, positive real argument: a real value.
void real_value(GuardedComplex& g)
{
    g.value.im = 0;
    g.error.im = 0;
}

// The kind from the ascending series on the logarithmic scale, for small
// |z|, where the series converge in a few terms and J, Y, and so H(1,2) =
// J +- iY, I and K by the connection formulas, leave the extended range.
ScaledComplex scaled_series_value(BesselKind kind, double v, double x, double y)
{
    const ExtComplex z = {x, y};
    switch (kind) {
    case BesselKind::J: return scaled_series_bessel_j(v, z);
    case BesselKind::N: return scaled_series_bessel_y(v, z);
    case BesselKind::H1: return scaled_combine(scaled_series_bessel_j(v, z), I_UNIT, 0, scaled_series_bessel_y(v, z));
    case BesselKind::H2: return scaled_combine(scaled_series_bessel_j(v, z), {0, -1}, 0, scaled_series_bessel_y(v, z));
    case BesselKind::I:
    case BesselKind::K: break;
    }
    if (y < 0) {
        ScaledComplex s = scaled_series_value(kind, v, x, -y);
        s.factor = conjugate(s.factor);
        return s;
    }
    const ExtComplex w = {y, -x};  // -iz
    const ScaledComplex j = scaled_series_bessel_j(v, w);
    if (kind == BesselKind::I) return scaled_times(pi_turn(v / 2), reduced_pi_error(v / 2), j);
    const ScaledComplex h2 = scaled_combine(j, {0, -1}, 0, scaled_series_bessel_y(v, w));
    const ExtComplex c = cx_mul({0, -EXT_PI / 2}, pi_turn(-v / 2));
    return scaled_times(c, EXT_PI / 2 * (reduced_pi_error(v / 2)), h2);
}

}  // namespace

GuardedComplex bessel_fallback(BesselKind kind, double v, double x, double y)
{
    GuardedComplex g = evaluate(kind, v, x, y);
    if (y == 0 && !is_hankel(kind)) real_value(g);
    // Next to the real or the imaginary axis a part far below the other may
    // need its own error bound, which the Taylor series about the axis gives.
    const bool near_axis = std::fabs(y) <= 0.25 * x || x <= 0.25 * std::fabs(y);
    if (x > 0 && y != 0 && near_axis && !is_certified(g)) {
        const GuardedComplex t = near_axis_taylor(kind, v, x, y);
        if (is_certified(t)) return t;
    }
    return g;
}

bool needs_logarithmic_scale(double v, double x, double y)
{
    const double mu = std::fabs(v);
    const ExtReal r = std::hypot(static_cast<ExtReal>(x), static_cast<ExtReal>(y));
    if (mu == 0 || !(r < 1)) return false;
    return mu * ext_log(r * 0.5L) - real_lngamma(mu + 1) < -LOGARITHMIC_SCALE_LIMIT;
}

ScaledComplex scaled_bessel_fallback(BesselKind kind, double v, double x, double y)
{
    if (!needs_logarithmic_scale(v, x, y)) return {bessel_fallback(kind, v, x, y), 0};
    ScaledComplex s = scaled_series_value(kind, v, x, y);
    if (y == 0 && !is_hankel(kind)) real_value(s.factor);
    return s;
}
