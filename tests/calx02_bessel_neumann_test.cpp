// calx02: Jv(z) and Nv(z) as displayed, against mpmath, the origin table,
// the symmetries of the imaginary axis and a sweep of admissible inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "bessel_reference.h"
#include "result_texts.h"

extern const CalcDefinition calx02_definition;

namespace {

struct BesselCase {
    double v, x, y;
    int choice;
    const char* re;
    const char* im;
    int re_allowed, im_allowed;
};

#include "reference/calx02_values.inc"

// The allowed distances come from the generator's estimate of the trapezoid
// error: the tails (and the angle integral of a non-integer order) are sums
// over ranges whose integrands have a nonzero slope at their ends, so their
// error falls only as the square of the step; elsewhere the sums converge
// far beyond seven digits and only the rounding of the last digit is left.
TEST(Calx02, ShownTextsMatchMpmath)
{
    for (const BesselCase& c : calx02_cases) {
        const ResultTexts r = evaluate_texts(calx02_definition, {c.v, c.x, c.y}, c.choice);
        const std::string where = std::string(c.choice ? "N" : "J") + " v " + std::to_string(c.v) +
                                  " z " + std::to_string(c.x) + " " + std::to_string(c.y) + ": ";
        EXPECT_EQ(r.error, 0) << where;
        if (std::string(c.re) == "0E+00") {
            EXPECT_EQ(r.re, "0E+00") << where;
        } else {
            const long long d = last_digit_distance(r.re, c.re);
            EXPECT_TRUE(d >= 0 && d <= c.re_allowed) << where << r.re << " against " << c.re;
        }
        if (std::string(c.im) == "0E+00") {
            EXPECT_EQ(r.im, "0E+00") << where;
        } else {
            const long long d = last_digit_distance(r.im, c.im);
            EXPECT_TRUE(d >= 0 && d <= c.im_allowed) << where << r.im << " against " << c.im;
        }
    }
}

TEST(Calx02, OriginValuesFollowTheParityOfTheOrder)
{
    struct Case {
        double v;
        int choice;
        const char* re;
    };
    const Case cases[] = {
        {0, 0, "1E+00"},        {2, 0, "0E+00"},        {0.5, 0, "0E+00"},
        {-3, 0, "0E+00"},       {-0.5, 0, "+infinity"}, {-1.5, 0, "-infinity"},
        {-2.3, 0, "+infinity"}, {-99.9, 0, "-infinity"},  // ceil -99 is odd
        {0, 1, "-infinity"},    {7.5, 1, "-infinity"},  {-0.5, 1, "0E+00"},
        {-1.5, 1, "0E+00"},     {-1, 1, "+infinity"},   {-2, 1, "-infinity"},
        {-0.3, 1, "-infinity"}, {-0.7, 1, "+infinity"}, {-100, 1, "-infinity"},
    };
    for (const Case& c : cases) {
        const ResultTexts r = evaluate_texts(calx02_definition, {c.v, 0, 0}, c.choice);
        EXPECT_EQ(r.re, c.re) << "v " << c.v << " choice " << c.choice;
        EXPECT_EQ(r.im, "0E+00") << "v " << c.v << " choice " << c.choice;
    }
    const ResultTexts tabulated = evaluate_texts(calx02_definition, {0, 0, 0}, 0, true);
    EXPECT_EQ(tabulated.re, " 1.000000E+00");
    EXPECT_EQ(tabulated.im, " 0.000000E+00");
}

// Real order, conjugate argument: conjugate values; on the axis the two
// halves are computed by separate sign flips.
TEST(Calx02, NegativeImaginaryPartsGiveConjugates)
{
    const double points[][3] = {{0.5, 0, 2}, {-0.5, 0, 2}, {-7.3, 0, 40}, {3, 0, 0.25},
                                {-2.5, 0, 9}, {1.25, 3, 2}, {-4.5, 0.5, 7}};
    for (const auto& p : points) {
        for (int choice = 0; choice < 2; ++choice) {
            const ResultTexts up = evaluate_texts(calx02_definition, {p[0], p[1], p[2]}, choice);
            const ResultTexts down = evaluate_texts(calx02_definition, {p[0], p[1], -p[2]}, choice);
            EXPECT_EQ(down.re, up.re) << p[0] << " " << p[1] << " " << p[2];
            const std::string flipped = up.im[0] == '-' ? up.im.substr(1) : "-" + up.im;
            EXPECT_EQ(down.im, up.im == "0E+00" ? up.im : flipped) << p[0] << " " << p[1] << " " << p[2];
        }
    }
}

// J of order -1/2 at 2i is e^(-i pi/4) I_-1/2(2), I_-1/2(a) = sqrt(2/(pi a)) cosh a.
TEST(Calx02, HalfOrderOnTheImaginaryAxisMatchesTheClosedForm)
{
    const double I = std::sqrt(2 / (M_PI * 2)) * std::cosh(2.0);
    const ResultTexts r = evaluate_texts(calx02_definition, {-0.5, 0, 2}, 0);
    EXPECT_LE(last_digit_distance(r.re, shown_text(I * std::cos(M_PI / 4))), 1) << r.re;
    EXPECT_LE(last_digit_distance(r.im, shown_text(-I * std::sin(M_PI / 4))), 1) << r.im;
}

// Integer orders on the axis: J_n(ia) = i^n I_n(a) has one part exactly 0.
TEST(Calx02, IntegerOrdersOnTheImaginaryAxisHaveExactZeroParts)
{
    EXPECT_EQ(evaluate_texts(calx02_definition, {1, 0, 1}, 0).re, "0E+00");
    EXPECT_EQ(evaluate_texts(calx02_definition, {-100, 0, 1}, 0).im, "0E+00");
    EXPECT_EQ(evaluate_texts(calx02_definition, {2, 0, 5}, 0).im, "0E+00");
    EXPECT_EQ(evaluate_texts(calx02_definition, {-3, 0, 5}, 0).re, "0E+00");
}

// A real argument has an exact zero imaginary part; a value far below the
// integrals' rounding comes from the series, however small.
TEST(Calx02, RealArgumentsAndTinyPartsShowZero)
{
    for (double v : {-2.5, -1.0, 0.0, 0.5, 3.0, 42.7}) {
        for (int choice = 0; choice < 2; ++choice) {
            EXPECT_EQ(evaluate_texts(calx02_definition, {v, 2.5, 0}, choice).im, "0E+00") << v;
        }
    }
    // J_100(1e-3) = 8.452726E-489 (mpmath); the angle integral's samples of
    // size 1 leave rounding noise near 5e-17.
    const ResultTexts tiny = evaluate_texts(calx02_definition, {100, 1e-3, 0}, 0);
    EXPECT_EQ(tiny.re, "8.452726E-489");
    EXPECT_EQ(tiny.im, "0E+00");
}

// Where v - 1 and v + 1 are admissible and z != 0, the shown values of the
// three orders satisfy C(v-1) + C(v+1) = (2v/z) C(v) (C = J or N) within
// TOLERANCE of the largest term. The caps are today's counts of points with
// an "ERROR" among their evaluations and of points off the recurrence.
TEST(Calx02, RandomAdmissibleInputsGiveResultTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    const int max_failed[] = {2, 5}, max_off[] = {17, 16};
    SweepTally tally[2];
    std::mt19937 random(2);
    // Exact zeros, integers and half-integers, values spread over a range
    // and magnitudes spread over many decades. The grids grow with the
    // inputs, so one point in ten spans the whole admissible range and the
    // others stay within 10 in magnitude (CI time).
    auto pick = [&](double low, double high) { return pick_admissible(random, low, high); };
    for (int k = 0; k < 200; ++k) {
        const double scale = k % 10 == 0 ? 1 : 0.1;
        const double v = pick(-100, 100) * scale;
        const double x = pick(0, 1000) * scale * (k % 10 == 0 ? 1 : 0.1);
        const double y = pick(-100, 100) * scale;
        const int choice = k % 2;
        const ResultTexts r = evaluate_texts(calx02_definition, {v, x, y}, choice);
        const std::string where = std::string("v z: ") + point_text({v, x, y}) + " choice " + std::to_string(choice);
        for (const std::string& text : {r.re, r.im}) {
            EXPECT_TRUE(is_number_text(text) || text == "+infinity" || text == "-infinity" ||
                        text == "ERROR")
                << where << ": " << text;
        }
        if (std::fabs(v) > 99 || (x == 0 && y == 0)) {
            if (r.re == "ERROR") tally[choice].fail(where);
            continue;
        }
        const ResultTexts below = evaluate_texts(calx02_definition, {v - 1, x, y}, choice);
        const ResultTexts above = evaluate_texts(calx02_definition, {v + 1, x, y}, choice);
        std::complex<long double> c, c_below, c_above;
        if (!shown_value(r, c) || !shown_value(below, c_below) || !shown_value(above, c_above)) {
            tally[choice].fail(where);
            continue;
        }
        const std::complex<long double> z(x, y);
        if (!sums_to_zero({c_below, c_above, -2.0L * static_cast<long double>(v) / z * c}, TOLERANCE)) {
            tally[choice].miss(where + ": " + below.re + " " + below.im + ", " + r.re + " " + r.im + ", " +
                               above.re + " " + above.im);
        }
    }
    expect_within_caps(tally[0], "Jv", max_failed[0], max_off[0]);
    expect_within_caps(tally[1], "Nv", max_failed[1], max_off[1]);
}

TEST(Calx02, CommandLineComputesIt)
{
    std::string out, err;
    ASSERT_EQ(run_calx({"calx02", "v=0", "re=1", "im=0"}, out, err), 0) << err;
    EXPECT_NE(out.find("COMPLEX BESSEL FUNCTION Jv(z)"), std::string::npos);
    EXPECT_NE(out.find("   Re(Jv(z)) = 7.651977E-01"), std::string::npos) << out;  // J0(1)
    ASSERT_EQ(run_calx({"bessel", "--choice", "1", "v=0", "re=-1", "im=0"}, out, err), 2);
    EXPECT_NE(err.find("The numerical value of Re(z) : 0 <= Re(z) <= 1000"), std::string::npos) << err;
}

}  // namespace
