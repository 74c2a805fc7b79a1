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

// One unit of the seventh digit of a reference part (scaled as the part):
// the shown text is the correctly rounded value or its neighbour. A part
// below 1e-10 of the other may be shown as 0E+00, or as anything as small.
long double allowed_error(const DecimalPart& part, long double scaled_part, long double larger)
{
    if (std::fabs(scaled_part) <= 1e-10L * larger) return 1e-10L * larger;
    return std::fabs(scaled_part) * 1e-6L / std::fabs(part.mantissa) * 1.000001L;
}

// Every row, Hv and Lv: ordinary points, the real and imaginary axes of both
// signs (for Lv the second quadrant too, where the principal z^v must be
// kept), v = 0, 0.4999 / 0.5 (the two quadrature forms), the corners of the
// square, v = 100, tiny z whose values lie far below the double range, small
// orders and large |z| (the series and the tanh-sinh integral): every part
// within one unit of its seventh digit.
TEST(Calx07, MatchesMpmath)
{
    for (const StruveRow& row : STRUVE_ROWS) {
        const ResultTexts texts = evaluate_texts(calx07_definition, {row.v, row.x, row.y}, row.choice);
        DecimalPart re, im;
        ASSERT_TRUE(parse_text(texts.re, re)) << texts.re;
        ASSERT_TRUE(parse_text(texts.im, im)) << texts.im;
        const long double ref_re = scaled(row.re, row.scale);
        const long double ref_im = scaled(row.im, row.scale);
        const long double larger = std::fmax(std::fabs(ref_re), std::fabs(ref_im));
        EXPECT_LE(std::fabs(scaled(re, row.scale) - ref_re), allowed_error(row.re, ref_re, larger))
            << "choice " << row.choice << " v=" << row.v << " z=(" << row.x << ", " << row.y << ") re " << texts.re;
        EXPECT_LE(std::fabs(scaled(im, row.scale) - ref_im), allowed_error(row.im, ref_im, larger))
            << "choice " << row.choice << " v=" << row.v << " z=(" << row.x << ", " << row.y << ") im " << texts.im;
    }
}

// Closed forms of order 1/2 on the positive real axis:
// H(1/2)(x) = sqrt(2/(pi x)) (1 - cos x), L(1/2)(x) = sqrt(2/(pi x)) (cosh x - 1),
// to seven digits; Lv of a real x is real.
TEST(Calx07, HalfOrderClosedForms)
{
    const long double pi = 3.14159265358979323846L;
    for (double x : {0.25, 1.0, 3.0, 30.0, 99.5}) {
        const long double root = std::sqrt(2 / (pi * x));
        const long double h_half = root * (1 - std::cos(static_cast<long double>(x)));
        const long double l_half = root * (std::cosh(static_cast<long double>(x)) - 1);
        const ResultTexts h = evaluate_texts(calx07_definition, {0.5, x, 0}, 0);
        const ResultTexts l = evaluate_texts(calx07_definition, {0.5, x, 0}, 1);
        EXPECT_NEAR(std::strtold(h.re.c_str(), nullptr) / h_half, 1, 6e-7) << "x = " << x << " " << h.re;
        EXPECT_EQ(h.im, "0E+00");
        EXPECT_NEAR(std::strtold(l.re.c_str(), nullptr) / l_half, 1, 6e-7) << "x = " << x << " " << l.re;
        EXPECT_EQ(l.im, "0E+00");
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

// The grid's exponent guard: |Im w| beyond 4500 cannot be admitted by the
// input ranges, but the grid itself refuses it.
TEST(Calx07, GridExponentGuard)
{
    ExtComplex value, error;
    ExtReal offset = 0;
    EXPECT_FALSE(struve_value(0.25, 0, 5000, false, value, offset, error));
    EXPECT_FALSE(struve_value(2, 5000, 0, true, value, offset, error));
    EXPECT_TRUE(struve_value(2, 5, 1, true, value, offset, error));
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
