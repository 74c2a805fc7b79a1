/*
 * Combines and unpacks values held as e^scale times a guarded factor, so values outside the
 * extended range can be added and multiplied. Operands are moved to one scale by shifted before
 * summing; unscaled multiplies the scale back in only where log_size shows the value and its
 * errors fit.
 */
#include "scaled_value.h"

#include <cmath>
#include <limits>

#include "bessel_complex.h"
#include "xmath/kernel.h"

namespace {

// The relative error per unit of |scale| of forming or showing e^scale.
constexpr ExtReal SCALE_ROUNDING = 1.2e-16L;

// g times e^shift, with its error estimates; a zero stays zero.
GuardedComplex shifted(const GuardedComplex& g, ExtReal shift)
{
    // A zero is returned as it stands, without forming e^shift, which may overflow for large
    // shifts.
    if (g.value.re == 0 && g.value.im == 0 && g.error.re == 0 && g.error.im == 0) return g;
    const ExtReal f = ext_exp(shift);
    return {cx_scale(g.value, f), {g.error.re * f, g.error.im * f}};
}

// ln of the size of s (its factor and errors); -infinity for a zero.
ExtReal log_size(const ScaledComplex& s)
{
    const ExtReal size = cx_modulus(s.factor.value) + s.factor.error.re + s.factor.error.im;
    return size > 0 ? s.scale + ext_log(size) : -std::numeric_limits<ExtReal>::infinity();
}

}  // namespace

ScaledComplex scaled_combine(const ScaledComplex& a, ExtComplex c, ExtReal c_error, const ScaledComplex& b)
{
    const ExtReal la = log_size(a), lb = log_size(b);
    // Example: scales 10 and 3 with factor sizes 2 and 1 give la = 10.69 and lb = 3, so the result
    // takes scale 10.69 and a's factor shrinks to size 1.
    const ExtReal scale = a.scale == b.scale ? a.scale : la >= lb ? la : lb;
    const GuardedComplex fa = shifted(a.factor, a.scale - scale);
    const GuardedComplex fb = shifted(b.factor, b.scale - scale);
    const ExtComplex value = cx_add(fa.value, cx_mul(c, fb.value));
    const ExtReal c_size = cx_modulus(c);
    const ExtReal rounding = 2 * EXT_EPSILON * (cx_modulus(fa.value) + cx_modulus(value));
    const ExtReal b_size = cx_modulus(fb.value);
    // c_size times the sum of b's two error parts bounds each part of c's effect on b's error.
    return {{value,
             {fa.error.re + c_size * (fb.error.re + fb.error.im) + c_error * b_size + rounding,
              fa.error.im + c_size * (fb.error.re + fb.error.im) + c_error * b_size + rounding}},
            scale};
}

ScaledComplex scaled_times(ExtComplex c, ExtReal c_error, const ScaledComplex& b)
{
    return scaled_combine({{{0, 0}, {0, 0}}, b.scale}, c, c_error, b);
}

GuardedComplex with_scale_error(const ScaledComplex& s)
{
    const ExtReal e = SCALE_ROUNDING * std::fabs(s.scale) * cx_modulus(s.factor.value);
    return {s.factor.value, {s.factor.error.re + e, s.factor.error.im + e}};
}

GuardedComplex unscaled(const ScaledComplex& s)
{
    const ScaledComplex g = {with_scale_error(s), s.scale};
    const ExtReal size = log_size(g);
    if (size == -std::numeric_limits<ExtReal>::infinity()) return g.factor;
    // Also refuses a NaN size, which fails the comparison.
    if (!(std::fabs(size) < EXTENDED_LOG_RANGE)) return unbounded();
    return shifted(g.factor, s.scale);
}
