// calx07, Struve Hv(z) and Lv(z): shown texts against mpmath
// (tests/reference/generate_struve.py), closed forms, the origin, input
// ranges and a sweep of random admissible inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "calculators/calx07/struve.h"
#include "result_texts.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"

extern const CalcDefinition calx07_definition;

namespace {

struct DecimalPart {
    long double mantissa;
    int exponent;
};

struct StruveRow {
    int choice;
    double v, x, y;
    DecimalPart re, im;
    double scale;  // log10 of the prefactor times the integral of the integrand bound
};

const StruveRow STRUVE_ROWS[] = {
#include "reference/struve_values.inc"
};

// A shown text "m.mmmmmmE+kk" as a decimal part; false if it is not a number.
bool parse_text(const std::string& text, DecimalPart& part)
{
    if (!is_number_text(text)) return false;
    const size_t e = text.find('E');
    part.mantissa = std::strtold(text.substr(0, e).c_str(), nullptr);
    part.exponent = std::atoi(text.c_str() + e + 1);
    return true;
}

// part / 10^shift as an extended number (0 far below the extended range).
long double scaled(const DecimalPart& part, double shift)
{
    if (part.mantissa == 0) return 0;
    const double k = part.exponent - shift;
    if (k < -4900) return 0;
    return part.mantissa * std::pow(10.0L, static_cast<long double>(k));
}

// The error the algorithm allows, relative to the yardstick of the row (the
// prefactor times the integral of |weight| cosh(Im(w) t)), from three sources:
//  - the trapezoid rule at the weight's endpoint: (1 - t^2)^(v - 1/2) at
//    t = 1 and sin(th)^(2v) at th = 0 are not smooth unless the exponent is
//    a whole number, which limits the error to order h^(1 + v + 1/2)
//    (t form, v >= 1/2) or h^(1 + 2v) (theta form), and to the regular h^2
//    otherwise; the constant grows with |w|^2 through the derivatives of
//    sin(wt), and with sqrt(v) as the weight narrows to width 1/sqrt(v)
//    while its end value stays 1;
//  - ln Gamma(v + 1/2) from real_lngamma_stirling, 2.5e-7 up to v = 1.5 and
//    about 1/(1188 (v + 1/2)^9) beyond, a relative error of the prefactor;
//  - rounding in the sum of up to 128598 samples, about 1e-16 per sample.
double allowed_error(const StruveRow& row)
{
    const double w_re = row.choice == 0 ? row.x : -row.y;
    const double w_im = row.choice == 0 ? row.y : row.x;
    double n = std::trunc((std::fabs(w_re) + 1) * 4000 / 3.141592653589793);
    if (n < 2000) n = 2000;
    const bool theta_form = row.v < 0.5;
    const double h = theta_form ? 1.5707963267948966 / n : 1 / n;
    const double singular = theta_form ? 2 * row.v : row.v - 0.5;
    double order = 2;
    if (singular != std::floor(singular)) order = std::fmin(2, 1 + singular);
    const double w2 = w_re * w_re + w_im * w_im;
    const double quadrature = 0.2 * std::pow(h, order) * (1 + w2) * std::sqrt(1 + row.v);
    const double a = row.v + 0.5;
    const double gamma = a <= 2 ? 2.5e-7 : 8.5e-4 / std::pow(a, 9) + 1e-15;
    return quadrature + gamma + 1e-16 * n;
}

// Every row, Hv and Lv: ordinary points, the real and imaginary axes of both
// signs (for Lv the second quadrant too, where the principal z^v must be
// kept), v = 0, 0.4999 / 0.5 (the two quadrature forms), the corners of the
// square, v = 100, and tiny z whose values lie far below the double range.
// The measured errors stay below a third of allowed_error.
TEST(Calx07, MatchesMpmath)
{
    for (const StruveRow& row : STRUVE_ROWS) {
        const ResultTexts texts = evaluate_texts(calx07_definition, {row.v, row.x, row.y}, row.choice);
        DecimalPart re, im;
        ASSERT_TRUE(parse_text(texts.re, re)) << texts.re;
        ASSERT_TRUE(parse_text(texts.im, im)) << texts.im;
        const double tolerance = allowed_error(row);
        const long double ref_re = scaled(row.re, row.scale);
        const long double ref_im = scaled(row.im, row.scale);
        // the shown seven digits round each part by up to 5e-7 of itself
        EXPECT_LE(std::fabs(scaled(re, row.scale) - ref_re), tolerance + 5.000001e-7L * std::fabs(ref_re))
            << "choice " << row.choice << " v=" << row.v << " z=(" << row.x << ", " << row.y << ") re " << texts.re;
        EXPECT_LE(std::fabs(scaled(im, row.scale) - ref_im), tolerance + 5.000001e-7L * std::fabs(ref_im))
            << "choice " << row.choice << " v=" << row.v << " z=(" << row.x << ", " << row.y << ") im " << texts.im;
    }
}

// Closed forms of order 1/2 on the positive real axis:
// H(1/2)(x) = sqrt(2/(pi x)) (1 - cos x), L(1/2)(x) = sqrt(2/(pi x)) (cosh x - 1).
// Order 1/2 takes the t form with weight 1, and the trapezoid sum of
// sin(wt) over [0, 1] with step h exceeds the integral by the factor
// 1 - (wh)^2/12 + O(h^4): w = x for Hv, where the grid has trunc((x + 1)
// 4000/pi) intervals, and w = ix for Lv, where the grid follows Re w = 0 and
// keeps 2000 intervals, so that Lv(1/2)(99.5) is 2e-4 too large. The test
// checks the shown value against the closed form times that factor.
TEST(Calx07, HalfOrderClosedForms)
{
    const long double pi = 3.14159265358979323846L;
    for (double x : {0.25, 1.0, 3.0, 30.0, 99.5}) {
        const long double root = std::sqrt(2 / (pi * x));
        const long double h_half = root * (1 - std::cos(static_cast<long double>(x)));
        const long double l_half = root * (std::cosh(static_cast<long double>(x)) - 1);
        const long double n_h = std::fmax(2000, std::trunc((x + 1) * 4000 / pi));
        const long double h_factor = 1 - std::pow(x / n_h, 2) / 12;
        const long double l_factor = 1 + std::pow(x / 2000, 2) / 12;
        const ResultTexts h = evaluate_texts(calx07_definition, {0.5, x, 0}, 0);
        const ResultTexts l = evaluate_texts(calx07_definition, {0.5, x, 0}, 1);
        EXPECT_NEAR(std::strtold(h.re.c_str(), nullptr) / (h_half * h_factor), 1, 6e-7) << "x = " << x << " " << h.re;
        EXPECT_EQ(h.im, "0E+00");
        EXPECT_NEAR(std::strtold(l.re.c_str(), nullptr) / (l_half * l_factor), 1, 6e-7) << "x = " << x << " " << l.re;
        // Lv of a real x is real: the rotation by e^(-i pi 3/4) leaves only
        // rounding in the imaginary part.
        EXPECT_LT(std::fabs(std::strtold(l.im.c_str(), nullptr)), 1e-15L * l_half) << l.im;
    }
    EXPECT_EQ(evaluate_texts(calx07_definition, {0.5, 1, 0}, 1).re, "4.333157E-01");
}

TEST(Calx07, OriginIsZeroForEveryOrder)
{
    for (double v : {0.0, 0.4999, 0.5, 37.25, 100.0}) {
        for (int chosen : {0, 1}) {
            const ResultTexts texts = evaluate_texts(calx07_definition, {v, 0, 0}, chosen);
            EXPECT_EQ(texts.re, "0E+00") << "v = " << v;
            EXPECT_EQ(texts.im, "0E+00") << "v = " << v;
        }
    }
    EXPECT_EQ(evaluate_texts(calx07_definition, {3, 0, 0}, 0, true).re, " 0.000000E+00");
}

// Hv(x) of a real x on either side of the origin: Hv(-x) = e^(i v pi) Hv(x)
// on the principal branch, which for a whole order is (-1)^v Hv(x) exactly.
TEST(Calx07, WholeOrdersAreOddOrEven)
{
    for (double v : {1.0, 2.0, 5.0}) {
        const ResultTexts plus = evaluate_texts(calx07_definition, {v, 6.5, 0}, 0);
        const ResultTexts minus = evaluate_texts(calx07_definition, {v, -6.5, 0}, 0);
        const std::string flipped = plus.re[0] == '-' ? plus.re.substr(1) : "-" + plus.re;
        EXPECT_EQ(minus.re, static_cast<int>(v) % 2 == 0 ? flipped : plus.re) << "v = " << v;
    }
}

TEST(Calx07, InputRangesAndCommandLine)
{
    std::string out, err;
    EXPECT_EQ(run_calx({"calx07", "v=-0.5", "re=1", "im=0"}, out, err), 2);
    EXPECT_EQ(err, "The numerical value of v : 0 <= v <= 100\n");
    EXPECT_EQ(run_calx({"struve", "v=1", "re=100.5", "im=0"}, out, err), 2);
    EXPECT_EQ(err, "The numerical value of Re(z) : -100 <= Re(z) <= 100\n");
    EXPECT_EQ(run_calx({"struve", "v=1", "re=1", "im=-101"}, out, err), 2);
    EXPECT_EQ(err, "The numerical value of Im(z) : -100 <= Im(z) <= 100\n");
    ASSERT_EQ(run_calx({"struve", "--choice", "1", "v=0.5", "re=1", "im=0"}, out, err), 0);
    EXPECT_EQ(out.substr(0, out.find('\n')), "STRUVE FUNCTION Lv(z)");
    EXPECT_NE(out.find("   Re(Lv(z)) = 4.333157E-01\n"), std::string::npos) << out;
}

// The exponent guard: |Im w| beyond 4500 cannot be admitted by the input
// ranges, but the evaluation itself refuses it with "ERROR".
TEST(Calx07, ExponentGuardWritesError)
{
    clear_result_buffers();
    evaluate_struve(0.25, 0, 5000, false);
    EXPECT_STREQ(result_re, "ERROR");
    EXPECT_STREQ(result_im, "ERROR");
    clear_result_buffers();
    evaluate_struve(2, 5000, 0, true);
    EXPECT_STREQ(result_re, "ERROR");
    EXPECT_STREQ(result_im, "ERROR");
}

// Random admissible inputs, and the corners, give well-formed number texts
// (never "nan", "inf" or "ERROR").
TEST(Calx07, SweepOfAdmissibleInputsGivesNumbers)
{
    std::mt19937 gen(70);
    std::uniform_real_distribution<double> order(0, 100), part(-100, 100), unit(0, 1);
    for (int chosen : {0, 1}) {
        for (int k = 0; k < 200; ++k) {
            double v = order(gen), x = part(gen), y = part(gen);
            if (k % 4 == 1) v = unit(gen);                 // near the switch of forms
            if (k % 4 == 2) x = std::pow(10.0, -300 * unit(gen));  // tiny real parts
            if (k % 8 == 3) y = 0;
            const ResultTexts texts = evaluate_texts(calx07_definition, {v, x, y}, chosen);
            EXPECT_TRUE(is_number_text(texts.re) && is_number_text(texts.im))
                << "choice " << chosen << " v=" << v << " z=(" << x << ", " << y << "): " << texts.re << " "
                << texts.im;
        }
    }
}

}  // namespace
