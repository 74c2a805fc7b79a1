// F(a,b;c;z) through the series at one of the six arguments that the linear
// transformations of the Gauss function give: z, z/(z - 1), 1 - z, 1 - 1/z,
// 1/z and 1/(1 - z).
#pragma once

#include "gauss_series.h"

enum class GaussRoute {
    direct,             // F(a,b;c;z)
    euler,              // (1-z)^(c-a-b) F(c-a,c-b;c;z)
    pfaff_a,            // (1-z)^(-a) F(a,c-b;c;z/(z-1))
    pfaff_b,            // (1-z)^(-b) F(c-a,b;c;z/(z-1))
    one_minus,          // two series at 1 - z
    one_minus_inverse,  // two series at 1 - 1/z
    inverse,            // two series at 1/z
    inverse_one_minus,  // two series at 1/(1 - z)
};

constexpr GaussRoute GAUSS_ROUTES[] = {
    GaussRoute::direct,    GaussRoute::euler,     GaussRoute::pfaff_a,
    GaussRoute::pfaff_b,   GaussRoute::one_minus, GaussRoute::one_minus_inverse,
    GaussRoute::inverse,   GaussRoute::inverse_one_minus,
};

// The argument of the route's series at z (z != 0, 1).
ExtComplex gauss_route_argument(GaussRoute route, ExtComplex z);

// True for the routes of a single series, which also serve at any argument
// when that series ends as a polynomial.
bool gauss_route_is_single(GaussRoute route);

// True when the route's single series ends for these parameters.
bool gauss_route_terminates(GaussRoute route, ExtReal a, ExtReal b, ExtReal c);

// F(a,b;c;z) by the route, for z != 0, 1 and c not 0, -1, -2, ...; z on
// the real axis right of 1 is taken as the limit from below, where
// ph(1 - z) = ph(-z) = pi. Where the two series of a route meet a pole
// (c - a - b, or a - b, an integer or within 1e-3 of one) the value is the
// limit in b, extrapolated from b -+ h, b -+ 2h, b -+ 4h, or, for the
// series at 1/z at an integer a - b, the limit form of the formula. False
// when a series does not converge.
bool gauss_by_route(GaussRoute route, ExtReal a, ExtReal b, ExtReal c, ExtComplex z, Estimate& F);
