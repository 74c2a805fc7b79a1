// The Anger and Weber functions from the Bessel functions Jv and Yv and the
// large-|z| expansion of the integral Av (DLMF 11.10.15-16, 11.11).
#pragma once

#include "calculators/bessel_common/rounding_guard.h"

// Av(z) = (1/pi) integral_0^inf e^(-v t - z sinh t) dt by its expansion for
// large |z|, summed to 1e-20 of its terms or up to its smallest terms, with
// the next terms as its error estimate; unbounded where Re z is below half
// of |z| (the expansion is not used so close to the imaginary axis).
GuardedComplex anger_integral_expansion(double v, double x, double y);

// Jv(z) = Jv(z) + sin(v pi) Av(z) (weber false) or
// Ev(z) = -Yv(z) - cos(v pi) Av(z) - A-v(z) (weber true), with Jv and Yv
// from bessel_fallback. For integer v, Jv(z) is Jv(z) itself, on the whole
// plane.
GuardedComplex anger_weber_expansion(double v, double x, double y, bool weber);
