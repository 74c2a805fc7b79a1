// The series sum (a)_n / ((c)_n n!) z^n summed in about 128-bit precision
// (wide_real.h), after Kummer's transformation F(a,c;z) = e^z F(c-a,c;-z)
// left of the imaginary axis. Right of it the terms reach about
// e^(|z| - Re z) <= e^|Im z| times the sum at most (up to the powers of |z|
// that the parameters bring), which the wide sum absorbs for |Im z| <= 40.
// The error bound holds the rounding of every term (about n + 1 roundings
// of 2^-124 each), the tail after the last term and the rounding to the
// extended result.
#include "confluent_series.h"

#include <cmath>

#include "xmath/wide_real.h"
#include "xmath/kernel.h"

namespace {

constexpr int WIDE_TERM_LIMIT = 5000;
constexpr ExtReal WIDE_EPSILON = 0x1p-124L;
constexpr ExtReal TAIL_TOLERANCE = 1e-30L;

bool wide_series(ExtReal a, ExtReal c, ExtReal x, ExtReal y, Estimate& F)
{
    const ExtReal z_modulus = ext_sqrt(x * x + y * y);
    const ExtReal abs_a = std::fabs(a);
    const ExtReal abs_c = std::fabs(c);
    WideReal tr = {1, 0};
    WideReal ti = {0, 0};
    WideReal Sr = {1, 0};
    WideReal Si = {0, 0};
    ExtReal weighted = 1;  // sum of (n + 1) |t_n|
    for (int n = 1; n <= WIDE_TERM_LIMIT; ++n) {
        // t_n = t_(n-1) (a + n - 1) z / ((c + n - 1) n), with a + n - 1
        // and c + n - 1 kept exact.
        const WideReal q = exact_sum(a, n - 1);
        const WideReal d = exact_sum(c, n - 1) * static_cast<ExtReal>(n);
        const WideReal ur = tr * q;
        const WideReal ui = ti * q;
        tr = (ur * x + -(ui * y)) / d;
        ti = (ur * y + ui * x) / d;
        Sr = Sr + tr;
        Si = Si + ti;
        const ExtReal size = std::fabs(tr.hi) + std::fabs(ti.hi);
        weighted += (n + 1) * size;
        const ExtReal rounding = 8 * WIDE_EPSILON * weighted;
        ExtReal tail = -1;
        if (size == 0) {
            tail = 0;
        } else if (n > abs_c + 1) {
            // For j >= n > |c| the ratio |t_(j+1) / t_j| is at most
            // |z| (j + |a|) / ((j - |c|)(j + 1)), which falls as j grows.
            const ExtReal rho = z_modulus * (n + abs_a) / ((n - abs_c) * (n + 1));
            const ExtReal sum_size = std::fabs(Sr.hi) + std::fabs(Si.hi);
            if (rho < 1) {
                const ExtReal bound = size * rho / (1 - rho);
                if (bound <= TAIL_TOLERANCE * sum_size || bound <= rounding) tail = bound;
            }
        }
        if (tail >= 0) {
            const ExtComplex S = {Sr.hi + Sr.lo, Si.hi + Si.lo};
            const ExtReal e = tail + rounding;
            F = {S, {e + EXT_EPSILON * std::fabs(S.re), y == 0 ? 0 : e + EXT_EPSILON * std::fabs(S.im)}};
            return true;
        }
    }
    return false;
}

}  // namespace

bool confluent_function(ExtReal a, ExtReal c, ExtComplex z, Estimate& F)
{
    if (z.re >= 0) return wide_series(a, c, z.re, z.im, F);
    Estimate S;
    if (!wide_series(c - a, c, -z.re, -z.im, S)) return false;
    // e^z: z.im is exact, only the exponential, cosine and sine round.
    F = scaled_rotated(S, z.re, z.im, std::fabs(z.re), 0);
    return true;
}
