// calx03: Hv(1;z) and Hv(2;z) as displayed, against mpmath, the origin
// table, the mirror symmetry of the two kinds, negative orders and a sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "bessel_reference.h"
#include "result_texts.h"

extern const CalcDefinition calx02_definition;
extern const CalcDefinition calx03_definition;

namespace {

struct BesselCase {
    double v, x, y;
    int choice;
    const char* re;
    const char* im;
    int re_allowed, im_allowed;
};

#include "reference/calx03_values.inc"

std::string negated(const std::string& text)
{
    if (text == "0E+00") return text;
    return text[0] == '-' ? text.substr(1) : "-" + text;
}

// The allowed distances are the generator's estimate of the trapezoid
// error of the three sums (their integrands have a nonzero slope at the
// ends of their ranges, so the error falls as the square of the step);
// where that is below the last digit only its rounding is allowed.
TEST(Calx03, ShownTextsMatchMpmath)
{
    for (const BesselCase& c : calx03_cases) {
        const ResultTexts r = evaluate_texts(calx03_definition, {c.v, c.x, c.y}, c.choice);
        const std::string where = std::string(c.choice ? "H2" : "H1") + " v " + std::to_string(c.v) +
                                  " z " + std::to_string(c.x) + " " + std::to_string(c.y) + ": ";
        EXPECT_EQ(r.error, 0) << where;
        const long long re = last_digit_distance(r.re, c.re);
        const long long im = last_digit_distance(r.im, c.im);
        EXPECT_TRUE(r.re == c.re || (re >= 0 && re <= c.re_allowed)) << where << r.re << " against " << c.re;
        EXPECT_TRUE(r.im == c.im || (im >= 0 && im <= c.im_allowed)) << where << r.im << " against " << c.im;
    }
}

TEST(Calx03, OriginValues)
{
    struct Case {
        double v;
        const char *re, *im1;  // Hv(1;0); Hv(2;0) has the same real text and the other infinity
    };
    const Case cases[] = {
        {0, "1E+00", "-infinity"},       {2.3, "0E+00", "-infinity"},     {7, "0E+00", "-infinity"},
        {-2, "0E+00", "-infinity"},      {-1, "0E+00", "+infinity"},      {-0.5, "+infinity", "0E+00"},
        {-1.5, "-infinity", "0E+00"},    {-2.5, "+infinity", "0E+00"},    {-0.3, "+infinity", "-infinity"},
        {-0.7, "+infinity", "+infinity"}, {-1.2, "-infinity", "+infinity"}, {-100, "0E+00", "-infinity"},
    };
    for (const Case& c : cases) {
        const ResultTexts h1 = evaluate_texts(calx03_definition, {c.v, 0, 0}, 0);
        const ResultTexts h2 = evaluate_texts(calx03_definition, {c.v, 0, 0}, 1);
        EXPECT_EQ(h1.re, c.re) << c.v;
        EXPECT_EQ(h1.im, c.im1) << c.v;
        EXPECT_EQ(h2.re, c.re) << c.v;
        EXPECT_EQ(h2.im, c.im1[0] == '0' ? c.im1 : c.im1[0] == '+' ? "-infinity" : "+infinity") << c.v;
    }
    EXPECT_EQ(evaluate_texts(calx03_definition, {0, 0, 0}, 0, true).re, " 1.000000E+00");
    EXPECT_EQ(evaluate_texts(calx03_definition, {1, 0, 0}, 0, true).re, " 0.000000E+00");
}

// For real v, Hv(2; conj z) = conj Hv(1; z): the samples are mirrored.
TEST(Calx03, SecondKindIsTheMirrorOfTheFirst)
{
    const double points[][3] = {{0.5, 5, 0.2}, {-2.7, 7, 5}, {3, 0.5, -0.5}, {-0.5, 0, 2}, {4.2, 0, -3}, {-6, 2, 0}};
    for (const auto& p : points) {
        const ResultTexts h1 = evaluate_texts(calx03_definition, {p[0], p[1], p[2]}, 0);
        const ResultTexts h2 = evaluate_texts(calx03_definition, {p[0], p[1], -p[2]}, 1);
        EXPECT_EQ(h2.re, h1.re) << p[0] << " " << p[1] << " " << p[2];
        EXPECT_EQ(h2.im, negated(h1.im)) << p[0] << " " << p[1] << " " << p[2];
    }
}

// H_-n = (-1)^n H_n for integer orders, exactly; on the imaginary axis
// H(1) of order -1/2 is e^(i pi/2) times that of order 1/2.
TEST(Calx03, NegativeOrders)
{
    for (double n : {1.0, 2.0, 5.0}) {
        for (int choice = 0; choice < 2; ++choice) {
            const ResultTexts plus = evaluate_texts(calx03_definition, {n, 1.5, 0.5}, choice);
            const ResultTexts minus = evaluate_texts(calx03_definition, {-n, 1.5, 0.5}, choice);
            const bool odd = static_cast<int>(n) % 2 == 1;
            EXPECT_EQ(minus.re, odd ? negated(plus.re) : plus.re) << n;
            EXPECT_EQ(minus.im, odd ? negated(plus.im) : plus.im) << n;
        }
    }
    const ResultTexts half = evaluate_texts(calx03_definition, {0.5, 0, 2}, 0);
    const ResultTexts minus_half = evaluate_texts(calx03_definition, {-0.5, 0, 2}, 0);
    EXPECT_EQ(minus_half.re, negated(half.im));
    EXPECT_EQ(minus_half.im, half.re);
}

// Both kinds at each point: away from z = 0 their shown values satisfy
// Hv(1;z) + Hv(2;z) = 2 Jv(z), with Jv from calx02, within TOLERANCE of the
// largest term. The caps are today's counts of points with an "ERROR" among
// the three evaluations and of points off the identity.
TEST(Calx03, RandomAdmissibleInputsGiveResultTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    constexpr int MAX_FAILED = 16, MAX_OFF = 0;
    SweepTally tally;
    std::mt19937 random(3);
    // As in the calx02 sweep: zeros, integers and half-integers, spread
    // values and many decades; one point in ten spans the whole range.
    auto pick = [&](double low, double high) { return pick_admissible(random, low, high); };
    for (int k = 0; k < 200; ++k) {
        const double scale = k % 10 == 0 ? 1 : 0.1;
        const double v = pick(-100, 100) * scale;
        const double x = pick(0, 1000) * scale * (k % 10 == 0 ? 1 : 0.1);
        const double y = pick(-100, 100) * scale;
        const std::string where = std::string("v z: ") + point_text({v, x, y});
        const ResultTexts first = evaluate_texts(calx03_definition, {v, x, y}, 0);
        const ResultTexts second = evaluate_texts(calx03_definition, {v, x, y}, 1);
        for (const std::string& text : {first.re, first.im, second.re, second.im}) {
            EXPECT_TRUE(is_number_text(text) || text == "+infinity" || text == "-infinity" ||
                        text == "ERROR")
                << where << ": " << text;
        }
        if (x == 0 && y == 0) continue;
        const ResultTexts j = evaluate_texts(calx02_definition, {v, x, y}, 0);
        std::complex<long double> h1, h2, jv;
        if (!shown_value(first, h1) || !shown_value(second, h2) || !shown_value(j, jv)) {
            tally.fail(where);
            continue;
        }
        if (!sums_to_zero({h1, h2, -2.0L * jv}, TOLERANCE)) {
            tally.miss(where + ": " + first.re + " " + first.im + ", " + second.re + " " + second.im + ", J " +
                       j.re + " " + j.im);
        }
    }
    expect_within_caps(tally, "Hv(1) + Hv(2) = 2 Jv", MAX_FAILED, MAX_OFF);
}

TEST(Calx03, CommandLineComputesIt)
{
    std::string out, err;
    ASSERT_EQ(run_calx({"hankel", "--choice", "1", "v=0", "re=0", "im=0"}, out, err), 0) << err;
    EXPECT_NE(out.find("COMPLEX HANKEL FUNCTION Hv(2;z)"), std::string::npos);
    EXPECT_NE(out.find("   Re(Hv(2;z)) = 1E+00"), std::string::npos) << out;
    EXPECT_NE(out.find("   Im(Hv(2;z)) = +infinity"), std::string::npos) << out;
    ASSERT_EQ(run_calx({"calx03", "v=101", "re=1", "im=0"}, out, err), 2);
    EXPECT_NE(err.find("The numerical value of v : -100 <= v <= 100"), std::string::npos) << err;
}

}  // namespace
