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

#include <cstring>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"
#include "xmath/lngamma.h"

namespace {

// B(p,q) is kept as a number only within e^(+-4500).
constexpr ExtReal KEEP_BOUND = 4500;

// ln|B(p,q)| and the cosine and sine of arg B(p,q); false when a
// log-gamma fails.
bool log_beta(double p_re, double p_im, double q_re, double q_im, ExtReal& X, double& Q,
              double& W)
{
    ExtComplex lg_p, lg_q, lg_pq;
    const double pq_re = static_cast<double>(static_cast<ExtReal>(p_re) + q_re);
    const double pq_im = static_cast<double>(static_cast<ExtReal>(p_im) + q_im);
    if (!complex_lngamma(p_re, p_im, lg_p) || !complex_lngamma(q_re, q_im, lg_q) ||
        !complex_lngamma(pq_re, pq_im, lg_pq)) {
        return false;
    }
    X = lg_p.re + lg_q.re - lg_pq.re;

    // cos and sin of b + d, then of b + d - f.
    const double b = static_cast<double>(lg_p.im);
    const double d = static_cast<double>(lg_q.im);
    const double f = static_cast<double>(lg_pq.im);
    const double cr = dcos(b) * dcos(d) - dsin(d) * dsin(b);
    const double ci = dsin(d) * dcos(b) + dcos(d) * dsin(b);
    Q = cr * dcos(f) + ci * dsin(f);
    W = -cr * dsin(f) + ci * dcos(f);
    return true;
}

// B(p,q) written as the two result texts; a failed log-gamma writes "ERROR"
// and sets calc_error.
void write_beta(double p_re, double p_im, double q_re, double q_im)
{
    ExtReal X;
    double Q, W;
    if (!log_beta(p_re, p_im, q_re, q_im, X, Q, W)) {
        calc_error = 1;
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, X, Q);
    write_scaled_part(result_im, X, W);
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

bool complete_beta(double p_re, double p_im, double q_re, double q_im, ExtComplex& B)
{
    ExtReal X;
    double Q, W;
    if (!log_beta(p_re, p_im, q_re, q_im, X, Q, W) || X < -KEEP_BOUND || X > KEEP_BOUND) {
        return false;
    }
    const ExtReal magnitude = ext_exp(X);
    B = {Q * magnitude, W * magnitude};
    return true;
}
