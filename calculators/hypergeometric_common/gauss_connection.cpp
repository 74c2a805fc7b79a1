// The linear transformations of the Gauss function (DLMF 15.8.1-15.8.5):
//   1 - z:     G(c,c-a-b; c-a,c-b) F(a,b;a+b-c+1;1-z)
//            + G(c,a+b-c; a,b) (1-z)^(c-a-b) F(c-a,c-b;c-a-b+1;1-z)
//   1 - 1/z:   G(c,c-a-b; c-a,c-b) z^(-a) F(a,a-c+1;a+b-c+1;1-1/z)
//            + G(c,a+b-c; a,b) (1-z)^(c-a-b) z^(a-c) F(c-a,1-a;c-a-b+1;1-1/z)
//   1/z:       G(c,b-a; b,c-a) (-z)^(-a) F(a,a-c+1;a-b+1;1/z)
//            + G(c,a-b; a,c-b) (-z)^(-b) F(b,b-c+1;b-a+1;1/z)
//   1/(1-z):   G(c,b-a; b,c-a) (1-z)^(-a) F(a,c-b;a-b+1;1/(1-z))
//            + G(c,a-b; a,c-b) (1-z)^(-b) F(b,c-a;b-a+1;1/(1-z))
// with G(p,q; r,s) = Gamma(p) Gamma(q) / (Gamma(r) Gamma(s)).
//
// Each term is e^L e^(i phi) S: L and phi gather the gamma functions'
// logarithms and the powers' logarithms and angles, S is the series with its
// error bound (see scaled_rotated).
//
// When c - a - b (or a - b) is an integer, both terms have poles that
// cancel. F is an entire function of b, so its value is the limit of the
// formula at b + d as d -> 0: the means M(h) = (F(b+h) + F(b-h))/2 are even
// in h, M(h) = F + m2 h^2 + m4 h^4 + ..., and Richardson's extrapolation
// of M(h), M(2h), M(4h) removes the h^2 and h^4 terms. Its error is taken
// as the change made by the last extrapolation step (a bound on m4 h^4
// terms several orders above the m6 h^6 left), plus the errors of the
// formula values times the weights (64, -20, 1)/45.
#include "gauss_connection.h"

#include <cmath>

#include "gauss_integer_difference.h"
#include "real_log_gamma.h"
#include "xmath/complex_ops.h"

namespace {

// A parameter this close to an integer counts as degenerate.
constexpr ExtReal DEGENERATE_WITHIN = 1e-3L;
// The smallest step of the extrapolation.
constexpr ExtReal SMALLEST_STEP = 1e-4L;

// The angle of w in (-pi, pi], with pi on the negative real axis.
ExtReal principal_angle(ExtComplex w)
{
    return precise_arg(w.im, w.re);
}

struct Power {
    ExtComplex base;
    ExtReal exponent;
};

// ln|Gamma(x)| and its sign, exactly 0 and 1 for x = 1 (the routes of one
// series pass 1 for the gamma functions they do not have).
SignedLog log_gamma_or_one(ExtReal x)
{
    return x == 1 ? SignedLog{0, 1, 0} : real_log_gamma(x);
}

// Adds G(p,q; r,s) * product of powers * F(A,B;C;w) to sum. A term whose
// denominator meets a pole of Gamma is zero.
bool add_term(ExtReal p, ExtReal q, ExtReal r, ExtReal s, const Power* powers, int power_count,
              ExtReal A, ExtReal B, ExtReal C, ExtComplex w, Estimate& sum)
{
    const SignedLog gr = log_gamma_or_one(r);
    const SignedLog gs = log_gamma_or_one(s);
    if (gr.sign == 0 || gs.sign == 0) return true;
    const SignedLog gp = log_gamma_or_one(p);
    const SignedLog gq = log_gamma_or_one(q);
    if (gp.sign == 0 || gq.sign == 0) return false;
    ExtReal L = gp.log + gq.log - gr.log - gs.log;
    ExtReal logs = gp.weight + gq.weight + gr.weight + gs.weight;
    ExtReal phi = 0;
    ExtReal angles = 0;
    for (int i = 0; i < power_count; ++i) {
        const Power& power = powers[i];
        const ExtComplex b = power.base;
        const ExtReal log_modulus = power.exponent * 0.5L * precise_log(b.re * b.re + b.im * b.im);
        const ExtReal angle = power.exponent * principal_angle(b);
        L += log_modulus;
        logs += std::fabs(log_modulus);
        phi += angle;
        angles += std::fabs(angle);
    }
    Estimate S;
    if (!gauss_series(A, B, C, w, S)) return false;
    const Estimate T = scaled_rotated(S, L, phi, logs, angles + std::fabs(phi));
    const ExtReal sign = gp.sign * gq.sign * gr.sign * gs.sign;
    sum.value.re += sign * T.value.re;
    sum.value.im += sign * T.value.im;
    sum.error.re += T.error.re;
    sum.error.im += T.error.im;
    return true;
}

// The parameter whose integer values make the route's two terms singular.
ExtReal degenerate_parameter(GaussRoute route, ExtReal a, ExtReal b, ExtReal c)
{
    if (route == GaussRoute::one_minus || route == GaussRoute::one_minus_inverse) return c - a - b;
    return a - b;
}

// The route at exactly these parameters.
bool route_formula(GaussRoute route, ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F)
{
    const ExtComplex w = gauss_route_argument(route, z);
    const ExtComplex one_minus_z = {1 - z.re, -z.im};
    const ExtComplex minus_z = {-z.re, -z.im};
    F = {{0, 0}, {0, 0}};
    switch (route) {
    case GaussRoute::direct:
        return add_term(1, 1, 1, 1, nullptr, 0, a, b, c, w, F);
    case GaussRoute::euler: {
        const Power p[] = {{one_minus_z, c - a - b}};
        return add_term(1, 1, 1, 1, p, 1, c - a, c - b, c, w, F);
    }
    case GaussRoute::pfaff_a: {
        const Power p[] = {{one_minus_z, -a}};
        return add_term(1, 1, 1, 1, p, 1, a, c - b, c, w, F);
    }
    case GaussRoute::pfaff_b: {
        const Power p[] = {{one_minus_z, -b}};
        return add_term(1, 1, 1, 1, p, 1, c - a, b, c, w, F);
    }
    case GaussRoute::one_minus: {
        const Power p[] = {{one_minus_z, c - a - b}};
        return add_term(c, c - a - b, c - a, c - b, nullptr, 0, a, b, a + b - c + 1, w, F) &&
               add_term(c, a + b - c, a, b, p, 1, c - a, c - b, c - a - b + 1, w, F);
    }
    case GaussRoute::one_minus_inverse: {
        const Power p1[] = {{z, -a}};
        const Power p2[] = {{one_minus_z, c - a - b}, {z, a - c}};
        return add_term(c, c - a - b, c - a, c - b, p1, 1, a, a - c + 1, a + b - c + 1, w, F) &&
               add_term(c, a + b - c, a, b, p2, 2, c - a, 1 - a, c - a - b + 1, w, F);
    }
    case GaussRoute::inverse: {
        const Power p1[] = {{minus_z, -a}};
        const Power p2[] = {{minus_z, -b}};
        return add_term(c, b - a, b, c - a, p1, 1, a, a - c + 1, a - b + 1, w, F) &&
               add_term(c, a - b, a, c - b, p2, 1, b, b - c + 1, b - a + 1, w, F);
    }
    case GaussRoute::inverse_one_minus: {
        const Power p1[] = {{one_minus_z, -a}};
        const Power p2[] = {{one_minus_z, -b}};
        return add_term(c, b - a, b, c - a, p1, 1, a, c - b, a - b + 1, w, F) &&
               add_term(c, a - b, a, c - b, p2, 1, b, c - a, b - a + 1, w, F);
    }
    }
    return false;
}

}  // namespace

