// Modified Bessel functions Iv(z) and Kv(z): the choice of route by the
// argument and the values at z = 0.
//
// z = 0: Iv(0) = 1 for v = 0 and 0 for v > 0 or a negative integer; for
// other negative v it is infinite with the sign of Gamma(v + 1), so
// "+infinity" when floor(v) is odd and "-infinity" when it is even. Kv(0) is
// "+infinity" for every order. Re z > 0 goes to the half-plane integrals,
// Re z = 0 to the Bessel functions of the imaginary axis.
//
// Accuracy against mpmath, 200 admissible points per function, seed 1
// (docs/accuracy.md): Iv(z) 200 of 200 correct; Kv(z) 199 of 200 correct, 1
// pole; largest error 4.5e-7 of the larger part.
// Failure texts: "ERROR" where no route certifies seven digits; the poles at
// the origin show as "+infinity" or "-infinity".
#include "modified_bessel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calculators/bessel_common/bessel_fallback.h"
#include "calculators/bessel_common/result_texts.h"
#include "calculators/bessel_common/route_choice.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"

namespace {

void write_origin_values(double v, bool for_k)
{
    std::strcpy(result_im, zero_text());
    if (for_k) {
        std::strcpy(result_re, "+infinity");
    } else if (v == 0) {
        format_scientific(result_re, 0, false);
    } else if (v < 0 && dfloor(v) != v) {
        const double f = dfloor(v);
        const bool odd = dfloor(f / 2) * 2 != f;
        std::strcpy(result_re, odd ? "+infinity" : "-infinity");
    } else {
        std::strcpy(result_re, zero_text());
    }
}

// ln of the largest magnitude of the samples of the integrals of
// modified_bessel_half_plane: e^x of the angle integral of I, and the peak
// of e^(mu t - x cosh t) where K is computed (K, and I of a negative
// non-integer order); the e^(-mu t) tail of I stays below e^-x.
ExtReal largest_sample_log(double v, double x, bool for_k)
{
    const double mu = std::fabs(v);
    if (for_k) return cosh_tail_peak_log(mu, x);
    if (v < 0 && dfloor(v) != v) return std::max(static_cast<ExtReal>(x), cosh_tail_peak_log(mu, x));
    return x;
}

}  // namespace

void evaluate_modified_bessel(double v, double x, double y, bool for_k)
{
    if (x == 0 && y == 0) {
        write_origin_values(v, for_k);
        return;
    }
    const BesselKind kind = for_k ? BesselKind::K : BesselKind::I;
    if (x == 0) {
        write_bessel_value(kind, v, x, y, INFINITY, [&] { return modified_bessel_imaginary_axis(v, y, for_k); });
        return;
    }
    write_bessel_value(kind, v, x, y, largest_sample_log(v, x, for_k),
                       [&] { return modified_bessel_half_plane(v, x, y, for_k); });
}
