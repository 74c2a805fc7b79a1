// The methods of the Bessel-family calculators beyond their integrals:
// ascending series, Hankel's expansions with the recurrence in the order,
// the continued fraction of J with the Wronskian, the K integral for the
// decaying Hankel kind, joined by the connection formulas.
#pragma once

#include "rounding_guard.h"
#include "scaled_value.h"

enum class BesselKind { J, N, H1, H2, I, K };

// The value of the kind at the real order v and z = x + iy (x >= 0,
// z != 0): the best of the methods that apply, by the error estimate. Real
// arguments of J, N, I and K give an exactly real value.
GuardedComplex bessel_fallback(BesselKind kind, double v, double x, double y);

// True where |z| is so small beside the order that the values leave the
// extended range, or come near its ends: (|z|/2)^|v| / Gamma(|v| + 1) below
// e^-10000. There the integrals are not tried.
bool needs_logarithmic_scale(double v, double x, double y);

// The value on the logarithmic scale from the ascending series where
// needs_logarithmic_scale holds, else bessel_fallback on the scale 0.
ScaledComplex scaled_bessel_fallback(BesselKind kind, double v, double x, double y);
