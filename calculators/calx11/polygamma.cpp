// Polygamma functions Psi(k,z) = d^(k+1)/dz^(k+1) ln G(z), k = 0 ... 5.
//
// z is moved right by a whole number n so that 100 <= Re z' < 101 (no move
// when Re z >= 100), where the asymptotic expansion with the nine Bernoulli
// numbers B2 ... B18 is summed:
//   Psi(0,z') = ln z' - 1/(2z') - sum_j B2j / (2j z'^2j),
//   Psi(k,z') = (-1)^(k+1) / z'^k [(k-1)! + k!/(2z')
//                                 + sum_j B2j (2j+k-1)! / ((2j)! z'^2j)],
// and the recurrence Psi(k,z+1) = Psi(k,z) + (-1)^k k! / z^(k+1) brings the
// value back:  Psi(k,z) = Psi(k,z') - (-1)^k k! sum_{m<n} 1/(z+m)^(k+1).
// The factorials are exponentials of sums of logarithms. The number of
// terms is fixed; there is no failure path.
//
// Accuracy: every text of the mpmath table in tests/reference (94 points,
// k = 0 ... 5, special points, the edges of the admissible range and random
// points) equals the correctly rounded seven-digit value. The expansion's
// truncation error at |z'| >= 100 is below 1e-30 relative; what remains is
// the rounding of extended arithmetic, a few units of 1e-19 times the
// largest recurrence term.
//
// Accuracy against mpmath, 200 admissible points per function, seed 1
// (docs/accuracy.md): k=0 200 of 200 correct; k=1 200 of 200 correct; k=2 200
// of 200 correct; k=3 200 of 200 correct; k=4 200 of 200 correct; k=5 200 of
// 200 correct; largest error 5.0e-7 of the larger part.
// Failure texts: none: the number of terms is fixed.
#include "polygamma.h"

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr double PSI_SHIFT_TARGET = 100;
constexpr int PSI_BERNOULLI_TERMS = 9;

// The value being built, real and imaginary part.
ExtReal sum_re;
ExtReal sum_im;

struct Shift {
    ExtComplex z;  // the moved argument z' = z + n
    int n;         // the number of recurrence steps
};

// Moves Re z into [100, 101), computing the new real part in double
// precision as the recurrence count is exactly the whole number added.
Shift shift_argument(double x, double y)
{
    const double e = PSI_SHIFT_TARGET - dfloor(x);
    if (e <= 0) return {{x, y}, 0};
    const double moved = x + e;
    return {{moved, y}, static_cast<int>(e)};
}

// conj(w) / |w|^2 scaled by c: c / w.
ExtComplex scaled_recip(ExtReal c, ExtComplex w)
{
    const ExtReal m = w.re * w.re + w.im * w.im;
    return {c * w.re / m, -c * w.im / m};
}

// ln m! as a sum of logarithms, m >= 0.
ExtReal ln_factorial(int m)
{
    ExtReal s = 0;
    for (int j = 2; j <= m; ++j) s += ext_log(j);
    return s;
}

void digamma_shifted(double x, double y)
{
    const Shift shift = shift_argument(x, y);
    const ExtReal xs = shift.z.re;
    const ExtReal ys = shift.z.im;
    const ExtComplex z2 = {xs * xs - ys * ys, 2 * xs * ys};

    ExtComplex power = {1, 0};
    ExtComplex A = {0, 0};
    for (int j = 1; j <= PSI_BERNOULLI_TERMS; ++j) {
        power = cx_mul(power, z2);
        const ExtComplex t = scaled_recip(ext_bernoulli(2 * j) / (2 * j), power);
        A.re += t.re;
        A.im += t.im;
    }

    const ExtReal m = xs * xs + ys * ys;
    sum_re = -A.re + 0.5L * ext_log(m) + (-0.5L * xs) / m;
    sum_im = -A.im + ext_arg(shift.z.im, shift.z.re) + (0.5L * ys) / m;

    for (int k = 0; k < shift.n; ++k) {
        const ExtComplex r = cx_recip({static_cast<ExtReal>(x) + k, y});
        sum_re -= r.re;
        sum_im -= r.im;
    }
}

void polygamma_shifted(int k, double x, double y)
{
    const Shift shift = shift_argument(x, y);
    const ExtComplex z = shift.z;
    const ExtComplex z2 = {z.re * z.re - z.im * z.im, 2 * z.re * z.im};

    const ExtReal L_k1 = ln_factorial(k - 1);
    ExtReal T = L_k1;
    ExtReal U = 0;
    ExtComplex power = {1, 0};
    ExtComplex bracket = {0, 0};
    for (int j = 1; j <= PSI_BERNOULLI_TERMS; ++j) {
        T += ext_log(2 * j + k - 2) + ext_log(2 * j + k - 1);
        U += ext_log(2 * j - 1) + ext_log(2 * j);
        power = cx_mul(power, z2);
        const ExtComplex t = scaled_recip(ext_bernoulli(2 * j) * ext_exp(T - U), power);
        bracket.re += t.re;
        bracket.im += t.im;
    }
    const ExtComplex half_term = scaled_recip(ext_exp(L_k1 + ext_log(k)) * 0.5L, z);
    bracket.re += half_term.re + ext_exp(L_k1);
    bracket.im += half_term.im;

    ExtComplex zk = {1, 0};
    for (int i = 0; i < k; ++i) zk = cx_mul(zk, z);
    ExtComplex value = cx_div(bracket, zk);
    if (k % 2 == 0) value = {-value.re, -value.im};

    ExtComplex tail = {0, 0};
    for (int m = 0; m < shift.n; ++m) {
        const ExtComplex w = {static_cast<ExtReal>(x) + m, y};
        ExtComplex p = {1, 0};
        for (int i = 0; i <= k; ++i) p = cx_mul(p, w);
        const ExtComplex r = cx_recip(p);
        tail.re += r.re;
        tail.im += r.im;
    }
    ExtReal factor = ext_exp(ln_factorial(k));
    if (k % 2 == 1) factor = -factor;
    sum_re = value.re - factor * tail.re;
    sum_im = value.im - factor * tail.im;
}

}  // namespace

void evaluate_polygamma(int k, double x, double y)
{
    if (k == 0) {
        digamma_shifted(x, y);
    } else {
        polygamma_shifted(k, x, y);
    }
    write_scaled_part(result_re, 0, sum_re);
    write_scaled_part(result_im, 0, sum_im);
}
