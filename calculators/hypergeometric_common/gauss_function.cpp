// The routes are tried in the order of the modulus of their argument,
// smallest first, each where that modulus is at most 0.96 (a polynomial at
// any argument), until one reaches a relative error of 1e-11, then those up
// to 0.995 (slower, but free of the cancellations a route may have). Near
// exp(+-i pi/3) every argument has a modulus near 1; there, and wherever
// the routes leave a larger error close to those points, the Taylor series
// of the differential equation continues F from z0 = 1/2 +- 0.7i, where the
// routes give F and F' = (ab/c) F(a+1,b+1;c+1;z0) quickly.
#include "gauss_function.h"

#include <cmath>

#include "gauss_connection.h"
#include "gauss_continuation.h"
#include "real_log_gamma.h"

namespace {

constexpr ExtReal LARGEST_ARGUMENT = 0.96L;
// Where those routes leave a larger error, the routes up to this modulus.
constexpr ExtReal LAST_RESORT_ARGUMENT = 0.995L;
constexpr ExtReal CERTIFIED = 1e-11L;
// The continuation serves points this close to its starting point.
constexpr ExtReal CONTINUATION_REACH = 0.6L;
constexpr int ROUTE_COUNT = sizeof(GAUSS_ROUTES) / sizeof(GAUSS_ROUTES[0]);

bool better(const Estimate& candidate, bool have_best, const Estimate& best)
{
    return !have_best || relative_error(candidate) < relative_error(best);
}

// The best estimate of the routes whose argument's modulus lies in
// (smallest, largest], and of the polynomials among the single series when
// smallest is 0; false when none converged.
bool by_routes(ExtReal a, ExtReal b, ExtReal c, ExtComplex z, ExtReal smallest, ExtReal largest,
               Estimate& F)
{
    GaussRoute order[ROUTE_COUNT];
    ExtReal size[ROUTE_COUNT];
    for (int i = 0; i < ROUTE_COUNT; ++i) {
        // Insertion by the modulus of the argument; equal moduli keep the
        // list's order (the single series first).
        const GaussRoute route = GAUSS_ROUTES[i];
        const ExtReal m = modulus(gauss_route_argument(route, z));
        int j = i;
        for (; j > 0 && size[j - 1] > m; --j) {
            order[j] = order[j - 1];
            size[j] = size[j - 1];
        }
        order[j] = route;
        size[j] = m;
    }
    bool found = false;
    for (int i = 0; i < ROUTE_COUNT; ++i) {
        const GaussRoute route = order[i];
        const bool polynomial = smallest == 0 && gauss_route_is_single(route) &&
                                gauss_route_terminates(route, a, b, c);
        if (!(size[i] > smallest && size[i] <= largest) && !polynomial) continue;
        Estimate G;
        if (!gauss_by_route(route, a, b, c, z, G) || !better(G, found, F)) continue;
        F = G;
        found = true;
        if (relative_error(F) <= CERTIFIED) return true;
    }
    return found;
}

bool by_continuation(ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F)
{
    const ExtComplex z0 = {0.5L, z.im < 0 ? -0.7L : 0.7L};
    const ExtComplex h = {z.re - z0.re, z.im - z0.im};
    if (!(modulus(h) <= CONTINUATION_REACH)) return false;
    Estimate F0;
    Estimate G0;
    if (!by_routes(a, b, c, z0, 0, LARGEST_ARGUMENT, F0) ||
        !by_routes(a + 1, b + 1, c + 1, z0, 0, LARGEST_ARGUMENT, G0)) {
        return false;
    }
    const ExtReal k = a * b / c;
    const Estimate dF0 = {{k * G0.value.re, k * G0.value.im}, {std::fabs(k) * G0.error.re, std::fabs(k) * G0.error.im}};
    return gauss_taylor_step(a, b, c, z0, F0, dF0, h, F);
}

// Gamma(c) Gamma(c-a-b) / (Gamma(c-a) Gamma(c-b)) for c - a - b > 0.
Estimate gauss_sum(ExtReal a, ExtReal b, ExtReal c)
{
    const SignedLog r = real_log_gamma(c - a);
    const SignedLog s = real_log_gamma(c - b);
    if (r.sign == 0 || s.sign == 0) return {{0, 0}, {0, 0}};
    const SignedLog p = real_log_gamma(c);
    const SignedLog q = real_log_gamma(c - a - b);
    const ExtReal L = p.log + q.log - r.log - s.log;
    const ExtReal value = precise_exp(L) * (p.sign * q.sign * r.sign * s.sign);
    const ExtReal logs = p.weight + q.weight + r.weight + s.weight;
    return {{value, 0}, {std::fabs(value) * EXTENDED_ROUNDING * (4 + logs + std::fabs(L)), 0}};
}

}  // namespace

bool gauss_function(ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F)
{
    if (z.re == 0 && z.im == 0) {
        F = {{1, 0}, {0, 0}};
        return true;
    }
    if (z.re == 1 && z.im == 0) {
        if (gauss_series_terminates(a, b)) return gauss_series(a, b, c, z, F);
        if (!(c - a - b > 0)) return false;
        F = gauss_sum(a, b, c);
        return true;
    }
    bool found = by_routes(a, b, c, z, 0, LARGEST_ARGUMENT, F);
    if (found && relative_error(F) <= CERTIFIED) return true;
    Estimate G;
    if (by_routes(a, b, c, z, LARGEST_ARGUMENT, LAST_RESORT_ARGUMENT, G) && better(G, found, F)) {
        F = G;
        found = true;
        if (relative_error(F) <= CERTIFIED) return true;
    }
    if (by_continuation(a, b, c, z, G) && better(G, found, F)) {
        F = G;
        found = true;
    }
    return found;
}
