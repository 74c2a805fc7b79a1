// The incomplete beta calculator with a complex limit: displayed texts
// against mpmath (the series and the continued fraction), its closed forms
// and its tabulation description.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculators/calx08/complex_limit_beta.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx08_definition;

namespace {

struct IncompleteBetaCase {
    const char* what;
    double p, q, x, y;
    ReferencePart re, im;
};

const IncompleteBetaCase cases[] = {
#include "reference/calx08_values.inc"
};

// Box order: p, q, Re(z), Im(z).
ResultTexts incomplete_beta(double p, double q, double x, double y, bool tabulating = false)
{
    // Calculator choice 0 is always passed, since the calx08 definition has no choice box; the
    // values go in box order p, q, Re(z), Im(z).
    return evaluate_texts(calx08_definition, {p, q, x, y}, 0, tabulating);
}

TEST(Calx08, DisplayedTextsAgainstMpmath)
{
    // Each row comes from the generated include and carries the mpmath value of B(z,p,q) for z = x
    // + iy, one ReferencePart per part.
    for (const IncompleteBetaCase& c : cases) {
        const ResultTexts texts = incomplete_beta(c.p, c.q, c.x, c.y);
        EXPECT_TRUE(matches_reference(texts.re, c.re))
            << c.what << ": real part " << texts.re << ", reference " << c.re.rounded;
        EXPECT_TRUE(matches_reference(texts.im, c.im))
            << c.what << ": imaginary part " << texts.im << ", reference " << c.im.rounded;
    }
}

TEST(Calx08, ClosedFormsShowExactly)
{
    // p = q = 1: B(z,1,1) = z on both sides of the turning point 1/2.
    const ResultTexts mirrored = incomplete_beta(1, 1, 0.5, 0.5);
    // With B(z,1,1) = z, z = 0.5 + 0.5i must show exactly 0.5 in both parts; the shortest text
    // drops trailing zeros, so it is "5E-01".
    EXPECT_EQ(mirrored.re, "5E-01");
    EXPECT_EQ(mirrored.im, "5E-01");
    const ResultTexts direct = incomplete_beta(1, 1, 0.25, 0);
    EXPECT_EQ(direct.re, "2.5E-01");
    EXPECT_EQ(direct.im, "0E+00");
    // 0.3^2/2 - 2 (0.3)^3/3 + 0.3^4/4
    EXPECT_EQ(incomplete_beta(2, 3, 0.3, 0).re, "2.9025E-02");
}

// z^p / p for q = 1, far below the double range: 1e-1000 / 500.
TEST(Calx08, ResultsBeyondTheDoubleRange)
{
    // For q = 1 the value is z^p / p: 0.01^500 / 500 = 1e-1000 / 500 = 2e-1003, and 1e-5^500 / 500
    // = 2e-2503, both far below the double range, so the shown exponent must come from a wider
    // representation.
    EXPECT_EQ(incomplete_beta(500, 1, 0.01, 0).re, "2E-1003");
    EXPECT_EQ(incomplete_beta(500, 1, 1e-5, 0).re, "2E-2503");
}

TEST(Calx08, ConjugateLimitGivesTheConjugate)
{
    const ResultTexts upper = incomplete_beta(3.5, 7, 0.3, 0.4);
    const ResultTexts lower = incomplete_beta(3.5, 7, 0.3, -0.4);
    // For real p and q, B(conj z) = conj B(z); prefixing "-" to the upper text assumes its
    // imaginary part is positive and shown without a sign.
    EXPECT_EQ(upper.re, lower.re);
    EXPECT_EQ("-" + upper.im, lower.im);
}

TEST(Calx08, TabulationRowsUseTheFixedWidthForm)
{
    const ResultTexts texts = incomplete_beta(1, 1, 0.25, 0, true);
    // Tabulation rows use a fixed width: a sign slot (a space here) and seven significant digits,
    // even for 0.25 and 0.
    EXPECT_EQ(texts.re, " 2.500000E-01");
    EXPECT_EQ(texts.im, " 0.000000E+00");
}

// Random admissible inputs: every text is a number or one of the two
// failure texts, never "nan" or "inf".
TEST(Calx08, AdmissibleInputsGiveResultTexts)
{
    std::mt19937 random(8);
    std::uniform_real_distribution<double> parameter(1e-9, 500), small(1e-9, 3), unit(1e-9, 1),
        sign(-1, 1);
    int numbers = 0;
    for (int k = 0; k < 400; ++k) {
        const double p = k % 3 == 0 ? small(random) : parameter(random);
        const double q = k % 5 == 0 ? small(random) : parameter(random);
        // Re(z) must lie strictly inside (0, 1); the distribution's lower bound keeps x above 0
        // and the min keeps it below 1.
        const double x = std::min(unit(random), 0.999999999);
        // k % 4 picks |Im z| = 0.999999999, 0.1 or 1 (two cases of four), with a random sign.
        const double y = sign(random) * (k % 4 == 0 ? 0.999999999 : k % 4 == 1 ? 0.1 : 1);
        const bool tabulating = k % 7 == 0;
        const ResultTexts texts = incomplete_beta(p, q, x, y, tabulating);
        // A failure text fills both parts, so only the real part is tested and the imaginary part
        // must match it.
        if (texts.re == "ERROR" || texts.re == "NOT CONVERGED") {
            EXPECT_EQ(texts.im, texts.re);
            continue;
        }
        ++numbers;
        EXPECT_TRUE(is_number_text(texts.re, tabulating)) << texts.re;
        EXPECT_TRUE(is_number_text(texts.im, tabulating)) << texts.im;
    }
    // The floor of 300 numbers out of 400 keeps failure texts from passing the sweep unnoticed.
    EXPECT_GT(numbers, 300);
}

TEST(Calx08, DefinitionAndFixedRangeTabulation)
{
    EXPECT_STREQ(calx08_definition.exe_name, "CALX08.EXE");
    EXPECT_STREQ(calx08_definition.title.en, "Incomplete Complex Beta Function");
    EXPECT_STREQ(calx08_definition.titles[0].ja, "不完全複素ベータ関数 B(z,p,q)");
    EXPECT_FALSE(calx08_definition.has_choice_box);
    EXPECT_STREQ(calx08_definition.inputs[2].range_text, "0 < Re(z) < 1");
    // The open flags match the strict inequalities in the range text.
    EXPECT_TRUE(calx08_definition.inputs[2].low_open && calx08_definition.inputs[2].high_open);
    EXPECT_TRUE(calx08_definition.inputs[3].is_signed);
    const TabulationDescription& tabulation = *calx08_definition.tabulation;
    EXPECT_TRUE(tabulation.fixed_range);
    EXPECT_EQ(tabulation.variables[0].lo, 0);
    EXPECT_EQ(tabulation.variables[0].hi, 1);
    EXPECT_EQ(tabulation.variables[1].lo, -1);
    EXPECT_TRUE(tabulation.variables[1].snap_to_zero);
    EXPECT_FALSE(tabulation.variables[0].snap_to_zero);
}

}  // namespace
