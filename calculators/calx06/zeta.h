// The Hurwitz zeta calculator's evaluation: Z(z,a) and dZ(z,a)/dz for
// 0 <= Re z <= 100, -100 <= Im z <= 100, 0 < a <= 10.
#pragma once

// Z(z,a) when `derivative` is false, dZ(z,a)/dz otherwise; the closed forms
// at z = 0 and z = 1, the Euler-Maclaurin sums elsewhere. Writes result_re
// and result_im, or "NOT CONVERGED" in both when the corrections do not
// settle.
void evaluate_zeta(double a, double x, double y, bool derivative);

// The two Euler-Maclaurin summations; each ends by writing the result.
void zeta_sum(double sigma, double tau, double a);
void zeta_derivative_sum(double sigma, double tau, double a);
