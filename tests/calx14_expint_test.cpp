// calx14: Ei(-z) and Ei_bar(z) against the exact functions to seven digits
// (the power series, the continued fractions and the certified grid), the
// certified Ei_bar grid against the same trapezoidal sums done in high
// precision digit for digit; the input ranges; a sweep of the admissible
// range for well-formed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "result_texts.h"

extern const CalcDefinition calx14_definition;

namespace {

struct ExpintCase {
    const char* what;
    int choice;
    double x, y;
    ReferencePart re, im;
};

const ExpintCase exact_cases[] = {
#define EXPINT_EXACT
#include "reference/expint_values.inc"
#undef EXPINT_EXACT
};

const ExpintCase grid_cases[] = {
#include "reference/expint_values.inc"
};

void expect_matches(const ExpintCase& c)
{
    const ResultTexts t = evaluate_texts(calx14_definition, {c.x, c.y}, c.choice);
    EXPECT_TRUE(matches_reference(t.re, c.re))
        << c.what << " choice " << c.choice << " z=" << c.x << "+" << c.y << "i: Re " << t.re
        << ", reference " << c.re.rounded << " [" << c.re.low << ", " << c.re.high << "]";
    EXPECT_TRUE(matches_reference(t.im, c.im))
        << c.what << " choice " << c.choice << " z=" << c.x << "+" << c.y << "i: Im " << t.im
        << ", reference " << c.im.rounded << " [" << c.im.low << ", " << c.im.high << "]";
    EXPECT_EQ(t.error, 0);
}

TEST(Expint, ExactFunctionsToSevenDigits)
{
    for (const ExpintCase& c : exact_cases) expect_matches(c);
}

// Where the grid of Ei_bar is certified its texts are those of its sums.
TEST(Expint, CertifiedGridShowsItsTrapezoidalSums)
{
    for (const ExpintCase& c : grid_cases) expect_matches(c);
}

TEST(Expint, TabulationRowsUseTheFixedWidthForm)
{
    const ResultTexts t = evaluate_texts(calx14_definition, {1, 0}, 1, true);
    EXPECT_EQ(t.re, " 1.895118E+00");
    EXPECT_EQ(t.im, " 0.000000E+00");
}

TEST(Expint, InputRangesAndTheirMessages)
{
    struct Row {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Row rows[] = {
        {{"expint", "re=0"}, 2, "The numerical value of Re(z) : 0 < Re(z) <= 1000\n"},
        {{"expint", "re=1000.5"}, 2, "The numerical value of Re(z) : 0 < Re(z) <= 1000\n"},
        {{"expint", "re=1", "im=500.1"}, 2, "The numerical value of Im(z) : -500 <= Im(z) <= 500\n"},
        {{"expint", "im=1"}, 2, "No numerical value in the Editbox (Re(z):)!\n"},
        {{"calx14", "re=1", "im=500"}, 0, ""},
        {{"calx14", "--choice", "1", "re=1000", "im=-500"}, 0, ""},
    };
    for (const Row& r : rows) {
        std::string out, err;
        EXPECT_EQ(run_calx(r.args, out, err), r.status) << r.args[1];
        EXPECT_EQ(err, r.message) << r.args[1];
    }
}

// Random admissible inputs, log-uniform in Re z and with the edges mixed
// in: every text is a number. An Ei_bar point costs 100001 to 400001
// samples, so its sweep is the shorter one.
TEST(Expint, SweepGivesNumbersEverywhere)
{
    std::mt19937 rng(1414);
    std::uniform_real_distribution<double> unit(0, 1);
    const double edges_re[] = {1e-10, 1e-7, 1000};
    const double edges_im[] = {0, 500, -500};
    for (const int chosen : {0, 1}) {
        const int points = chosen == 0 ? 200 : 100;
        for (int i = 0; i < points; ++i) {
            const double x =
                unit(rng) < 0.15 ? edges_re[i % 3] : std::pow(10.0, -10 + 13 * unit(rng));
            const double y = unit(rng) < 0.2 ? edges_im[(i / 3) % 3] : 1000 * unit(rng) - 500;
            const ResultTexts t = evaluate_texts(calx14_definition, {x, y}, chosen);
            EXPECT_TRUE(is_number_text(t.re) && is_number_text(t.im))
                << "choice " << chosen << " z=" << x << "+" << y << "i: " << t.re << " " << t.im;
            if (y == 0) {
                EXPECT_EQ(t.im, "0E+00") << "choice " << chosen << " x=" << x;
            }
        }
    }
}

}  // namespace
