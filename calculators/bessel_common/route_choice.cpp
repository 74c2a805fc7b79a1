#include "route_choice.h"

#include <cmath>

#include "bessel_complex.h"
#include "result_texts.h"
#include "xmath/kernel.h"

namespace {

// A certified value below this share of the integrals' largest sample is
// beyond them.
constexpr ExtReal INTEGRAL_FLOOR = 1e-12L;

}  // namespace

ExtReal sinh_tail_peak_log(double mu, double x)
{
    if (!(mu > x)) return 0;
    // The peak lies where cosh t = mu / x.
    const ExtReal r = static_cast<ExtReal>(mu) / x;
    const ExtReal t = ext_log(r + std::sqrt((r - 1) * (r + 1)));
    return mu * t - std::sqrt((static_cast<ExtReal>(mu) - x) * (static_cast<ExtReal>(mu) + x));
}

ExtReal cosh_tail_peak_log(double mu, double x)
{
    // The peak lies where sinh t = mu / x.
    const ExtReal r = static_cast<ExtReal>(mu) / x;
    const ExtReal t = ext_log(r + std::sqrt(r * r + 1));
    return mu * t - std::hypot(static_cast<ExtReal>(mu), static_cast<ExtReal>(x));
}

bool below_integral_floor(const ScaledComplex& value, ExtReal peak_log)
{
    if (std::isinf(peak_log)) return false;
    const GuardedComplex g = with_scale_error(value);
    if (!is_certified(g)) return false;
    const ExtReal size = cx_modulus(g.value);
    return size == 0 || ext_log(size) < peak_log + ext_log(INTEGRAL_FLOOR);
}
