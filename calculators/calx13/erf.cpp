// The unnormalised error function and its complement,
//   Erf(z) = integral from 0 to z of exp(-t^2) dt,
//   Erfc(z) = integral from z to infinity of exp(-t^2) dt = sqrt(pi)/2 - Erf(z).
//
// Method: for |z|^2 < 20 the power series
//   Erf(z) = e^(-z^2) z sum (2z^2)^n / (1 3 5 ... (2n+1)),
// summed to 200 terms, by which it has converged, except right of x = 2,
// where Erfc(z) comes from its continued fraction (erfc_fraction.h) so that
// a small Erfc(z) and the small imaginary part of Erf(z) near the real axis
// keep their digits instead of being left over from sqrt(pi)/2 - Erf(z);
// for |z|^2 >= 20 the
// asymptotic series
//   Erfc(z) ~ e^(-z^2) / (2z) sum (-1)^n (2n-1)!! / (2z^2)^n,
// summed to 200 partial sums that an in-place iterated Aitken process
// accelerates; an accelerated value farther than ten smallest terms from the
// series summed through its smallest term is replaced by that sum. A left
// half-plane argument is reflected, Erf(-z) = -Erf(z). The factor
// |e^(-z^2)| = e^(y^2 - x^2) is kept as a natural-log offset beside each
// part wherever it would leave the extended range, so results up to e^10000
// are shown.
//
// Accuracy against mpmath (tests/reference/erf_values.inc, and 3000 random
// points): inside |z|^2 < 20 the error is below 1e-15 of |Erf(z)|, and right
// of x = 2 of |Erfc(z)| (the rotation e^(-2ixy) is taken in double precision,
// e^(-x^2) through the kernel's double-valued ln 2); outside, below 3.2e-9 of
// |Erfc(z)| near |z|^2 = 20, falling off like e^(-|z|^2). Parts much
// smaller than the series' value carry that absolute error.
//
// Accuracy against mpmath, 200 admissible points per function, seed 1
// (docs/accuracy.md): Erf(z) 200 of 200 correct; Erfc(z) 200 of 200 correct;
// largest error 4.4e-7 of the larger part.
// Failure texts: "NOT CONVERGED" where the acceleration of the asymptotic
// series fails.
#include "erf.h"
#include "erfc_fraction.h"

#include <cstring>

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/complex_ops.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

constexpr ExtReal HALF_SQRT_PI = 0.886226925452758052L;
constexpr ExtReal ERF_SERIES_LIMIT = 20;
constexpr int ERF_TERMS = 200;
constexpr ExtReal FRACTION_MIN_X = 2;
constexpr ExtReal AITKEN_EPS = 1e-11;  // the double nearest 1e-11, widened
constexpr ExtReal EXP_OFFSET_LIMIT = 4500;

// One result part: the value part * e^offset.
struct OffsetPart {
    ExtReal part;
    ExtReal offset;
};

struct OffsetResult {
    OffsetPart re;
    OffsetPart im;
};

// K + sigma * V * e^D, with e^D evaluated only where it stays in range: far
// above the range the constant vanishes beside the product, far below it the
// real part is the constant alone and the product's imaginary part keeps its
// offset.
OffsetResult constant_plus_scaled(ExtReal K, int sigma, ExtReal Vr, ExtReal Vi, ExtReal D)
{
    if (D > EXP_OFFSET_LIMIT) return {{sigma * Vr, D}, {sigma * Vi, D}};
    if (D >= -EXP_OFFSET_LIMIT) {
        const ExtReal E = ext_exp(D);
        return {{K + sigma * E * Vr, 0}, {sigma * E * Vi, 0}};
    }
    return {{K, 0}, {sigma * Vi, D}};
}

// The text of part * e^offset; the sign flag is the part's sign, turned over
// when `negate` is set.
void write_offset_part(char* out, OffsetPart p, bool negate)
{
    if (p.part > 0) {
        format_scientific(out, static_cast<double>((ext_log(p.part) + p.offset) * log10_e()),
                          negate);
    } else if (p.part < 0) {
        format_scientific(out, static_cast<double>((ext_log(-p.part) + p.offset) * log10_e()),
                          !negate);
    } else {
        std::strcpy(out, zero_text());
    }
}

