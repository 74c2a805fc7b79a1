// calx05: the modified Bessel functions Iv(z) and Kv(z).
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calculators/calx05/modified_bessel.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

namespace {

struct ReferenceRow {
    const char* what;
    double v, x, y;
    bool for_k;
    ReferencePart trapezoid_re, exact_re;  // what the grids' sums converge to; the function
    ReferencePart trapezoid_im, exact_im;
};

const ReferenceRow reference_rows[] = {
#include "reference/modified_bessel_values.inc"
};

void evaluate(double v, double x, double y, bool for_k)
{
    clear_result_buffers();
    calc_error = 0;
    evaluate_modified_bessel(v, x, y, for_k);
}

std::string trace(const char* what, bool for_k)
{
    return std::string(what) + (for_k ? ", Kv" : ", Iv");
}

// The exact references are mpmath's values, with the size of the sums'
// Euler-Maclaurin error and rounding floor in their tolerance. The
// trapezoid ones (mpmath's values plus that error, what the grids' sums
// converge to) are what the integrals would show; where their error
// estimates do not certify seven digits the fallback shows the function
// instead, so only the exact references bind.
TEST(ModifiedBessel, ReferenceTable)
{
    for (const ReferenceRow& row : reference_rows) {
        SCOPED_TRACE(trace(row.what, row.for_k));
        evaluate(row.v, row.x, row.y, row.for_k);
        expect_result_texts(row.exact_re, row.exact_im);
    }
}

// Iv(0) = 1 for v = 0 and 0 for v > 0 or a negative integer; for other
// negative v it is infinite with the sign of Gamma(v + 1); Kv(0) is +infinity.
TEST(ModifiedBessel, OriginValues)
{
    struct Case {
        double v;
        bool for_k;
        bool tabulating;
        const char* re;
        const char* im;
    };
    const Case cases[] = {
        {0, false, false, "1E+00", "0E+00"},
        {0, false, true, " 1.000000E+00", " 0.000000E+00"},
        {2, false, false, "0E+00", "0E+00"},
        {-2, false, false, "0E+00", "0E+00"},
        {0.7, false, true, " 0.000000E+00", " 0.000000E+00"},
        {-0.5, false, false, "+infinity", "0E+00"},   // Gamma(1/2) > 0
        {-1.5, false, false, "-infinity", "0E+00"},   // Gamma(-1/2) < 0
        {-2.25, false, false, "+infinity", "0E+00"},  // Gamma(-1.25) > 0
        {-99.5, false, false, "-infinity", "0E+00"},  // floor -100, even
        {0, true, false, "+infinity", "0E+00"},
        {-3, true, false, "+infinity", "0E+00"},
        {57.25, true, true, "+infinity", " 0.000000E+00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v = " + std::to_string(c.v) + (c.for_k ? ", Kv" : ", Iv"));
        tabulation_mode = c.tabulating;
        evaluate(c.v, 0, 0, c.for_k);
        tabulation_mode = false;
        EXPECT_STREQ(result_re, c.re);
        EXPECT_STREQ(result_im, c.im);
    }
}

// Closed forms of half-odd order on the real axis:
// I(1/2)(x) = sqrt(2/(pi x)) sinh x, K(1/2)(x) = sqrt(pi/(2x)) e^-x.
TEST(ModifiedBessel, HalfOddOrderClosedForms)
{
    for (double x : {0.25, 1.0, 7.5, 60.0}) {
        SCOPED_TRACE("x = " + std::to_string(x));
        evaluate(0.5, x, 0, true);
        const double k = std::sqrt(M_PI / (2 * x)) * std::exp(-x);
        EXPECT_NEAR(std::strtod(result_re, nullptr) / k, 1, 6e-7) << result_re;
        EXPECT_STREQ(result_im, "0E+00");
        evaluate(0.5, x, 0, false);
        const double i = std::sqrt(2 / (M_PI * x)) * std::sinh(x);
        EXPECT_NEAR(std::strtod(result_re, nullptr) / i, 1, 6e-7) << result_re;
    }
}

// Kv(z) = K-v(z); Iv and Kv of conjugate arguments are conjugate.
TEST(ModifiedBessel, SymmetriesOfOrderAndArgument)
{
    const double points[][3] = {{2.7, 5, 3}, {0.4, 0, 6}, {-13.2, 0.8, -1.5}, {7, 0, -2}};
    for (const auto& p : points) {
        SCOPED_TRACE("v = " + std::to_string(p[0]) + ", z = " + std::to_string(p[1]) + " + " +
                     std::to_string(p[2]) + "i");
        evaluate(p[0], p[1], p[2], true);
        const std::string re = result_re, im = result_im;
        evaluate(-p[0], p[1], p[2], true);
        EXPECT_EQ(re, result_re);
        EXPECT_EQ(im, result_im);
        for (bool for_k : {false, true}) {
            evaluate(p[0], p[1], p[2], for_k);
            const std::string upper_re = result_re, upper_im = result_im;
            evaluate(p[0], p[1], -p[2], for_k);
            EXPECT_EQ(upper_re, result_re);
            EXPECT_EQ(upper_im[0] == '-' ? upper_im.substr(1) : "-" + upper_im, result_im);
        }
    }
}

// The cut-off search of the e^(mu t) half of Kv meets an exponent below
// -4000 for v = 100 and Re z = 1e-20, also for Iv of a negative non-integer
// order, which needs Kv: the ascending series give the values (mpmath's
// texts), far beyond the double range.
TEST(ModifiedBessel, WhereTheCutOffSearchFailsTheSeriesGiveTheValue)
{
    evaluate(100, 1e-20, 0, true);
    EXPECT_STREQ(result_re, "5.915252E+2185");
    EXPECT_STREQ(result_im, "0E+00");
    evaluate(-99.5, 1e-20, 0, false);
    EXPECT_STREQ(result_re, "-2.672837E+2174");
    EXPECT_STREQ(result_im, "0E+00");
    evaluate(100, 1e-14, 0, true);
    EXPECT_TRUE(is_number_text(result_re)) << result_re;
}

// A tiny part shows wherever its error estimate resolves it: Im K0(1 + iy)
// = -y K1(1) + O(y^3), K1(1) = 0.6019072, for y = 1e-90 and 1e-110 alike
// (the sums of a tiny y scale with it). On the imaginary axis the factor
// cos(pi/2) of I1(i) = i J1(1) is the exact 0, not the residue of the
// double pi/2.
TEST(ModifiedBessel, TinyPartsShowWhereResolved)
{
    evaluate(0, 1, 1e-90, true);
    EXPECT_TRUE(matches_reference(result_im, {"-6.019072E-91", "-6.019078E-91", "-6.019066E-91"}))
        << result_im;
    evaluate(0, 1, 1e-110, true);
    EXPECT_TRUE(matches_reference(result_im, {"-6.019072E-111", "-6.019078E-111", "-6.019066E-111"}))
        << result_im;
    EXPECT_TRUE(matches_reference(result_re, {"4.210244E-01", "4.210244E-01", "4.210244E-01"}));
    evaluate(1, 0, 1, false);
    EXPECT_STREQ(result_re, "0E+00");
    EXPECT_TRUE(matches_reference(result_im, {"4.400506E-01", "4.400506E-01", "4.400506E-01"}));
}

// I-100(0.5i) = J100(0.5), about 1e-190: the reflection term with Nn is left
// out for negative integer orders, where sin(n pi) of the double n pi is not
// 0 and N100(0.5), about -5e215, would swamp the value.
TEST(ModifiedBessel, NegativeIntegerOrderOnTheImaginaryAxisIsThePositiveOne)
{
    evaluate(-100, 0, 0.5, false);
    EXPECT_LT(std::fabs(std::strtod(result_re, nullptr)), 1e-15) << result_re;
    EXPECT_LT(std::fabs(std::strtod(result_im, nullptr)), 1e-15) << result_im;
    evaluate(-3, 0, 0.5, false);
    const std::string im = result_im;
    EXPECT_LT(std::fabs(std::strtod(result_re, nullptr)), 1e-15) << result_re;
    evaluate(3, 0, 0.5, false);
    EXPECT_EQ(std::string(result_im), im);  // I-3(0.5i) = I3(0.5i) = -i J3(0.5)
}

// Random admissible inputs, magnitudes spread over many orders, edges and
// zeros mixed in: every text is a result, a zero text, "+infinity",
// "-infinity" (z = 0) or "ERROR". Where v + 1 is admissible and z != 0 the
// shown values satisfy the Wronskian Iv Kv+1 + Iv+1 Kv = 1/z within
// TOLERANCE of the largest term. The caps are today's counts of points with
// an "ERROR" among the four evaluations and of points off the Wronskian.
TEST(ModifiedBessel, RandomAdmissibleInputsGiveResultOrFailureTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    constexpr int MAX_FAILED = 4, MAX_OFF = 23;
    SweepTally tally;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0, 1);
    auto spread = [&](double top) {
        const double r = unit(random);
        if (r < 0.1) return 0.0;
        if (r < 0.15) return top;
        return top * std::pow(10.0, -8 * unit(random));
    };
    auto sign = [&] { return unit(random) < 0.5 ? -1.0 : 1.0; };
    auto shown = [](std::complex<long double>& value) { return shown_value(result_re, result_im, value); };
    for (int k = 0; k < 70; ++k) {
        const double v = sign() * spread(100) * (unit(random) < 0.7 ? 0.1 : 1);
        const double x = spread(100) * (unit(random) < 0.7 ? 0.1 : 1);
        const double y = sign() * spread(100) * (unit(random) < 0.7 ? 0.1 : 1);
        const std::string where = std::string("v z: ") + point_text({v, x, y});
        std::complex<long double> values[2][2];  // [order v, v + 1][Iv, Kv]
        bool all_shown = true;
        for (bool for_k : {false, true}) {
            SCOPED_TRACE(where + (for_k ? ", Kv" : ", Iv"));
            evaluate(v, x, y, for_k);
            for (const std::string text : {result_re, result_im}) {
                EXPECT_TRUE(is_number_text(text) || text == "ERROR" ||
                            (x == 0 && y == 0 && (text == "+infinity" || text == "-infinity")))
                    << text;
            }
            all_shown = shown(values[0][for_k]) && all_shown;
            if (v + 1 <= 100) {
                evaluate(v + 1, x, y, for_k);
                all_shown = shown(values[1][for_k]) && all_shown;
            }
        }
        if (x == 0 && y == 0) continue;
        if (!all_shown) {
            tally.fail(where);
            continue;
        }
        if (v + 1 > 100) continue;
        const std::complex<long double> z(x, y);
        if (!sums_to_zero({values[0][0] * values[1][1], values[1][0] * values[0][1], -1.0L / z}, TOLERANCE)) {
            tally.miss(where);
        }
    }
    expect_within_caps(tally, "Iv Kv+1 + Iv+1 Kv = 1/z", MAX_FAILED, MAX_OFF);
}

