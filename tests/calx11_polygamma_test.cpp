// calx11: Psi(k,z) against the mpmath table, its order list on the command
// line, and a sweep of the admissible range for well-formed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "result_texts.h"

extern const CalcDefinition calx11_definition;

namespace {

struct PolygammaCase {
    const char* what;
    int k;
    double x, y;
    ReferencePart re, im;
};

const PolygammaCase polygamma_cases[] = {
#include "reference/polygamma_values.inc"
};

TEST(Polygamma, MatchesMpmathReference)
{
    for (const PolygammaCase& c : polygamma_cases) {
        const ResultTexts t = evaluate_texts(calx11_definition, {double(c.k), c.x, c.y}, 0);
        EXPECT_TRUE(matches_reference(t.re, c.re))
            << c.what << " k=" << c.k << " z=" << c.x << "+" << c.y << "i: Re " << t.re
            << ", reference " << c.re.rounded;
        EXPECT_TRUE(matches_reference(t.im, c.im))
            << c.what << " k=" << c.k << " z=" << c.x << "+" << c.y << "i: Im " << t.im
            << ", reference " << c.im.rounded;
    }
}

// The recurrence Psi(k,z+1) = Psi(k,z) + (-1)^k k!/z^(k+1) across the shift
// boundary: z = 99.25 is moved by one step, z + 1 = 100.25 not at all.
TEST(Polygamma, RecurrenceAcrossTheShiftBoundary)
{
    const double x = 99.25, y = 7;
    for (int k = 0; k <= 5; ++k) {
        const ResultTexts below = evaluate_texts(calx11_definition, {double(k), x, y}, 0);
        const ResultTexts above = evaluate_texts(calx11_definition, {double(k), x + 1, y}, 0);
        // (-1)^k k! / z^(k+1) in long double
        std::complex<long double> z(x, y), term = 1.0L;
        for (int i = 0; i <= k; ++i) term /= z;
        long double f = 1;
        for (int i = 2; i <= k; ++i) f *= i;
        term *= (k % 2 ? -f : f);
        const long double re = std::strtold(below.re.c_str(), nullptr) + term.real();
        const long double im = std::strtold(below.im.c_str(), nullptr) + term.imag();
        // the shown texts carry seven digits: compare to within one unit of the seventh
        EXPECT_NEAR(std::strtold(above.re.c_str(), nullptr), re, 1.5e-6L * std::fabs(re)) << k;
        EXPECT_NEAR(std::strtold(above.im.c_str(), nullptr), im, 1.5e-6L * std::fabs(im)) << k;
    }
}

TEST(Polygamma, TabulationRowsUseTheFixedWidthForm)
{
    const ResultTexts t = evaluate_texts(calx11_definition, {0, 1, 0}, 0, true);
    EXPECT_EQ(t.re, "-5.772157E-01");
    EXPECT_EQ(t.im, " 0.000000E+00");
    const ResultTexts u = evaluate_texts(calx11_definition, {1, 1, 0}, 0, true);
    EXPECT_EQ(u.re, " 1.644934E+00");
}

TEST(Polygamma, CommandLineOrderIsAWholeNumberFromZeroToFive)
{
    struct Row {
        const char* k;
        int status;
        const char* shown;  // a line of standard output, or the message
    };
    const Row rows[] = {
        {"0", 0, "   Re(Psi(k,z)) = -5.772157E-01"},
        {"5", 0, "   k = 5"},
        {"6", 2, "The numerical value of k : k = 0, 1, 2, 3, 4, 5"},
        {"2.5", 2, "The numerical value of k : k = 0, 1, 2, 3, 4, 5"},
        {"-1", 2, "The numerical value of k : k = 0, 1, 2, 3, 4, 5"},
    };
    for (const Row& r : rows) {
        std::string out, err;
        EXPECT_EQ(run_calx({"calx11", std::string("k=") + r.k, "re=1"}, out, err), r.status) << r.k;
        EXPECT_NE((r.status == 0 ? out : err).find(r.shown), std::string::npos)
            << r.k << ": " << out << err;
    }
}

TEST(Polygamma, InputRangesAndTheirMessages)
{
    std::string out, err;
    EXPECT_EQ(run_calx({"polygamma", "re=0"}, out, err), 2);
    EXPECT_EQ(err, "The numerical value of Re(z) : 0 < Re(z) <= 1000\n");
    EXPECT_EQ(run_calx({"polygamma", "re=1", "im=100.5"}, out, err), 2);
    EXPECT_EQ(err, "The numerical value of Im(z) : -100 <= Im(z) <= 100\n");
    EXPECT_EQ(run_calx({"polygamma", "im=1"}, out, err), 2);
    EXPECT_EQ(err, "No numerical value in the Editbox (Re(z):)!\n");
    // k is not given: the list shows its first item
    EXPECT_EQ(run_calx({"polygamma", "re=1000", "im=-100"}, out, err), 0);
    EXPECT_NE(out.find("   k = 0\n"), std::string::npos) << out;
}

// Random admissible inputs, log-uniform in Re z (now and then down to the
// smallest doubles, where Psi(5,z) nears 10^1940): every text is a number.
TEST(Polygamma, SweepGivesNumbersEverywhere)
{
    std::mt19937 rng(1411);
    std::uniform_real_distribution<double> exponent(-9, 3), im(-100, 100), unit(0, 1);
    for (int i = 0; i < 600; ++i) {
        const int k = i % 6;
        const double x = std::pow(10.0, i % 10 == 9 ? -323 * unit(rng) : exponent(rng));
        const double y = unit(rng) < 0.2 ? 0.0 : im(rng);
        const ResultTexts t = evaluate_texts(calx11_definition, {double(k), x, y}, 0);
        EXPECT_TRUE(is_number_text(t.re) && is_number_text(t.im))
            << "k=" << k << " z=" << x << "+" << y << "i: " << t.re << " " << t.im;
        if (y == 0) {
            EXPECT_EQ(t.im, "0E+00") << "k=" << k << " x=" << x;
        }
    }
}

}  // namespace
