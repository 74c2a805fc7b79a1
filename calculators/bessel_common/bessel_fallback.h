// The methods of the Bessel-family calculators beyond their integrals:
// ascending series, Hankel's expansions with the recurrence in the order,
// the continued fraction of J with the Wronskian, the K integral for the
// decaying Hankel kind, joined by the connection formulas.
#pragma once

#include "rounding_guard.h"

enum class BesselKind { J, N, H1, H2, I, K };

// The value of the kind at the real order v and z = x + iy (x >= 0,
// z != 0): the best of the methods that apply, by the error estimate. Real
// arguments of J, N, I and K give an exactly real value.
GuardedComplex bessel_fallback(BesselKind kind, double v, double x, double y);

// Writes the texts of bessel_fallback where its error estimate certifies
// them (write_certified_texts), else "ERROR".
void write_bessel_fallback(BesselKind kind, double v, double x, double y);
