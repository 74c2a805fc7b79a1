// calx13: the displayed texts of the unnormalised error functions against
// mpmath (tests/reference/generate_erf.py), the origin and the axes, the
// tabulation forms, the acceleration, and a sweep of the admissible square.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculators/calx13/erf.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

namespace {

struct ErfCase {
    double x, y;
    int choice;
    const char* what;
    ReferencePart re;  // within the relative error the method allows in each part
    ReferencePart im;
};

const ErfCase erf_cases[] = {
#include "reference/erf_values.inc"
};

void evaluate(double x, double y, int function)
{
    clear_result_buffers();
    evaluate_erf(x, y, function == 1);
}

class ErfTest : public ::testing::Test {
protected:
    void TearDown() override { tabulation_mode = false; }
};

// Each text is the correctly rounded reference, or lies within the error the
// method allows (generate_erf.py, `tolerance`) of it: near 1e-9 relative for
// most parts, more for a part far smaller than the series' value.
TEST_F(ErfTest, ShowsTheReferenceValues)
{
    for (const ErfCase& c : erf_cases) {
        SCOPED_TRACE(::testing::Message() << (c.choice ? "Erfc(" : "Erf(") << c.x << ", " << c.y
                                          << "): " << c.what);
        evaluate(c.x, c.y, c.choice);
        EXPECT_TRUE(matches_reference(result_re, c.re)) << result_re << ", expected " << c.re.rounded;
        EXPECT_TRUE(matches_reference(result_im, c.im)) << result_im << ", expected " << c.im.rounded;
    }
}

TEST_F(ErfTest, OriginIsWrittenWithoutComputing)
{
    evaluate(0, 0, 0);
    EXPECT_STREQ(result_re, "0E+00");
    EXPECT_STREQ(result_im, "0E+00");
    evaluate(0, 0, 1);
    EXPECT_STREQ(result_re, "8.862269E-01");
    EXPECT_STREQ(result_im, "0E+00");
}

TEST_F(ErfTest, TabulationUsesTheFixedWidthForm)
{
    tabulation_mode = true;
    evaluate(0, 0, 0);
    EXPECT_STREQ(result_re, " 0.000000E+00");
    EXPECT_STREQ(result_im, " 0.000000E+00");
    evaluate(0, 0, 1);
    EXPECT_STREQ(result_re, " 8.862269E-01");
    EXPECT_STREQ(result_im, " 0.000000E+00");
    evaluate(-1, 0, 0);  // sqrt(pi)/2 erf(-1)
    EXPECT_STREQ(result_re, "-7.468241E-01");
    EXPECT_STREQ(result_im, " 0.000000E+00");
    evaluate(1, 100, 1);
    EXPECT_EQ(result_re[0], ' ');
    EXPECT_EQ(std::string(result_re).size(), std::string(" 1.422497E+4340").size());
}

// On the imaginary axis Erf is imaginary and Re Erfc is sqrt(pi)/2 exactly,
// whatever the series gives; on the real axis both are real.
TEST_F(ErfTest, AxesHaveExactParts)
{
    for (double y : {0.3, -2.0, 4.4, 4.5, -50.0, 100.0}) {
        evaluate(0, y, 0);
        EXPECT_STREQ(result_re, "0E+00") << y;
        evaluate(0, y, 1);
        EXPECT_STREQ(result_re, "8.862269E-01") << y;
    }
    for (double x : {0.3, -2.0, 4.4, 4.5, -50.0, 100.0}) {
        for (int function : {0, 1}) {
            evaluate(x, 0, function);
            EXPECT_STREQ(result_im, "0E+00") << x << " " << function;
        }
    }
}

// Geometric partial sums: the first Aitken level is already the limit, so
// the next level's second difference vanishes and the limit is accepted.
TEST(IteratedAitken, AcceptsTheLimitOfAGeometricSequence)
{
    ExtReal T[200];
    ExtReal term = 1;
    T[0] = 1;
    for (int n = 1; n < 200; ++n) {
        term *= -0.9L;
        T[n] = T[n - 1] + term;
    }
    ExtReal result = 0;
    ASSERT_TRUE(iterated_aitken(T, result));
    EXPECT_NEAR(static_cast<double>(result), 1 / 1.9, 1e-15);
}

TEST(IteratedAitken, AcceptsAConstantSequenceAtOnce)
{
    ExtReal T[200];
    for (ExtReal& t : T) t = 0.25L;
    ExtReal result = 0;
    ASSERT_TRUE(iterated_aitken(T, result));
    EXPECT_EQ(result, 0.25L);
}

// A sequence cycling through three values has no limit: every Aitken level
// keeps cycling, no second difference vanishes, and the process fails.
TEST(IteratedAitken, FailsOnASequenceWithoutLimit)
{
    const ExtReal cycle[3] = {0, 1, 3};
    ExtReal T[200];
    for (int n = 0; n < 200; ++n) T[n] = cycle[n % 3];
    ExtReal result = 0;
    EXPECT_FALSE(iterated_aitken(T, result));
}

// The definition through the command line: the range ends are closed, the
// initial Im(z) is 0, and the file lines name the chosen function.
TEST(ErfDefinition, ChecksTheRangeAndPrintsTheFileLines)
{
    const CalxRun runs[] = {
        {{"calx13", "re=1"}, 0,
         "COMPLEX ERROR FUNCTION Erf(z)\n   Re(z) = 1\n   Im(z) = 0\n"
         "   Re(Erf(z)) = 7.468241E-01\n   Im(Erf(z)) = 0E+00\n",
         ""},
        {{"erf", "--choice", "1", "re=0", "im=0"}, 0,
         "COMPLEX ERROR FUNCTION Erfc(z)\n   Re(z) = 0\n   Im(z) = 0\n"
         "   Re(Erfc(z)) = 8.862269E-01\n   Im(Erfc(z)) = 0E+00\n",
         ""},
        {{"calx13", "re=100.00001"}, 2, "", "The numerical value of Re(z) : -100 <= Re(z) <= 100\n"},
        {{"calx13", "re=-100", "im=-100.5"}, 2, "",
         "The numerical value of Im(z) : -100 <= Im(z) <= 100\n"},
        {{"calx13", "im=1"}, 2, "", "No numerical value in the Editbox (Re(z):)!\n"},
    };
    for (const CalxRun& run : runs) expect_calx_run(run);
}

// Random points of the admissible square, for both functions: every text is
// a number, a zero text or "NOT CONVERGED", and the two shown values satisfy
// Erf(z) + Erfc(z) = sqrt(pi)/2 within TOLERANCE of the largest term. The
// caps are today's counts of points with "NOT CONVERGED" in either function
// and of points off the sum.
TEST_F(ErfTest, SweepShowsOnlyResultTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    constexpr int MAX_FAILED = 0, MAX_OFF = 0;
    const std::complex<long double> half_root_pi = 0.8862269254527580136490837416705725913990L;
    SweepTally tally;
    std::mt19937 generator(13);
    std::uniform_real_distribution<double> wide(-100, 100);
    std::uniform_real_distribution<double> near(-7, 7);
    for (int k = 0; k < 400; ++k) {
        const bool close = k % 2 == 0;
        const double x = close ? near(generator) : wide(generator);
        const double y = close ? near(generator) : wide(generator);
        const std::string where = "z: " + point_text({x, y});
        std::complex<long double> values[2];
        bool all_shown = true;
        for (int function : {0, 1}) {
            evaluate(x, y, function);
            for (const char* text : {result_re, result_im}) {
                EXPECT_TRUE(is_number_text(text) || std::string(text) == "NOT CONVERGED")
                    << x << " " << y << " " << function << ": " << text;
            }
            all_shown = shown_value(result_re, result_im, values[function]) && all_shown;
        }
        if (!all_shown) {
            tally.fail(where);
            continue;
        }
        if (!sums_to_zero({values[0], values[1], -half_root_pi}, TOLERANCE)) tally.miss(where);
    }
    expect_within_caps(tally, "Erf + Erfc = sqrt(pi)/2", MAX_FAILED, MAX_OFF);
}

}  // namespace
