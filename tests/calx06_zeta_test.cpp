// calx06: Z(z,a) and dZ(z,a)/dz against the mpmath table, the closed forms
// and texts at z = 0 and z = 1, the failure text, the input ranges, and a
// sweep of the admissible range for well-formed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calculators/calx06/zeta.h"
#include "result_texts.h"

extern const CalcDefinition calx06_definition;

namespace {

struct ZetaCase {
    const char* what;
    int choice;
    double a, x, y;
    ReferencePart re, im;
};

const ZetaCase zeta_cases[] = {
#include "reference/zeta_values.inc"
};

TEST(Zeta, MatchesMpmathReference)
{
    for (const ZetaCase& c : zeta_cases) {
        const ResultTexts t = evaluate_texts(calx06_definition, {c.a, c.x, c.y}, c.choice);
        EXPECT_TRUE(matches_reference(t.re, c.re))
            << c.what << " choice " << c.choice << " a=" << c.a << " z=" << c.x << "+" << c.y
            << "i: Re " << t.re << ", reference " << c.re.rounded;
        EXPECT_TRUE(matches_reference(t.im, c.im))
            << c.what << " choice " << c.choice << " a=" << c.a << " z=" << c.x << "+" << c.y
            << "i: Im " << t.im << ", reference " << c.im.rounded;
    }
}

// The pole z = 1 on the real axis, in a Calculation and in a tabulation row.
TEST(Zeta, PoleTexts)
{
    struct Row {
        int choice;
        bool tabulating;
        const char* re;
        const char* im;
    };
    const Row rows[] = {
        {0, false, "infinity", "0E+00"},
        {0, true, " infinity", " 0.000000E+00"},
        {1, false, "-infinity", "0E+00"},
        {1, true, "-infinity", " 0.000000E+00"},
    };
    for (const double a : {1e-7, 1.0, 10.0}) {
        for (const Row& r : rows) {
            const ResultTexts t = evaluate_texts(calx06_definition, {a, 1, 0}, r.choice, r.tabulating);
            EXPECT_EQ(t.re, r.re) << a << " " << r.choice << " " << r.tabulating;
            EXPECT_EQ(t.im, r.im) << a << " " << r.choice << " " << r.tabulating;
            EXPECT_EQ(t.error, 0);
        }
    }
}

// Z(0,a) = 1/2 - a in both forms; the zero text for a = 1/2.
TEST(Zeta, ClosedFormAtZeroInTabulationRows)
{
    EXPECT_EQ(evaluate_texts(calx06_definition, {0.5, 0, 0}, 0, true).re, " 0.000000E+00");
    EXPECT_EQ(evaluate_texts(calx06_definition, {1, 0, 0}, 0, true).re, "-5.000000E-01");
    EXPECT_EQ(evaluate_texts(calx06_definition, {1, 0, 0}, 1, true).re, "-9.189385E-01");
}

// The summation's sum next to the closed forms: a hair off z = 0 or z = 1
// the texts continue the closed forms' values.
TEST(Zeta, SummationJoinsTheClosedForms)
{
    EXPECT_EQ(evaluate_texts(calx06_definition, {1, 1e-12, 0}, 0).re, "-5E-01");
    EXPECT_EQ(evaluate_texts(calx06_definition, {1, 0, 1e-12}, 1).re, "-9.189385E-01");
    EXPECT_EQ(evaluate_texts(calx06_definition, {0.25, 1e-12, 0}, 0).re, "2.5E-01");
    // Z(1 + e, 1) = 1/e + Euler's gamma + O(e); the double 1 + 1e-9 holds
    // e = 1.00000008274e-9, so the value is 999999917.83 (seven digits shown)
    const double e = (1 + 1e-9) - 1;
    const std::string near_pole = evaluate_texts(calx06_definition, {1, 1 + e, 0}, 0).re;
    EXPECT_NEAR(std::strtold(near_pole.c_str(), nullptr), 1 / e + 0.5772156649015329, 50) << near_pole;
}

TEST(Zeta, InputRangesAndTheirMessages)
{
    struct Row {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Row rows[] = {
        {{"zeta", "a=0", "re=2"}, 2, "The numerical value of a : 0 < a <= 10\n"},
        {{"zeta", "a=10.01", "re=2"}, 2, "The numerical value of a : 0 < a <= 10\n"},
        {{"zeta", "a=1", "re=-0.5"}, 2, "The numerical value of Re(z) : 0 <= Re(z) <= 100\n"},
        {{"zeta", "a=1", "re=2", "im=-100.5"}, 2,
         "The numerical value of Im(z) : -100 <= Im(z) <= 100\n"},
        {{"zeta", "re=2"}, 2, "No numerical value in the Editbox (a:)!\n"},
        {{"zeta", "a=10", "re=100", "im=-100"}, 0, ""},
        {{"calx06", "--choice", "1", "a=10", "re=0"}, 0, ""},
    };
    for (const Row& r : rows) {
        std::string out, err;
        EXPECT_EQ(run_calx(r.args, out, err), r.status) << r.args[1];
        EXPECT_EQ(err, r.message) << r.args[1];
    }
    std::string out, err;
    run_calx({"zeta", "--choice", "1", "a=1", "re=1"}, out, err);
    EXPECT_NE(out.find("   Re(dZ(z,a)/dz) = -infinity\n   Im(dZ(z,a)/dz) = 0E+00\n"), std::string::npos)
        << out;
}

// Random admissible inputs with the edges mixed in, a down to the smallest
// doubles: every text is a number, or one of the pole texts at z = 1.
TEST(Zeta, SweepGivesNumbersEverywhere)
{
    std::mt19937 rng(606);
    std::uniform_real_distribution<double> unit(0, 1);
    const double edges_re[] = {0, 1, 100};
    const double edges_im[] = {0, 100, -100};
    for (int i = 0; i < 400; ++i) {
        const int chosen = i % 2;
        const double u = unit(rng);
        const double a = u < 0.4   ? 10 * unit(rng) + 1e-9
                         : u < 0.9 ? std::pow(10.0, -9 + 10 * unit(rng))
                                   : std::pow(10.0, -323 * unit(rng));
        const double x = unit(rng) < 0.1 ? edges_re[i % 3] : 100 * unit(rng);
        const double y = unit(rng) < 0.2 ? edges_im[(i / 3) % 3] : 200 * unit(rng) - 100;
        const ResultTexts t = evaluate_texts(calx06_definition, {a, x, y}, chosen);
        const bool pole = x == 1 && y == 0;
        EXPECT_TRUE(pole ? t.re == (chosen ? "-infinity" : "infinity") : is_number_text(t.re))
            << "a=" << a << " z=" << x << "+" << y << "i: " << t.re;
        EXPECT_TRUE(is_number_text(t.im)) << "a=" << a << " z=" << x << "+" << y << "i: " << t.im;
        EXPECT_EQ(t.error, 0);
    }
}

}  // namespace
