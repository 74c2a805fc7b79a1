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
                   ExtComplex* kept)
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
        return;
    }
    write_scaled_part(result_re, X, Q);
    write_scaled_part(result_im, X, W);
}
