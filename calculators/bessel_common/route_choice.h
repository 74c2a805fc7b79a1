// The choice between the integrals and the other methods of the Bessel
// family. The integrals come first wherever they can certify the value; a
// sum's rounding is at least about 1e-19 of its largest sample, so a value
// below 1e-12 of that sample (its error bound then passes 5e-8 of it) is
// never certified by them, and there the value from the other methods is
// shown without computing them: J100(1) is 8.4e-189 beside samples of 1.
#pragma once

#include "bessel_fallback.h"
#include "result_texts.h"
#include "scaled_value.h"

// ln of the largest value of e^(mu t - x sinh t) over t >= 0, x > 0: the
// peak of the tail integrand e^(mu t - z sinh t) in magnitude (0 for mu <= x,
// where it falls from t = 0).
ExtReal sinh_tail_peak_log(double mu, double x);

// ln of the largest value of e^(mu t - x cosh t) over t >= 0, x > 0.
ExtReal cosh_tail_peak_log(double mu, double x);

// True where the value, certified by the other methods, lies below 1e-12 of
// the largest sample e^peak_log of the integrals (value on any scale);
// never for an infinite peak_log, which the integrals of the imaginary axis
// pass: their samples are all positive, and small values keep their digits.
bool below_integral_floor(const ScaledComplex& value, ExtReal peak_log);

// Writes the texts of the kind at v and z = x + iy: those of the integrals
// (integral(), a GuardedComplex) where they certify the value, else those
// of the other methods, else "ERROR". The integrals are skipped where
// below_integral_floor holds for their largest sample e^peak_log, and on the
// logarithmic scale (needs_logarithmic_scale), where their samples
// underflow.
template <class Integral>
void write_bessel_value(BesselKind kind, double v, double x, double y, ExtReal peak_log, Integral integral)
{
    const ScaledComplex other = scaled_bessel_fallback(kind, v, x, y);
    const bool skip = needs_logarithmic_scale(v, x, y) || below_integral_floor(other, peak_log);
    if (!skip && write_certified_texts(integral())) return;
    if (!write_certified_texts(other)) write_refusal();
}
