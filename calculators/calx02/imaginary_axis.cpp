// Jv(iy) and Nv(iy) from the modified Bessel functions of the order
// mu = |v| and the argument a = |y|:
//
//   J_mu(ia)  = e^(i mu pi/2) I_mu(a),
//   N_mu(ia)  = e^(i(mu+1) pi/2) I_mu(a) - (2/pi) e^(-i mu pi/2) K_mu(a),
//   J_-mu(ia) = e^(-i mu pi/2) (I_mu(a) + (2/pi) sin(mu pi) K_mu(a)),
//   N_-mu     = cos(mu pi) N_mu + sin(mu pi) J_mu,
//
// and for y < 0 the complex conjugates (real order, conjugate argument).
// The angles mu pi/2 and mu pi are taken in double precision, but for an
// integer or half-odd order their sines and cosines are the exact 0 and +-1
// (sin_pi, cos_pi): a rounding remainder of sin(50 pi) times K_100(1) would
// show N_100(i) with an imaginary part of 3.7E+170 instead of I_100(1) =
// 8.5E-189. No part is flushed to 0 on this axis.
#include "bessel_neumann.h"

#include <cmath>

#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_i.h"
#include "calculators/bessel_common/real_bessel_k.h"
#include "calculators/bessel_common/result_texts.h"

void bessel_imaginary_axis(double v, double y, bool neumann)
{
    const double mu = std::fabs(v);
    const double a = std::fabs(y);
    const double sin_l = sin_pi(mu / 2);
    const double cos_l = cos_pi(mu / 2);
    const double sin_t = sin_pi(mu);
    const double cos_t = cos_pi(mu);
    const ExtReal I = real_bessel_i(mu, a);
    ExtComplex P1;
    ExtComplex P2 = {0, 0};
    if (!neumann) {
        P1 = {I * cos_l, I * sin_l};
        if (y < 0) P1.im = -P1.im;
        // I_-n = I_n: for a negative integer order the K term vanishes.
        if (v < 0) P1.im = -P1.im;
        if (v < 0 && sin_t != 0) {
            const ExtReal K = real_bessel_k(mu, a);
            P2 = {K * (2 * sin_t * cos_l) * BESSEL_INV_PI,
                  K * (sin_l * (-2 * sin_t)) * BESSEL_INV_PI};
            if (y < 0) P2.im = -P2.im;
        }
    } else {
        P1 = {-I * sin_l, I * cos_l};
        if (y < 0) P1.im = -P1.im;
        const ExtReal K = real_bessel_k(mu, a);
        double b = 2;
        if (v < 0) {
            P1.re = -P1.re;
            P2.re = K * (cos_t * -2 * cos_l) * BESSEL_INV_PI;
            b = 2 * cos_t;
        } else {
            P2.re = K * (cos_l * -2) * BESSEL_INV_PI;
        }
        P2.im = K * (sin_l * b) * BESSEL_INV_PI;
        if (y < 0) P2.im = -P2.im;
    }
    write_result_texts(P1.re + P2.re, P1.im + P2.im);
}
