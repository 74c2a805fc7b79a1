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

// ln|B(p,q)| = X with the cosine Q and sine W of arg B(p,q), from the three
// log-gammas lg of the arguments args: p, q and p + q rounded to a double.
struct LogBeta {
    ExtComplex lg[3];
    double args[3][2];
    ExtReal X;
    double Q, W;
};

// false when a log-gamma fails.
bool log_beta(double p_re, double p_im, double q_re, double q_im, LogBeta& B)
{
    const double pq_re = static_cast<double>(static_cast<ExtReal>(p_re) + q_re);
    const double pq_im = static_cast<double>(static_cast<ExtReal>(p_im) + q_im);
    B.args[0][0] = p_re;
    B.args[0][1] = p_im;
    B.args[1][0] = q_re;
    B.args[1][1] = q_im;
    B.args[2][0] = pq_re;
    B.args[2][1] = pq_im;
    for (int k = 0; k < 3; ++k) {
        if (!complex_lngamma(B.args[k][0], B.args[k][1], B.lg[k])) return false;
    }
    B.X = B.lg[0].re + B.lg[1].re - B.lg[2].re;

    // cos and sin of b + d, then of b + d - f.
    const double b = static_cast<double>(B.lg[0].im);
    const double d = static_cast<double>(B.lg[1].im);
    const double f = static_cast<double>(B.lg[2].im);
    const double cr = dcos(b) * dcos(d) - dsin(d) * dsin(b);
    const double ci = dsin(d) * dcos(b) + dcos(d) * dsin(b);
    B.Q = cr * dcos(f) + ci * dsin(f);
    B.W = -cr * dsin(f) + ci * dcos(f);
    return true;
}

// B(p,q) written as the two result texts; a failed log-gamma writes "ERROR"
// and sets calc_error.
void write_beta(double p_re, double p_im, double q_re, double q_im)
{
    LogBeta B;
    if (!log_beta(p_re, p_im, q_re, q_im, B)) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, B.X, B.Q);
    write_scaled_part(result_im, B.X, B.W);
}

}  // namespace

void evaluate_beta(double x, double p_re, double p_im, double q_re, double q_im)
{
    if (x == 0) {
        std::strcpy(result_re, zero_text());
        std::strcpy(result_im, zero_text());
    } else if (x < 1) {
        evaluate_incomplete_beta(x, p_re, p_im, q_re, q_im);
    } else {
        write_beta(p_re, p_im, q_re, q_im);
    }
}

bool complete_beta(double p_re, double p_im, double q_re, double q_im, ExtComplex& value,
                   PartErrors& errors)
{
    LogBeta B;
    if (!log_beta(p_re, p_im, q_re, q_im, B) || B.X < -KEEP_BOUND || B.X > KEEP_BOUND) {
        return false;
    }
    const ExtReal magnitude = ext_exp(B.X);
    value = {B.Q * magnitude, B.W * magnitude};
    errors = complete_beta_errors(value, B.lg, B.args, B.X);
    return true;
}