ExtComplex gauss_route_argument(GaussRoute route, ExtComplex z)
{
    const ExtComplex one_minus_z = {1 - z.re, -z.im};
    switch (route) {
    case GaussRoute::direct:
    case GaussRoute::euler:
        return z;
    case GaussRoute::pfaff_a:
    case GaussRoute::pfaff_b:
        return cx_div(z, {z.re - 1, z.im});
    case GaussRoute::one_minus:
        return one_minus_z;
    case GaussRoute::one_minus_inverse:
        return cx_div({z.re - 1, z.im}, z);
    case GaussRoute::inverse:
        return cx_recip(z);
    case GaussRoute::inverse_one_minus:
        return cx_recip(one_minus_z);
    }
    return z;
}

bool gauss_route_is_single(GaussRoute route)
{
    return route == GaussRoute::direct || route == GaussRoute::euler ||
           route == GaussRoute::pfaff_a || route == GaussRoute::pfaff_b;
}

bool gauss_route_terminates(GaussRoute route, ExtReal a, ExtReal b, ExtReal c)
{
    switch (route) {
    case GaussRoute::direct:
        return gauss_series_terminates(a, b);
    case GaussRoute::euler:
        return gauss_series_terminates(c - a, c - b);
    case GaussRoute::pfaff_a:
        return gauss_series_terminates(a, c - b);
    case GaussRoute::pfaff_b:
        return gauss_series_terminates(c - a, b);
    default:
        return false;
    }
}

bool gauss_by_route(GaussRoute route, ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F)
{
    if (gauss_route_is_single(route)) return route_formula(route, a, b, c, z, F);
    const ExtReal d = degenerate_parameter(route, a, b, c);
    const ExtReal distance = std::fabs(d - std::floor(d + 0.5L));
    if (distance >= DEGENERATE_WITHIN) return route_formula(route, a, b, c, z, F);
    // At an integer a - b the series at 1/z has a limit form of its own.
    if (route == GaussRoute::inverse && distance == 0 && gauss_integer_difference(a, b, c, z, F)) return true;

    // Steps h, 2h, 4h keep b -+ k h at least the smaller of h/2 and
    // distance/2 away from the pole.
    const ExtReal h = distance <= SMALLEST_STEP / 2 ? SMALLEST_STEP : distance / 8;
    ExtComplex M[3];
    ExtComplex E[3];
    for (int k = 0; k < 3; ++k) {
        const ExtReal step = h * (1 << k);
        Estimate up;
        Estimate down;
        if (!route_formula(route, a, b + step, c, z, up) ||
            !route_formula(route, a, b - step, c, z, down)) {
            return false;
        }
        M[k] = {(up.value.re + down.value.re) / 2, (up.value.im + down.value.im) / 2};
        E[k] = {(up.error.re + down.error.re) / 2, (up.error.im + down.error.im) / 2};
    }
    const ExtComplex R1 = {(4 * M[0].re - M[1].re) / 3, (4 * M[0].im - M[1].im) / 3};
    const ExtComplex R1_wide = {(4 * M[1].re - M[2].re) / 3, (4 * M[1].im - M[2].im) / 3};
    const ExtComplex R2 = {(16 * R1.re - R1_wide.re) / 15, (16 * R1.im - R1_wide.im) / 15};
    F.value = R2;
    F.error = {(64 * E[0].re + 20 * E[1].re + E[2].re) / 45 + std::fabs(R2.re - R1.re),
               (64 * E[0].im + 20 * E[1].im + E[2].im) / 45 + std::fabs(R2.im - R1.im)};
    return true;
}