TEST(ModifiedBessel, CommandLineTextsAndRanges)
{
    std::string out, err;
    EXPECT_EQ(run_calx({"calx05", "--choice", "1", "v=0", "re=1", "im=0"}, out, err), 0);
    EXPECT_EQ(out,
              "COMPLEX MODIFIED BESSEL FUNCTION Kv(z)\n   v = 0\n   Re(z) = 1\n   Im(z) = 0\n"
              "   Re(Kv(z)) = 4.210244E-01\n   Im(Kv(z)) = 0E+00\n");  // K0(1) = 0.42102443824
    EXPECT_EQ(run_calx({"modbessel", "v=-0.5", "re=0", "im=0"}, out, err), 0);
    EXPECT_NE(out.find("   Re(Iv(z)) = +infinity\n   Im(Iv(z)) = 0E+00\n"), std::string::npos) << out;
    const char* refusals[][2] = {
        {"v=100.5", "The numerical value of v : -100 <= v <= 100"},
        {"re=150", "The numerical value of Re(z) : 0 <= Re(z) <= 100"},
        {"re=-0.1", "The numerical value of Re(z) : 0 <= Re(z) <= 100"},
        {"im=-100.5", "The numerical value of Im(z) : -100 <= Im(z) <= 100"},
    };
    for (const auto& r : refusals) {
        // The refused value takes the place of its input's ordinary value.
        const std::string name = std::string(r[0]).substr(0, std::string(r[0]).find('='));
        std::vector<std::string> args = {"calx05"};
        for (const std::string input : {"v", "re", "im"}) args.push_back(input == name ? r[0] : input + "=1");
        EXPECT_EQ(run_calx(args, out, err), 2) << r[0];
        EXPECT_NE(err.find(r[1]), std::string::npos) << err;
    }
}

}  // namespace
