// calx09: the displayed texts of the confluent and Gauss hypergeometric
// functions against mpmath (tests/reference/generate_hyper.py), the closed
// forms at z = 0 and z = 1, the failure text, the extra check on c, and a
// sweep of the admissible inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculators/calx09/hypergeometric.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx09_definition;

namespace {

struct HyperCase {
    int choice;
    double x, y, a, b, c;
    const char* what;
    ReferencePart re;  // within the relative error the method allows
    ReferencePart im;
};

const HyperCase hyper_cases[] = {
#include "reference/hyper_values.inc"
};

// The evaluation as the shell runs it: through the definition, with
// calc_error cleared before.
void evaluate(int function, double x, double y, double a, double b, double c)
{
    const double values[] = {x, y, a, b, c};
    clear_result_buffers();
    calc_error = 0;
    calx09_definition.evaluate(values, function);
}

// Each text is the correctly rounded reference, or lies within the error the
// method allows (generate_hyper.py, `tolerance`), relative to each part: near
// 1e-9 for most cases;
// more where extended-precision rounding of large terms or the absolute stop
// tolerance, magnified by a transformation's prefactor, reaches the digits.
TEST(Hyper, ShowsTheReferenceValues)
{
    for (const HyperCase& c : hyper_cases) {
        SCOPED_TRACE(::testing::Message() << (c.choice ? "F(a,b,c;z) at " : "F(a,c;z) at ") << c.x
                                          << ", " << c.y << " a=" << c.a << " b=" << c.b
                                          << " c=" << c.c << ": " << c.what);
        evaluate(c.choice, c.x, c.y, c.a, c.b, c.c);
        EXPECT_TRUE(matches_reference(result_re, c.re)) << result_re << ", expected " << c.re.rounded;
        EXPECT_TRUE(matches_reference(result_im, c.im)) << result_im << ", expected " << c.im.rounded;
    }
}

TEST(Hyper, OriginIsOneForBothFunctions)
{
    for (int function : {0, 1}) {
        evaluate(function, 0, 0, 2.5, -3, 0.5);
        EXPECT_STREQ(result_re, "1E+00");
        EXPECT_STREQ(result_im, "0E+00");
    }
}

// (1 - z)^(-e) at z = 1: 0 for a negative exponent, 1 for e = 0; for a
// positive exponent the series diverges there.
TEST(Hyper, GaussClosedFormAtOne)
{
    struct Case {
        double a, b, c;
        const char* re;
        const char* im;
    };
    const Case cases[] = {
        {1, -2, 1, "0E+00", "0E+00"},
        {-3.5, 2.5, 2.5, "0E+00", "0E+00"},
        {1, 0, 1, "1E+00", "0E+00"},
        {1, 2, 1, "NOT CONVERGED", "NOT CONVERGED"},
        {0.5, 1.5, 1.5, "NOT CONVERGED", "NOT CONVERGED"},
    };
    for (const Case& k : cases) {
        evaluate(1, 1, 0, k.a, k.b, k.c);
        EXPECT_STREQ(result_re, k.re) << k.a << " " << k.b << " " << k.c;
        EXPECT_STREQ(result_im, k.im) << k.a << " " << k.b << " " << k.c;
    }
}

TEST(Hyper, CommandLineChecksC)
{
    const CalxRun runs[] = {
        {{"calx09", "re=1", "a=1", "c=-2"}, 2, "",
         "The numerical value c is not a minus integer, nor zero.\n"},
        {{"calx09", "re=1", "a=1", "c=0"}, 2, "",
         "The numerical value c is not a minus integer, nor zero.\n"},
        {{"calx09", "re=1", "im=40.5", "a=1", "c=2"}, 2, "",
         "The numerical value of Im(z) : -40 <= Im(z) <= 40\n"},
        {{"calx09", "--choice", "1", "re=1", "a=1", "c=2"}, 2, "",
         "No numerical value in the Editbox (b:)!\n"},
        {{"calx09", "re=1", "a=1", "c=-2.5"}, 0,
         "CONFLUENT COMPLEX HYPERGEOMETRIC FUNCTION F(a,c;z)\n   Re(z) = 1\n   Im(z) = 0\n"
         "   a = 1\n   c = -2.5\n   Re(F(a,c;z)) = -1.832084E+00\n   Im(F(a,c;z)) = 0E+00\n",
         ""},
        {{"hyper", "--choice", "1", "re=0", "im=0", "a=1", "b=2", "c=0.5"}, 0,
         "GAUSS COMPLEX HYPERGEOMETRIC FUNCTION F(a,b,c;z)\n   Re(z) = 0\n   Im(z) = 0\n"
         "   a = 1\n   b = 2\n   c = 0.5\n   Re(F(a,b,c;z)) = 1E+00\n   Im(F(a,b,c;z)) = 0E+00\n",
         ""},
    };
    for (const CalxRun& run : runs) expect_calx_run(run);
}

// Random admissible inputs, three in four near the unit disc (far points
// cost some ten milliseconds each): every text is a number, a zero text or
// "NOT CONVERGED". Where a - 1 and a + 1 are admissible the shown values of
// the three parameters a satisfy the contiguous relations
//   (c-a) M(a-1) + (2a-c+z) M(a) - a M(a+1) = 0                 (confluent)
//   (c-a) F(a-1) + (2a-c+(b-a)z) F(a) + a(z-1) F(a+1) = 0        (Gauss)
// within TOLERANCE of the largest term. The caps are today's counts of points
// with "NOT CONVERGED" among the three evaluations and of points off the
// relation.
TEST(Hyper, SweepShowsOnlyResultTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    const int max_failed[] = {0, 0}, max_off[] = {0, 0};
    SweepTally tally[2];
    std::mt19937 generator(9);
    std::uniform_real_distribution<double> re(-100, 100), im(-40, 40), near(-3, 3), parameter(-10, 10);
    for (int k = 0; k < 200; ++k) {
        const bool close = k % 4 != 0;
        const double x = close ? near(generator) : re(generator);
        const double y = close ? near(generator) : im(generator);
        const double a = parameter(generator), b = parameter(generator), c = parameter(generator);
        for (int function : {0, 1}) {
            const ::testing::Message where = ::testing::Message()
                                             << function << ": " << x << " " << y << " " << a
                                             << " " << b << " " << c;
            std::complex<long double> values[3];  // at a - 1, a, a + 1
            bool all_shown = true;
            for (int shift : {0, -1, 1}) {
                if (shift != 0 && std::fabs(a + shift) > 10) continue;
                evaluate(function, x, y, a + shift, b, c);
                if (shift == 0) {
                    for (const char* text : {result_re, result_im}) {
                        EXPECT_TRUE(is_number_text(text) || std::string(text) == "NOT CONVERGED")
                            << where << text;
                    }
                }
                all_shown = shown_value(result_re, result_im, values[shift + 1]) && all_shown;
            }
            if (!all_shown) {
                tally[function].fail(where.GetString());
                continue;
            }
            if (std::fabs(a) > 9) continue;
            const std::complex<long double> z(x, y);
            const long double A = a, B = b, C = c;
            const bool holds =
                function == 0
                    ? sums_to_zero({(C - A) * values[0], (2 * A - C + z) * values[1], -A * values[2]}, TOLERANCE)
                    : sums_to_zero({(C - A) * values[0], (2 * A - C + (B - A) * z) * values[1],
                                    A * (z - 1.0L) * values[2]},
                                   TOLERANCE);
            if (!holds) tally[function].miss(where.GetString());
        }
    }
    expect_within_caps(tally[0], "F(a,c;z)", max_failed[0], max_off[0]);
    expect_within_caps(tally[1], "F(a,b,c;z)", max_failed[1], max_off[1]);
}

}  // namespace
