// The gamma calculator's displayed texts against mpmath, and its cases that
// follow from the algorithm's structure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "calculators/calx04/gamma.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx04_definition;

namespace {

struct GammaCase {
    const char* what;
    double p, x, y;
    ReferencePart re, im;
};

const GammaCase gamma_cases[] = {
#include "reference/calx04_values.inc"
};

// Clears the result buffers and calc_error before each call, so texts or a flag left by an earlier
// point cannot leak into the next check; callers then read result_re and result_im.
void evaluate(double p, double x, double y, bool incomplete)
{
    clear_result_buffers();
    calc_error = 0;
    evaluate_gamma(p, x, y, incomplete);
}

TEST(Calx04, DisplayedTextsAgainstMpmath)
{
    for (const GammaCase& c : gamma_cases) {
        // A nonzero p selects the incomplete function; rows with p = 0 go through the complete
        // one.
        evaluate(c.p, c.x, c.y, c.p != 0);
        EXPECT_TRUE(matches_reference(result_re, c.re))
            << c.what << ": real part " << result_re << ", reference " << c.re.rounded;
        EXPECT_TRUE(matches_reference(result_im, c.im))
            << c.what << ": imaginary part " << result_im << ", reference " << c.im.rounded;
    }
}

TEST(Calx04, IncompleteWithPZeroIsTheCompleteFunction)
{
    evaluate(0, 2.5, -7, false);
    // Copied into strings because the next evaluate overwrites the shared buffers.
    const std::string re = result_re, im = result_im;
    evaluate(0, 2.5, -7, true);
    EXPECT_EQ(re, result_re);
    EXPECT_EQ(im, result_im);
}

TEST(Calx04, RealArgumentGivesAnExactZeroImaginaryPart)
{
    const double points[][2] = {{0, 3.5}, {2, 3.5}, {50, 3.5}, {0.25, 700}};
    for (const auto& point : points) {
        evaluate(point[0], point[1], 0, point[0] != 0);
        EXPECT_STREQ(result_im, "0E+00") << point[0] << " " << point[1];
    }
    // tabulation_mode is global and must be switched back off afterwards, or later tests would see
    // the fixed-width texts with their leading sign space.
    tabulation_mode = true;
    evaluate(5, 1, 0, true);
    EXPECT_STREQ(result_re, " 6.737947E-03");
    EXPECT_STREQ(result_im, " 0.000000E+00");
    tabulation_mode = false;
}

// G(z+1) = z G(z): for z = 4 + 2i, G(5+2i) = (4+2i) G(4+2i).
TEST(Calx04, RecurrenceIdentity)
{
    evaluate(0, 4, 2, false);
    const double re4 = std::strtod(result_re, nullptr), im4 = std::strtod(result_im, nullptr);
    evaluate(0, 5, 2, false);
    const double re5 = std::strtod(result_re, nullptr), im5 = std::strtod(result_im, nullptr);
    // (4+2i)(re4 + i im4) = (4 re4 - 2 im4) + i (4 im4 + 2 re4); the 2e-6 relative margin allows
    // for the seven-digit rounding of the shown texts.
    EXPECT_NEAR(re5, 4 * re4 - 2 * im4, 2e-6 * std::abs(re5));
    EXPECT_NEAR(im5, 4 * im4 + 2 * re4, 2e-6 * std::abs(im5));
}

// Random admissible inputs: every text is a number text or a failure text.
TEST(Calx04, AdmissibleInputsGiveResultTexts)
{
    std::mt19937 random(4);
    std::uniform_real_distribution<double> re_z(1e-10, 1000), im_z(-500, 500), p(0, 10000),
        small_p(0, 50);
    for (int k = 0; k < 300; ++k) {
        // One point in three scales Re z by 1e-3, down to about 1e-13, to reach near the origin.
        const double x = k % 3 == 0 ? re_z(random) * 1e-3 : re_z(random);
        // Even k draws p from 0 to 50, odd k from 0 to 10000; every fourth point (k % 4 == 0) uses
        // the complete function instead.
        const double pp = k % 2 == 0 ? small_p(random) : p(random);
        evaluate(pp, x, im_z(random), k % 4 != 0);
        // "ERROR" is the only failure text; no admissible point should need it.
        EXPECT_TRUE(is_number_text(result_re)) << result_re;
        EXPECT_TRUE(is_number_text(result_im)) << result_im;
    }
}

TEST(Calx04, DefinitionTexts)
{
    EXPECT_STREQ(calx04_definition.exe_name, "CALX04.EXE");
    EXPECT_STREQ(calx04_definition.title.en, "Complex Gamma Function");
    EXPECT_STREQ(calx04_definition.titles[1].en, "INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)");
    EXPECT_STREQ(calx04_definition.inputs[0].disabled_text, "0");
    EXPECT_TRUE(calx04_definition.inputs[0].dependent);
    EXPECT_TRUE(calx04_definition.inputs[2].is_signed);
    EXPECT_FALSE(calx04_definition.inputs[1].is_signed);
}

}  // namespace