// The 200 partial sums of a series, and where its smallest term lies.
struct SeriesSums {
    ExtReal re[ERF_TERMS];
    ExtReal im[ERF_TERMS];
    int smallest;          // index of the term of least modulus
    ExtReal smallest_abs;  // its modulus
};

// Partial sums of the series whose terms have the ratio q(n) to the term
// before, starting from the term 1.
template <typename Ratio>
void partial_sums(SeriesSums& T, Ratio q)
{
    ExtReal t_re = 1;
    ExtReal t_im = 0;
    T.re[0] = 1;
    T.im[0] = 0;
    T.smallest = 0;
    ExtReal smallest_norm = 1;
    for (int n = 1; n < ERF_TERMS; ++n) {
        ExtReal q_re, q_im;
        q(n, q_re, q_im);
        const ExtReal re = t_re * q_re - t_im * q_im;
        t_im = t_re * q_im + t_im * q_re;
        t_re = re;
        T.re[n] = T.re[n - 1] + t_re;
        T.im[n] = T.im[n - 1] + t_im;
        const ExtReal norm = t_re * t_re + t_im * t_im;
        if (norm < smallest_norm) {
            smallest_norm = norm;
            T.smallest = n;
        }
    }
    T.smallest_abs = ext_sqrt(smallest_norm);
}

// The asymptotic series summed through its smallest term is within about
// that term of its value. An accelerated value farther from it than
// TRUNCATION_CHECK smallest terms is a false hit of the acceleration.
constexpr ExtReal TRUNCATION_CHECK = 10;

bool near(ExtReal a, ExtReal b, ExtReal bound)
{
    return -bound <= a - b && a - b <= bound;
}

// V = (the prefactor without e^D) times the sum of the power series
// (Erf(z) = e^D V) or, for `asymptotic`, of the asymptotic series
// (Erfc(z) = e^D V), at x + iy in the right half-plane; false where the
// acceleration of the asymptotic series fails.
bool series_value(ExtReal x, ExtReal y, bool asymptotic, double cos_theta, double sin_theta,
                  ExtComplex& V)
{
    const ExtReal wr = 2 * (x * x - y * y);  // w = 2z^2
    const ExtReal wi = 2 * (2 * x * y);
    const ExtReal r2 = x * x + y * y;
    SeriesSums T;
    if (asymptotic) {
        const ExtReal m = wr * wr + wi * wi;
        partial_sums(T, [&](int n, ExtReal& q_re, ExtReal& q_im) {
            q_re = -(2 * n - 1) * wr / m;  // -(2n-1) / w
            q_im = (2 * n - 1) * wi / m;
        });
    } else {
        partial_sums(T, [&](int n, ExtReal& q_re, ExtReal& q_im) {
            q_re = wr / (2 * n + 1);  // w / (2n+1)
            q_im = wi / (2 * n + 1);
        });
    }

    // The power series has converged within its 200 terms (for |2z^2| < 40
    // the last term is below 1e-114 of the largest), so its last partial sum
    // is its value. Accelerating it would be harmful: the iterated Aitken
    // process can meet a second difference within 1e-11 at a high level
    // built from the early, still growing partial sums and accept a value
    // far from the sum. The divergent asymptotic series needs the process,
    // and its value is checked against the sum through the smallest term.
    ExtReal a = T.re[ERF_TERMS - 1];
    ExtReal b = T.im[ERF_TERMS - 1];
    if (asymptotic) {
        const ExtReal truncated_re = T.re[T.smallest];
        const ExtReal truncated_im = T.im[T.smallest];
        if (!iterated_aitken(T.re, a) || !iterated_aitken(T.im, b)) {
            return false;
        }
        const ExtReal bound = TRUNCATION_CHECK * T.smallest_abs;
        if (!near(a, truncated_re, bound) || !near(b, truncated_im, bound)) {
            a = truncated_re;
            b = truncated_im;
        }
    }

    // V = (prefactor without e^D) * (a + ib).
    ExtReal P, Q;
    if (asymptotic) {
        // e^(-2ixy) / (2z)
        P = (x * cos_theta - y * sin_theta) * 0.5L / r2;
        Q = (x * sin_theta + y * cos_theta) * -0.5L / r2;
    } else {
        // z e^(-2ixy)
        P = x * cos_theta + y * sin_theta;
        Q = y * cos_theta - x * sin_theta;
    }
    V = {P * a - Q * b, P * b + Q * a};
    return true;
}

}  // namespace

