// The beta calculator's displayed texts against mpmath, and its cases that
// follow from the algorithm's structure.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculators/calx01/beta.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx01_definition;

namespace {

struct BetaCase {
    const char* what;
    double x, p_re, p_im, q_re, q_im;
    ReferencePart re, im;
};

const BetaCase beta_cases[] = {
#include "reference/calx01_values.inc"
};

// Box order: x, Re(p), Im(p), Re(q), Im(q); the incomplete function is
// chosen for x < 1, as the x box is only enabled then.
ResultTexts beta(double x, double p_re, double p_im, double q_re, double q_im,
                 bool tabulating = false)
{
    return evaluate_texts(calx01_definition, {x, p_re, p_im, q_re, q_im}, x < 1 ? 1 : 0,
                          tabulating);
}

TEST(Calx01, DisplayedTextsAgainstMpmath)
{
    for (const BetaCase& c : beta_cases) {
        const ResultTexts texts = beta(c.x, c.p_re, c.p_im, c.q_re, c.q_im);
        EXPECT_TRUE(matches_reference(texts.re, c.re))
            << c.what << ": real part " << texts.re << ", reference " << c.re.rounded;
        EXPECT_TRUE(matches_reference(texts.im, c.im))
            << c.what << ": imaginary part " << texts.im << ", reference " << c.im.rounded;
    }
}

TEST(Calx01, ClosedFormsShowExactly)
{
    EXPECT_EQ(beta(1, 1, 0, 1, 0).re, "1E+00");
    EXPECT_EQ(beta(1, 0.5, 0, 0.5, 0).re, "3.141593E+00");
    EXPECT_EQ(beta(0.25, 1, 0, 1, 0).re, "2.5E-01");
    EXPECT_EQ(beta(0.75, 1, 0, 1, 0).re, "7.5E-01");
    // 0.5^2/2 - 2 (0.5)^3/3 + 0.5^4/4
    EXPECT_EQ(beta(0.5, 2, 0, 3, 0).re, "5.729167E-02");
    // 0.01^500 / 500, far below the double range
    EXPECT_EQ(beta(0.01, 500, 0, 1, 0).re, "2E-1003");
}

// With real p, q and x every imaginary contribution is exactly 0, on either
// side of the turning point and for the complete function.
TEST(Calx01, RealParametersGiveAnExactZeroImaginaryPart)
{
    const double points[][3] = {{1, 2.5, 7}, {0.2, 3, 4}, {0.9, 3, 4}, {0.3, 2.77, 312.7},
                                {0.9999999, 500, 500}, {1e-7, 0.5, 0.5}};
    for (const auto& point : points) {
        EXPECT_EQ(beta(point[0], point[1], 0, point[2], 0).im, "0E+00")
            << point[0] << " " << point[1] << " " << point[2];
    }
}

// Conjugate parameters give the conjugate value.
TEST(Calx01, ConjugateParametersGiveTheConjugate)
{
    const ResultTexts upper = beta(0.4, 3, 20, 2, -7);
    const ResultTexts lower = beta(0.4, 3, -20, 2, 7);
    EXPECT_EQ(upper.re, lower.re);
    EXPECT_EQ(upper.im[0] == '-' ? upper.im.substr(1) : "-" + upper.im, lower.im);
}

TEST(Calx01, LimitsOfTheIncompleteFunction)
{
    const ResultTexts zero = beta(0, 3, 2, 4, -1);
    EXPECT_EQ(zero.re, "0E+00");
    EXPECT_EQ(zero.im, "0E+00");
    // x = 1 is the complete function, whichever way it is chosen.
    const ResultTexts complete = evaluate_texts(calx01_definition, {1, 3, 2, 4, -1}, 0);
    const ResultTexts at_one = evaluate_texts(calx01_definition, {1, 3, 2, 4, -1}, 1);
    EXPECT_EQ(complete.re, at_one.re);
    EXPECT_EQ(complete.im, at_one.im);
}

// B(x;p,q) + B(1-x;q,p) = B(p,q): the two sides of the turning point agree
// to the rounding of the shown seven digits (half a unit is at most 5e-7 of
// each shown value).
TEST(Calx01, ReflectionIdentity)
{
    const double x = 0.35, p_re = 4, p_im = 3, q_re = 6, q_im = -2;
    const ResultTexts left = beta(x, p_re, p_im, q_re, q_im);
    const ResultTexts right = beta(1 - x, q_re, q_im, p_re, p_im);
    const ResultTexts whole = beta(1, p_re, p_im, q_re, q_im);
    const auto rounding = [](const std::string& a, const std::string& b, const std::string& c) {
        return 5e-7 * (std::abs(std::stod(a)) + std::abs(std::stod(b)) + std::abs(std::stod(c)));
    };
    EXPECT_NEAR(std::stod(left.re) + std::stod(right.re), std::stod(whole.re),
                rounding(left.re, right.re, whole.re));
    EXPECT_NEAR(std::stod(left.im) + std::stod(right.im), std::stod(whole.im),
                rounding(left.im, right.im, whole.im));
}

TEST(Calx01, TabulationRowsUseTheFixedWidthForm)
{
    const ResultTexts texts = beta(0.25, 1, 0, 1, 0, true);
    EXPECT_EQ(texts.re, " 2.500000E-01");
    EXPECT_EQ(texts.im, " 0.000000E+00");
    EXPECT_EQ(beta(0, 1, 0, 1, 0, true).re, " 0.000000E+00");
}

// x a hair below 1 with Re q = 500: the mirrored series' prefactor
// (1 - x)^500 lies far below e^-4200 and the deficit beyond 4200 cannot be
// made up: "ERROR" (only reachable with more digits than the box holds).
TEST(Calx01, DeficitBeyondItsBoundIsAnError)
{
    const ResultTexts texts = beta(1 - 1e-15, 2, 0, 500, 0);
    EXPECT_EQ(texts.re, "ERROR");
    EXPECT_EQ(texts.im, "ERROR");
    EXPECT_NE(texts.error, 0);
}

// Random admissible inputs, the edges of the ranges among them: every text
// is a number or "ERROR", never "nan" or "inf".
TEST(Calx01, AdmissibleInputsGiveResultTexts)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> re(1e-10, 500), im(-200, 200), unit(0, 1);
    const double edges_re[] = {1e-10, 1e-3, 0.5, 1, 500};
    const double edges_im[] = {-200, 0, 200};
    const double edges_x[] = {0, 1e-7, 0.5, 0.9999999, 1};
    int errors = 0;
    for (int k = 0; k < 400; ++k) {
        const bool edge = k % 4 == 0;
        const double x = edge ? edges_x[random() % 5] : unit(random);
        const double p_re = edge ? edges_re[random() % 5] : re(random);
        const double q_re = edge ? edges_re[random() % 5] : re(random);
        const double p_im = edge ? edges_im[random() % 3] : im(random) * (k % 3 == 0 ? 0.01 : 1);
        const double q_im = edge ? edges_im[random() % 3] : im(random) * (k % 3 == 1 ? 0.01 : 1);
        const ResultTexts texts = beta(x, p_re, p_im, q_re, q_im, k % 7 == 0);
        if (texts.re == "ERROR") {
            EXPECT_EQ(texts.im, "ERROR");
            ++errors;
            continue;
        }
        EXPECT_TRUE(is_number_text(texts.re, k % 7 == 0)) << texts.re;
        EXPECT_TRUE(is_number_text(texts.im, k % 7 == 0)) << texts.im;
    }
    // "ERROR" stays the exception: a value that no series keeps reliably.
    EXPECT_LT(errors, 20);
}

TEST(Calx01, DefinitionTexts)
{
    EXPECT_STREQ(calx01_definition.exe_name, "CALX01.EXE");
    EXPECT_STREQ(calx01_definition.title.en, "Complex Beta Function");
    EXPECT_STREQ(calx01_definition.title.ja, "複素ベータ関数");
    EXPECT_STREQ(calx01_definition.titles[1].en, "INCOMPLETE COMPLEX BETA FUNCTION B(x,p,q)");
    EXPECT_STREQ(calx01_definition.choice_label.en, "Incomplete beta function");
    EXPECT_STREQ(calx01_definition.inputs[0].name, "x");
    EXPECT_TRUE(calx01_definition.inputs[0].dependent);
    EXPECT_STREQ(calx01_definition.inputs[0].disabled_text, "1");
    EXPECT_STREQ(calx01_definition.inputs[1].range_text, "0 < Re(p) <= 500");
    EXPECT_TRUE(calx01_definition.inputs[2].is_signed);
    EXPECT_FALSE(calx01_definition.inputs[3].is_signed);
    EXPECT_EQ(calx01_definition.layout.client_height, 264);
    EXPECT_EQ(calx01_definition.tabulation->variable_count, 4);
}

}  // namespace
