// Complex beta function B(p,q) = G(p) G(q) / G(p+q).
//
// The three log-gammas come from the shifted Stirling series; with
// 0 < Re p, Re q all three arguments lie in the right half-plane. The
// magnitude e^X, X = ln|G(p)| + ln|G(q)| - ln|G(p+q)|, stays on the log
// scale, so B(500,500) (about 1.5E-302) shows without underflow; the angle
// arg G(p) + arg G(q) - arg G(p+q) is combined through the sines and cosines
// of the three angles. The displayed digits agree with mpmath to the last
// shown digit on tests/reference/calx01_values.inc.
#include "beta.h"

#include <cmath>
#include <cstring>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/lngamma.h"

namespace {

// B(p,q) is kept as a number only within e^(+-4500).
constexpr ExtReal KEEP_BOUND = 4500;
constexpr ExtReal DOUBLE_ROUNDING = 1.2e-16L;

// Where one argument is small, ln G(q) and ln G(p + q) (or ln G(p) and
// ln G(p + q)) are computed along the same path, and their errors largely
// cancel in the angle of B: the error of the difference of their imaginary
// parts stayed below 5.7e-14 against mpmath for |p| <= 0.1 over the whole
// range of q; this is twice that.
constexpr ExtReal SMALL_ARGUMENT = 0.1L;
constexpr ExtReal PAIRED_ANGLE_ERROR = 1.2e-13L;

ExtReal modulus_of(double re, double im)
{
    return std::sqrt(static_cast<ExtReal>(re) * re + static_cast<ExtReal>(im) * im);
}

// The part errors of the kept B(p,q) = e^X (Q + iW): the kernel's bounds
// on the three log-gammas (lg, of the arguments args: p, q, p + q); p + q
// rounded to a double, which moves ln G(p + q) by psi(p + q) times that
// rounding; the three angles rounded to doubles; e^X from ext_exp, whose
// range reduction by the double ln 2 adds 5e-17 of X; and the double
// products of the cosines and sines.
PartErrors complete_beta_errors(ExtComplex B, const ExtComplex* lg, const double (*args)[2],
                                ExtReal X)
{
    ExtReal modulus = 5e-17L * std::fabs(X);
    ExtReal angle_errors[3];
    ExtReal rounding = 0;
    for (int k = 0; k < 3; ++k) {
        modulus += complex_lngamma_modulus_error(lg[k]);
        angle_errors[k] = complex_lngamma_angle_error(lg[k], args[k][0], args[k][1]);
        rounding += DOUBLE_ROUNDING * std::fabs(lg[k].im);
    }
    ExtReal angle = angle_errors[0] + angle_errors[1] + angle_errors[2];
    for (int small = 0; small < 2; ++small) {
        if (modulus_of(args[small][0], args[small][1]) <= SMALL_ARGUMENT) {
            const ExtReal paired = angle_errors[small] + PAIRED_ANGLE_ERROR;
            if (paired < angle) angle = paired;
        }
    }
    const ExtReal pq = modulus_of(args[2][0], args[2][1]);
    const ExtReal shift = DOUBLE_ROUNDING * (pq * (std::fabs(ext_log(pq + 1)) + 1) + 1);
    return part_errors(B, modulus + shift, angle + rounding + shift,
                       8 * DOUBLE_ROUNDING * std::sqrt(B.re * B.re + B.im * B.im));
}

}  // namespace

void beta_evaluate(double p_re, double p_im, double q_re, double q_im, double x)
{
    if (x == 0) {
        std::strcpy(result_re, zero_text());
        std::strcpy(result_im, zero_text());
    } else if (x < 1) {
        incomplete_beta_evaluate(p_re, p_im, q_re, q_im, x);
    } else {
        beta_complete(p_re, p_im, q_re, q_im, false, nullptr);
    }
}

void beta_complete(double p_re, double p_im, double q_re, double q_im, bool keep,
                   ExtComplex* kept, PartErrors* kept_errors)
{
    ExtComplex lg_p, lg_q, lg_pq;
    const double pq_re = static_cast<double>(static_cast<ExtReal>(p_re) + q_re);
    const double pq_im = static_cast<double>(static_cast<ExtReal>(p_im) + q_im);
    if (!complex_lngamma(p_re, p_im, lg_p) || !complex_lngamma(q_re, q_im, lg_q) ||
        !complex_lngamma(pq_re, pq_im, lg_pq)) {
        calc_error = 1;
        write_failure("ERROR");
        return;
    }
    const ExtReal X = lg_p.re + lg_q.re - lg_pq.re;

    // cos and sin of b + d, then of b + d - f.
    const double b = static_cast<double>(lg_p.im);
    const double d = static_cast<double>(lg_q.im);
    const double f = static_cast<double>(lg_pq.im);
    const double cr = dcos(b) * dcos(d) - dsin(d) * dsin(b);
    const double ci = dsin(d) * dcos(b) + dcos(d) * dsin(b);
    const double Q = cr * dcos(f) + ci * dsin(f);
    const double W = -cr * dsin(f) + ci * dcos(f);

    if (keep) {
        if (X < -KEEP_BOUND || X > KEEP_BOUND) {
            calc_error = 1;
            return;
        }
        const ExtReal magnitude = ext_exp(X);
        *kept = {Q * magnitude, W * magnitude};
        if (kept_errors) {
            const ExtComplex lg[3] = {lg_p, lg_q, lg_pq};
            const double args[3][2] = {{p_re, p_im}, {q_re, q_im}, {pq_re, pq_im}};
            *kept_errors = complete_beta_errors(*kept, lg, args, X);
        }
        return;
    }
    write_scaled_part(result_re, X, Q);
    write_scaled_part(result_im, X, W);
}
