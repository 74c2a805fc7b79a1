// B(p,q) = G(s) G(t) / G(t + s) for a tiny s = p or q beside t, as
// G(s) e^-D with D = ln G(t + s) - ln G(t) from its digamma series.
// ln G(s) of the tiny s is near -ln s, known to the kernel's bounds; D, of
// the size of |s|/|t|, is known to 1e-15 of its terms, so the angle of B
// keeps the accuracy that the difference of two log-gammas of size
// |t| ln |t| loses.
#include "beta_small_argument.h"

#include <cmath>

#include "calculators/beta_common/tiny_parameter_beta.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/lngamma.h"

namespace {

constexpr ExtReal KEEP_BOUND = 4500;
constexpr ExtReal DOUBLE_ROUNDING = 1.2e-16L;

ExtReal modulus(ExtComplex b)
{
    return std::sqrt(b.re * b.re + b.im * b.im);
}

}  // namespace

bool beta_small_argument(double p_re, double p_im, double q_re, double q_im, ExtComplex& B,
                         PartErrors& errors)
{
    const ExtComplex p = {p_re, p_im};
    const ExtComplex q = {q_re, q_im};
    const bool p_small = modulus(p) <= modulus(q);
    const ExtComplex s = p_small ? p : q;
    const ExtComplex t = p_small ? q : p;
    ExtComplex D;
    ExtReal D_error;
    if (!lngamma_step(s, t, D, D_error)) return false;

    ExtComplex lngamma_s;
    if (!complex_lngamma(static_cast<double>(s.re), static_cast<double>(s.im), lngamma_s)) {
        return false;
    }

    const ExtReal X = lngamma_s.re - D.re;
    if (X < -KEEP_BOUND || X > KEEP_BOUND) return false;
    const double angle = static_cast<double>(lngamma_s.im - D.im);
    const ExtReal magnitude = ext_exp(X);
    B = {magnitude * dcos(angle), magnitude * dsin(angle)};
    // ln G(s) within the kernel's bounds; the angle rounded to a double and
    // its cos and sin; e^X from ext_exp (5e-17 of X).
    const ExtReal modulus_error =
        complex_lngamma_modulus_error(lngamma_s) + D_error + 5e-17L * std::fabs(X);
    const ExtReal angle_error =
        complex_lngamma_angle_error(lngamma_s, static_cast<double>(s.re),
                                    static_cast<double>(s.im)) +
        D_error + DOUBLE_ROUNDING * std::fabs(angle);
    errors = part_errors(B, modulus_error, angle_error, 2 * DOUBLE_ROUNDING * magnitude);
    return true;
}