bool iterated_aitken(ExtReal* T, ExtReal& result)
{
    for (int k = 0; k < ERF_TERMS; ++k) {
        for (int j = k; j >= 2; j -= 2) {
            const ExtReal h = (T[j] - 2 * T[j - 1]) + T[j - 2];
            if (-AITKEN_EPS <= h && h <= AITKEN_EPS) {
                result = T[j];
                return true;
            }
            const ExtReal d = T[j] - T[j - 1];
            T[j - 2] = T[j] - d * d / h;
        }
    }
    return false;
}

void evaluate_erf(double x_in, double y_in, bool complementary)
{
    if (x_in == 0 && y_in == 0) {
        if (complementary) {
            std::strcpy(result_re, tabulation_mode ? " 8.862269E-01" : "8.862269E-01");
        } else {
            std::strcpy(result_re, zero_text());
        }
        std::strcpy(result_im, zero_text());
        return;
    }

    // Erf(-z) = -Erf(z): work in the right half-plane.
    const bool reflected = x_in < 0;
    const ExtReal x = reflected ? -x_in : x_in;
    const ExtReal y = reflected ? -y_in : y_in;

    const ExtReal r2 = x * x + y * y;
    const ExtReal D = y * y - x * x;  // e^(-z^2) = e^D (cos theta - i sin theta)
    const double theta = static_cast<double>(2 * x * y);
    const double cos_theta = dcos(theta);
    const double sin_theta = dsin(theta);
    const bool asymptotic = r2 >= ERF_SERIES_LIMIT;

    // Beyond x = 2 inside the circle, where sqrt(pi)/2 - Erf(z) would cancel
    // the digits of a small Erfc(z), Erfc comes from its continued fraction:
    // V = e^(-2ixy) K / 2.
    ExtComplex V;
    ExtComplex K;
    const bool fraction = !asymptotic && x >= FRACTION_MIN_X && erfc_fraction({x, y}, K);
    if (fraction) {
        V = cx_mul({0.5L * cos_theta, -0.5L * sin_theta}, K);
    } else if (!series_value(x, y, asymptotic, cos_theta, sin_theta, V)) {
        write_failure("NOT CONVERGED");
        return;
    }
    const ExtReal Vr = V.re;
    const ExtReal Vi = V.im;
    const bool erfc_given = asymptotic || fraction;

    // V gives Erf (power series) or Erfc (asymptotic series, continued
    // fraction) at the reflected point; the other function and the reflection follow from
    // Erfc = H - Erf and Erf(-z) = -Erf(z).
    const ExtReal H = HALF_SQRT_PI;
    OffsetResult r;
    if (!complementary) {
        r = erfc_given ? constant_plus_scaled(H, -1, Vr, Vi, D) : OffsetResult{{Vr, D}, {Vi, D}};
    } else if (!reflected) {
        r = erfc_given ? OffsetResult{{Vr, D}, {Vi, D}} : constant_plus_scaled(H, -1, Vr, Vi, D);
    } else {
        r = erfc_given ? constant_plus_scaled(2 * H, -1, Vr, Vi, D)
                       : constant_plus_scaled(H, +1, Vr, Vi, D);
    }

    if (x_in == 0) {
        r.re = complementary ? OffsetPart{H, 0} : OffsetPart{0, 0};
    } else if (y_in == 0) {
        r.im = {0, 0};
    }

    const bool negate = !complementary && reflected;
    write_offset_part(result_re, r.re, negate);
    write_offset_part(result_im, r.im, negate);
}
