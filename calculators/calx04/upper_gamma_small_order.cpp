// G(p,z) for a small order z and 0 < p < |z + 1|.
//
// Subtracting g(p,z) from G(z) loses what the two share: both are close to
// 1/z, so the difference, of the size of E1(p) >= 0.2, carries the 1e-13 or
// so by which ln G(z) is uncertain times |G(z)| ~ 1/|z|. That costs digits
// below |z| = 1e-4, and for |z| up to a few hundredths wherever a part of the
// result passes through zero (the imaginary part near p = 0.54, where
// d/dz G(p,z) at z = 0 vanishes). Here the 1/z is taken out analytically.
// With g(p,z) = p^z sum_{n>=0} (-p)^n / (n! (z + n)),
//   G(p,z) = (G(1+z) - 1)/z - (p^z - 1)/z - p^z sum_{n>=1} (-p)^n / (n! (z + n)),
// where
//   ln G(1+z) = u = -gamma z + sum_{k>=2} (-1)^k zeta(k) z^k / k   (|z| < 1),
//   (G(1+z) - 1)/z = (u/z) phi(u),   (p^z - 1)/z = ln p phi(z ln p),
//   phi(w) = (e^w - 1)/w = sum_{j>=0} w^j / (j+1)!.
// No term is larger than about |ln p| + 1 and none is close to 1/z, so the
// parts keep nearly all of the extended precision.
#include "upper_gamma_small_order.h"

#include <cmath>

#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

// (-1)^k zeta(k) / k for k = 1 .. 24, with -gamma for k = 1. Below |z| = 0.1
// the terms left out are under zeta(25)/25 |z|^24 < 1e-25.
constexpr ExtReal LNGAMMA1P_COEFFICIENTS[] = {
    -5.77215664901532860606512090082e-1L, 8.22467033424113218236207583323e-1L,
    -4.0068563438653142846657938717e-1L, 2.70580808427784547879000924135e-1L,
    -2.07385551028673985266273097291e-1L, 1.69557176997408189952419654965e-1L,
    -1.4404989676884611811997107855e-1L, 1.25509669524743042422335654814e-1L,
    -1.11334265869564690490872529915e-1L, 1.0009945751278180853371459589e-1L,
    -9.09540171458290422326092984115e-2L, 8.33538405461090040248864998373e-2L,
    -7.69325164113521914728270643482e-2L, 7.14329462953613360592327532218e-2L,
    -6.66687058824204680329034485674e-2L, 6.2500955141213040741983285718e-2L,
    -5.88239786586845823389572706055e-2L, 5.55557676274036111022142478691e-2L,
    -5.26316793796166607336276661557e-2L, 5.00000476981016936398056576019e-2L,
    -4.7619070330142227990783957939e-2L, 4.54545562932046694424086365295e-2L,
    -4.34782660530402593613510029473e-2L, 4.16666691503412104691449838517e-2L,
};

// Series terms are summed until they fall below this fraction of the first.
constexpr ExtReal TERM_TOLERANCE = 1e-21L;

ExtReal modulus2(ExtComplex w)
{
    return w.re * w.re + w.im * w.im;
}

// phi(w) = (e^w - 1)/w: the power series for |w| <= 1, where e^w - 1 would
// cancel; beyond, e^w - 1 is formed directly. There Re w = x ln p <= 0 (for
// p > 1, |w| stays below 0.01), so e^w - 1 is known to a few 1e-19 plus the
// double rounding of Im w, and (p^z - 1)/z to about 1e-15 absolute.
ExtComplex phi(ExtComplex w)
{
    if (modulus2(w) <= 1) {
        ExtComplex term = {1, 0};
        ExtComplex sum = term;
        for (int j = 1; modulus2(term) > TERM_TOLERANCE * TERM_TOLERANCE; ++j) {
            term = cx_mul(term, w);
            term = {term.re / (j + 1), term.im / (j + 1)};
            sum.re += term.re;
            sum.im += term.im;
        }
        return sum;
    }
    const ExtReal magnitude = ext_exp(w.re);
    const double angle = static_cast<double>(w.im);
    const ExtComplex e_minus_1 = {magnitude * dcos(angle) - 1, magnitude * dsin(angle)};
    return cx_div(e_minus_1, w);
}

}  // namespace

ExtComplex upper_gamma_small_order(ExtReal p, ExtReal x, ExtReal y)
{
    const ExtComplex z = {x, y};

    // (G(1+z) - 1)/z = (u/z) phi(u), u/z by Horner's rule.
    const int count = sizeof LNGAMMA1P_COEFFICIENTS / sizeof LNGAMMA1P_COEFFICIENTS[0];
    ExtComplex u_over_z = {LNGAMMA1P_COEFFICIENTS[count - 1], 0};
    for (int k = count - 2; k >= 0; --k) {
        u_over_z = cx_mul(u_over_z, z);
        u_over_z.re += LNGAMMA1P_COEFFICIENTS[k];
    }
    const ExtComplex u = cx_mul(u_over_z, z);
    const ExtComplex gamma_part = cx_mul(u_over_z, phi(u));

    // (p^z - 1)/z = ln p phi(z ln p).
    const ExtReal L = ext_log(p);
    const ExtComplex w = {x * L, y * L};
    const ExtComplex phi_w = phi(w);
    const ExtComplex power_part = {L * phi_w.re, L * phi_w.im};

    // sum_{n>=1} (-p)^n / (n! (z + n)), alternating, with terms falling like p^n/n!.
    ExtReal c = 1;
    ExtComplex sum = {0, 0};
    for (int n = 1;; ++n) {
        c = -c * p / n;
        const ExtComplex term = cx_mul({c, 0}, cx_recip({x + n, y}));
        sum.re += term.re;
        sum.im += term.im;
        if (std::fabs(c) <= TERM_TOLERANCE * p) break;
    }
    // p^z = e^(x ln p) (cos(y ln p) + i sin(y ln p)).
    const ExtReal magnitude = ext_exp(w.re);
    const double angle = static_cast<double>(w.im);
    const ExtComplex p_to_z = {magnitude * dcos(angle), magnitude * dsin(angle)};
    const ExtComplex tail = cx_mul(p_to_z, sum);

    return {gamma_part.re - power_part.re - tail.re, gamma_part.im - power_part.im - tail.im};
}
