// The lower incomplete gamma calculator: displayed texts against mpmath,
// the common scale beyond the double range, and its failure text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculators/calx10/lower_gamma.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx10_definition;

namespace {

struct LowerGammaCase {
    const char* what;
    double p, x, y;
    ReferencePart re, im;
};

const LowerGammaCase cases[] = {
#include "reference/calx10_values.inc"
};

// Box order: p, Re(z), Im(z).
ResultTexts lower_gamma(double p, double x, double y, bool tabulating = false)
{
    return evaluate_texts(calx10_definition, {p, x, y}, 0, tabulating);
}

TEST(Calx10, DisplayedTextsAgainstMpmath)
{
    for (const LowerGammaCase& c : cases) {
        const ResultTexts texts = lower_gamma(c.p, c.x, c.y);
        EXPECT_TRUE(matches_reference(texts.re, c.re))
            << c.what << ": real part " << texts.re << ", reference " << c.re.rounded;
        EXPECT_TRUE(matches_reference(texts.im, c.im))
            << c.what << ": imaginary part " << texts.im << ", reference " << c.im.rounded;
    }
}

TEST(Calx10, ClosedForms)
{
    // g(z,1) = 1 - e^-z: series at z = 1, continued fraction at z = 5.
    EXPECT_EQ(lower_gamma(1, 1, 0).re, "6.321206E-01");
    EXPECT_EQ(lower_gamma(1, 5, 0).re, "9.932621E-01");
    // g(10000,1000) = G(1000) = 999!, e^5905 on the common scale.
    EXPECT_EQ(lower_gamma(1000, 10000, 0).re, "4.023873E+2564");
}

// A real limit gives an exactly real value in both regions.
TEST(Calx10, RealLimitGivesAnExactZeroImaginaryPart)
{
    const double points[][2] = {{1, 1}, {2.5, 3}, {2.5, 30}, {1000, 10000}, {0.5, 9000}};
    for (const auto& point : points) {
        EXPECT_EQ(lower_gamma(point[0], point[1], 0).im, "0E+00") << point[0] << " " << point[1];
    }
}

TEST(Calx10, ConjugateLimitGivesTheConjugate)
{
    const double points[][3] = {{2.5, 1, 2}, {7, 30, 40}};
    for (const auto& point : points) {
        const ResultTexts upper = lower_gamma(point[0], point[1], point[2]);
        const ResultTexts lower = lower_gamma(point[0], point[1], -point[2]);
        EXPECT_EQ(upper.re, lower.re);
        EXPECT_EQ(upper.im[0] == '-' ? upper.im.substr(1) : "-" + upper.im, lower.im);
    }
}

// g(z,p+1) = p g(z,p) - z^p e^-z, checked at a series point (|z| < p + 1)
// to the rounding of the shown digits.
TEST(Calx10, RecurrenceInTheOrder)
{
    const double p = 3, x = 1.5;
    const double gp = std::stod(lower_gamma(p, x, 0).re);
    const double gp1 = std::stod(lower_gamma(p + 1, x, 0).re);
    const double boundary = std::pow(x, p) * std::exp(-x);
    EXPECT_NEAR(gp1, p * gp - boundary, 2e-6 * gp1);
}

TEST(Calx10, TabulationRowsUseTheFixedWidthForm)
{
    const ResultTexts texts = lower_gamma(1, 1, 0, true);
    EXPECT_EQ(texts.re, " 6.321206E-01");
    EXPECT_EQ(texts.im, " 0.000000E+00");
}

// Random admissible inputs, the edges of the ranges among them: every text
// is a number or "NOT CONVERGED", never "nan" or "inf". Where p + 1 is
// admissible the shown values satisfy g(z,p+1) = p g(z,p) - z^p e^-z within
// TOLERANCE of the largest term (z^p e^-z formed here in long double on the
// logarithmic scale). The caps are today's counts of points with
// "NOT CONVERGED" in either evaluation and of points off the recurrence.
TEST(Calx10, AdmissibleInputsGiveResultTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    constexpr int MAX_FAILED = 0, MAX_OFF = 0;
    SweepTally tally;
    std::mt19937 random(10);
    std::uniform_real_distribution<double> order(1e-9, 1000), small(1e-9, 5), unit(0, 1),
        sign(-1, 1);
    const double scales[] = {1e-3, 1, 30, 1000, 10000};
    for (int k = 0; k < 400; ++k) {
        const double p = k % 2 == 0 ? small(random) : order(random);
        const double scale = scales[random() % 5];
        const double x = k % 9 == 0 ? 10000 : std::max(unit(random) * scale, 1e-10);
        const double y = k % 11 == 0 ? -10000 : sign(random) * scale * (k % 3 == 0 ? 0 : 1);
        const bool tabulating = k % 7 == 0;
        const std::string where = "p z: " + point_text({p, x, y});
        const ResultTexts texts = lower_gamma(p, x, y, tabulating);
        if (texts.re == "NOT CONVERGED") {
            EXPECT_EQ(texts.im, texts.re);
            tally.fail(where);
            continue;
        }
        EXPECT_TRUE(is_number_text(texts.re, tabulating)) << p << " " << x << " " << y << " " << texts.re;
        EXPECT_TRUE(is_number_text(texts.im, tabulating)) << p << " " << x << " " << y << " " << texts.im;
        if (p + 1 > 1000) continue;
        const ResultTexts next = lower_gamma(p + 1, x, y);
        std::complex<long double> g, g_next;
        if (!shown_value(texts.re, texts.im, g, tabulating) || !shown_value(next, g_next)) {
            tally.fail(where);
            continue;
        }
        const std::complex<long double> z(x, y);
        const std::complex<long double> power = std::exp(static_cast<long double>(p) * std::log(z) - z);
        if (!sums_to_zero({g_next, -static_cast<long double>(p) * g, power}, TOLERANCE)) {
            tally.miss(where + ": " + texts.re + " " + texts.im + ", " + next.re + " " + next.im);
        }
    }
    expect_within_caps(tally, "g(z,p+1) = p g(z,p) - z^p e^-z", MAX_FAILED, MAX_OFF);
}

TEST(Calx10, DefinitionTexts)
{
    EXPECT_STREQ(calx10_definition.exe_name, "CALX10.EXE");
    EXPECT_STREQ(calx10_definition.title.en, "Incomplete Complex Gamma Function");
    EXPECT_STREQ(calx10_definition.titles[0].en, "INCOMPLETE COMPLEX GAMMA FUNCTION g(z,p)");
    EXPECT_STREQ(calx10_definition.result_lines[0][0], "   Re(g(z,p)) = ");
    EXPECT_STREQ(calx10_definition.inputs[0].range_text, "0 < p <= 1000");
    EXPECT_STREQ(calx10_definition.inputs[2].range_text, "-10000 <= Im(z) <= 10000");
    EXPECT_TRUE(calx10_definition.inputs[2].is_signed);
    EXPECT_EQ(calx10_definition.layout.tabulation.x, 195);
    EXPECT_FALSE(calx10_definition.tabulation->fixed_range);
}

}  // namespace
