/*
 * Evaluates the continued fraction K(z) by the modified Lentz method: each step updates C and D,
 * multiplies the running value f by their product, and returns once that product lies within 1e-18
 * of 1.
 */
#include "erfc_fraction.h"

#include <cmath>

#include "xmath/complex_ops.h"

namespace {

constexpr ExtReal FRACTION_TOLERANCE = 1e-18L;
constexpr int FRACTION_STEPS = 5000;
constexpr ExtReal TINY = 1e-300L;  // stands in for a zero denominator

ExtComplex nonzero(ExtComplex w)
{
    return w.re == 0 && w.im == 0 ? ExtComplex{TINY, 0} : w;
}

}  // namespace

bool erfc_fraction(ExtComplex z, ExtComplex& K)
{
    // K = a1/(b + a2/(b + a3/(b + ...))), a1 = 1, a_n = (n - 1)/2, b = z.
    ExtComplex f = {TINY, 0};
    ExtComplex C = f;
    ExtComplex D = {0, 0};
    for (int n = 1; n <= FRACTION_STEPS; ++n) {
        // a_1 = 1, then a_n = (n-1)/2, giving 1/2, 1, 3/2, ... for n = 2, 3, 4.
        const ExtReal a = n == 1 ? 1 : (n - 1) * 0.5L;
        D = cx_recip(nonzero({z.re + a * D.re, z.im + a * D.im}));
        const ExtComplex r = cx_recip(C);
        C = nonzero({z.re + a * r.re, z.im + a * r.im});
        const ExtComplex step = cx_mul(C, D);
        f = cx_mul(f, step);
        if (std::fabs(step.re - 1) + std::fabs(step.im) < FRACTION_TOLERANCE) {
            K = f;
            return true;
        }
    }
    return false;
}
