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
// 8.5E-189.
#include "bessel_neumann.h"

#include <cmath>

#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_i.h"
#include "calculators/bessel_common/real_bessel_k.h"
#include "calculators/bessel_common/rounding_guard.h"

GuardedComplex bessel_imaginary_axis(double v, double y, bool neumann)
{
    const double mu = std::fabs(v);
    const double a = std::fabs(y);
    const double sin_l = sin_pi(mu / 2);
    const double cos_l = cos_pi(mu / 2);
    const double sin_t = sin_pi(mu);
    const double cos_t = cos_pi(mu);
    // The rounding of the sines and cosines of mu pi/2 and mu pi (0 for the
    // exact values of integer and half-odd orders).
    const ExtReal e_l = pi_multiple_error(mu / 2);
    const ExtReal e_t = pi_multiple_error(mu);
    const Guarded I = real_bessel_i(mu, a);
    ExtComplex P1;
    ExtComplex P2 = {0, 0};
    ExtComplex error;
    if (!neumann) {
        P1 = {I.value * cos_l, I.value * sin_l};
        error = {scaled_error(I, cos_l, e_l), scaled_error(I, sin_l, e_l)};
        if (y < 0) P1.im = -P1.im;
        // I_-n = I_n: for a negative integer order the K term vanishes.
        if (v < 0) P1.im = -P1.im;
        if (v < 0 && sin_t != 0) {
            const Guarded K = real_bessel_k(mu, a);
            P2 = {K.value * (2 * sin_t * cos_l) * BESSEL_INV_PI,
                  K.value * (sin_l * (-2 * sin_t)) * BESSEL_INV_PI};
            if (y < 0) P2.im = -P2.im;
            const ExtReal e_re = 2 * (std::fabs(sin_t) * e_l + std::fabs(cos_l) * e_t);
            const ExtReal e_im = 2 * (std::fabs(sin_t) * e_l + std::fabs(sin_l) * e_t);
            error.re += scaled_error(K, 2 * sin_t * cos_l, e_re) * BESSEL_INV_PI;
            error.im += scaled_error(K, 2 * sin_l * sin_t, e_im) * BESSEL_INV_PI;
        }
    } else {
        P1 = {-I.value * sin_l, I.value * cos_l};
        error = {scaled_error(I, sin_l, e_l), scaled_error(I, cos_l, e_l)};
        if (y < 0) P1.im = -P1.im;
        const Guarded K = real_bessel_k(mu, a);
        double b = 2;
        ExtReal b_error = 0;
        if (v < 0) {
            P1.re = -P1.re;
            P2.re = K.value * (cos_t * -2 * cos_l) * BESSEL_INV_PI;
            error.re += scaled_error(K, 2 * cos_t * cos_l,
                                     2 * (std::fabs(cos_t) * e_l + std::fabs(cos_l) * e_t)) *
                        BESSEL_INV_PI;
            b = 2 * cos_t;
            b_error = 2 * e_t;
        } else {
            P2.re = K.value * (cos_l * -2) * BESSEL_INV_PI;
            error.re += scaled_error(K, 2 * cos_l, 2 * e_l) * BESSEL_INV_PI;
        }
        P2.im = K.value * (sin_l * b) * BESSEL_INV_PI;
        error.im += scaled_error(K, sin_l * b, std::fabs(b) * e_l + std::fabs(sin_l) * b_error) *
                    BESSEL_INV_PI;
        if (y < 0) P2.im = -P2.im;
    }
    return {{P1.re + P2.re, P1.im + P2.im}, error};
}
