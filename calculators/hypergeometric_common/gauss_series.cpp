#include "gauss_series.h"

#include <cmath>

#include "xmath/complex_ops.h"

namespace {

constexpr int SERIES_TERM_LIMIT = 20000;
// The tail is cut below this share of the sum, or below its rounding.
constexpr ExtReal TAIL_TOLERANCE = 1e-21L;

bool is_nonpositive_integer(ExtReal p)
{
    return p <= 0 && p == std::floor(p);
}

}  // namespace

bool gauss_series_terminates(ExtReal A, ExtReal B)
{
    return is_nonpositive_integer(A) || is_nonpositive_integer(B);
}

bool gauss_series(ExtReal A, ExtReal B, ExtReal C, ExtComplex w, Estimate& F)
{
    const ExtReal w_modulus = modulus(w);
    const ExtReal a = std::fabs(A);
    const ExtReal b = std::fabs(B);
    const ExtReal c = std::fabs(C);
    ExtComplex t = {1, 0};
    ExtComplex S = {1, 0};
    ExtReal weighted = 1;  // sum of (n + 1) |t_n|
    for (int n = 0; n < SERIES_TERM_LIMIT; ++n) {
        const ExtReal ratio = (A + n) * (B + n) / ((C + n) * (n + 1));
        t = cx_mul({t.re * ratio, t.im * ratio}, w);
        S.re += t.re;
        S.im += t.im;
        const ExtReal size = norm1(t);
        const ExtReal k = n + 1;  // the index of t
        weighted += (k + 1) * size;
        const ExtReal rounding = 4 * EXT_EPSILON * weighted;
        // On the real axis every term is real.
        const ExtReal im_share = w.im == 0 ? 0 : 1;
        if (size == 0) {
            F = {S, {rounding, im_share * rounding}};
            return true;
        }
        // For j >= k > |C| the ratio |t_(j+1) / t_j| is at most
        // |w| (k + |A|) / (k - |C|) * max(1, (k + |B|) / (k + 1)): both
        // factors fall or stay below 1 as j grows.
        if (k > c + 1) {
            const ExtReal second = (k + b) / (k + 1);
            const ExtReal rho = w_modulus * (k + a) / (k - c) * (second > 1 ? second : 1);
            if (rho < 1) {
                const ExtReal tail = size * rho / (1 - rho);
                if (tail <= TAIL_TOLERANCE * norm1(S) || tail <= rounding) {
                    F = {S, {tail + rounding, im_share * (tail + rounding)}};
                    return true;
                }
            }
        }
    }
    return false;
}
