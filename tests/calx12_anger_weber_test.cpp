// calx12: the Anger function Jv(z) and the Weber function Ev(z).
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calculators/calx12/anger_weber.h"
#include "calculators/calx12/anger_weber_expansion.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

namespace {

struct ReferenceRow {
    const char* what;
    double v, x, y;
    bool weber;
    ReferencePart shown_re, shown_im;  // the grid's sum where certified, else the function
    ReferencePart exact_re, exact_im;  // the function itself, to one unit of the seventh digit
};

const ReferenceRow reference_rows[] = {
#include "reference/anger_weber_values.inc"
};

void evaluate(double v, double x, double y, bool weber)
{
    clear_result_buffers();
    calc_error = 0;
    evaluate_anger_weber(v, x, y, weber);
}

// Where the grid is certified its texts are those of mpmath's integral plus
// the Euler-Maclaurin error of the calculator's grid; every text is the
// function's own to one unit of the seventh digit: grid, ascending series
// (J100(20 + i) near 1e-59, J3(30i)), grid with its end correction.
TEST(AngerWeber, ReferenceTable)
{
    for (const ReferenceRow& row : reference_rows) {
        SCOPED_TRACE(std::string(row.what) + (row.weber ? ", Ev" : ", Jv"));
        evaluate(row.v, row.x, row.y, row.weber);
        expect_result_texts(row.shown_re, row.shown_im);
        expect_result_texts(row.exact_re, row.exact_im);
    }
}

// Closed forms at z = 0: Jv(0) = sin(v pi)/(v pi), Ev(0) = (1 - cos(v pi))/(v pi).
TEST(AngerWeber, OriginValues)
{
    struct Case {
        double v;
        bool weber;
        bool tabulating;
        const char* re;
        const char* im;
    };
    const Case cases[] = {
        {0, false, false, "1E+00", "0E+00"},
        {0, false, true, " 1.000000E+00", " 0.000000E+00"},
        {0.5, false, false, "6.366198E-01", "0E+00"},   // 2/pi
        {-0.5, false, false, "6.366198E-01", "0E+00"},  // 2/pi
        {2.5, false, false, "1.27324E-01", "0E+00"},    // 2/(5 pi)
        {-3, false, false, "0E+00", "0E+00"},
        {7, false, false, "0E+00", "0E+00"},
        {0, true, false, "0E+00", "0E+00"},
        {2, true, false, "0E+00", "0E+00"},
        {-100, true, true, " 0.000000E+00", " 0.000000E+00"},
        {1, true, false, "6.366198E-01", "0E+00"},      // 2/pi
        {-1, true, false, "-6.366198E-01", "0E+00"},    // -2/pi
        {3, true, false, "2.122066E-01", "0E+00"},      // 2/(3 pi)
        {0.5, true, false, "6.366198E-01", "0E+00"},    // (1 - cos(pi/2))/(pi/2)
        {1.5, true, true, " 2.122066E-01", " 0.000000E+00"},  // 1/(3 pi/2)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v = " + std::to_string(c.v) + (c.weber ? ", Ev" : ", Jv"));
        tabulation_mode = c.tabulating;
        evaluate(c.v, 0, 0, c.weber);
        tabulation_mode = false;
        EXPECT_STREQ(result_re, c.re);
        EXPECT_STREQ(result_im, c.im);
    }
}

// The Bessel route by itself against mpmath's angerj and webere (25
// digits): where its terms of Av matter (real z = 250, z = 30 - 4i, Re z =
// 1000) and where Yv and Jv dominate. Each value must be certified to seven
// digits, and its error must lie within its own estimate.
TEST(AngerWeber, BesselRouteMatchesMpmathWithinItsEstimate)
{
    struct Case {
        double v, x, y;
        bool weber;
        ExtComplex exact;
    };
    const Case cases[] = {
        {37.25, 600, -45, false, {18117526521379167.537L, 521369897524723477.62L}},
        {37.25, 600, -45, true, {-521369897524723477.62L, 18117526521379167.537L}},
        {-12.5, 57.8, 99.5, false, {-1.7472602480147859127e+41L, -2.8808307812475905249e+41L}},
        {-12.5, 57.8, 99.5, true, {-2.8808307812475905249e+41L, 1.7472602480147859127e+41L}},
        {0.3, 250, 0, false, {-0.04180015416721234254L, 0}},
        {0.3, 250, 0, true, {0.024663995087625693903L, 0}},
        {82.440172, 1000, -0.175632, false, {0.025185892763450751283L, -0.0010757730987779485634L}},
        {82.440172, 1000, -0.175632, true, {0.0058194510322266263994L, 0.0043143201679012530047L}},
        {-2.7, 30, -4, false, {-2.3772431880182854342L, 3.1044512111237758526L}},
        {-2.7, 30, -4, true, {-3.1110296233167777631L, -2.3668749370496109619L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v z: " + point_text({c.v, c.x, c.y}) + (c.weber ? ", Ev" : ", Jv"));
        const GuardedComplex g = anger_weber_expansion(c.v, c.x, c.y, c.weber);
        EXPECT_TRUE(anger_weber_parts(g).has_value());
        const ExtReal scale = std::fabs(c.exact.re) + std::fabs(c.exact.im);
        EXPECT_LE(std::fabs(g.value.re - c.exact.re), g.error.re + 1e-17L * scale);
        EXPECT_LE(std::fabs(g.value.im - c.exact.im), g.error.im + 1e-17L * scale);
    }
}

// Av's expansion is not taken within 60 degrees of the imaginary axis, nor
// certified where |z| is too small beside v for its terms to fall far; the
// Anger function of an integer order needs no Av and is the Bessel Jn on
// the whole plane (J3(30i) = -6.711405E+11 i).
TEST(AngerWeber, BesselRouteRefusesOutsideItsRegion)
{
    EXPECT_TRUE(std::isinf(anger_integral_expansion(0.5, 10, 30).error.re));
    EXPECT_FALSE(anger_weber_parts(anger_weber_expansion(40.5, 20, 0, false)).has_value());
    EXPECT_FALSE(anger_weber_parts(anger_weber_expansion(0.5, 10, 30, true)).has_value());
    const GuardedComplex j3 = anger_weber_expansion(3, 0, 30, false);
    ASSERT_TRUE(anger_weber_parts(j3).has_value());
    EXPECT_NEAR(static_cast<double>(j3.value.im), -6.711405e11, 0.5e5);
    EXPECT_LE(std::fabs(j3.value.re), 1e-10L * std::fabs(j3.value.im));
}

// The Anger function of an integer order is the Bessel Jn, which near z = 0
// falls far below the extended range, (z/2)^|n| / |n|!: its texts against
// mpmath's besselj (J100(1e-45) is still the series'; a part below 1e-10 of
// the other shows as 0).
TEST(AngerWeber, IntegerOrdersFarBelowTheExtendedRange)
{
    struct Case {
        double v, x, y;
        const char* re;
        const char* im;
    };
    const Case cases[] = {
        {100, 1e-300, 0, "8.452726E-30189", "0E+00"},
        {-99, 1e-300, 1e-300, "9.516923E-29872", "-9.516923E-29872"},
        {100, 1e-48, 1e-48, "-9.516923E-4974", "0E+00"},
        {100, 1e-45, 0, "8.452726E-4689", "0E+00"},
        {36, 3e-306, -1e-306, "2.168105E-11051", "3.256085E-11051"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v z: " + point_text({c.v, c.x, c.y}));
        evaluate(c.v, c.x, c.y, false);
        EXPECT_STREQ(result_re, c.re);
        EXPECT_STREQ(result_im, c.im);
    }
}

// Random admissible inputs, with |v|, Re z and |Im z| spread over many
// orders of magnitude and the edges and zeros mixed in: every text is a
// result or a zero text, never "ERROR". Where v - 1 and v + 1 are
// admissible and z != 0 the shown values satisfy the recurrences
//   Jv-1 + Jv+1 = (2v/z) Jv - (2/(pi z)) sin(v pi)
//   Ev-1 + Ev+1 = (2v/z) Ev - (2/(pi z)) (1 - cos(v pi))
// within TOLERANCE of the largest term. No point may fail or be off the
// recurrence.
TEST(AngerWeber, RandomAdmissibleInputsGiveResultTexts)
{
    constexpr long double TOLERANCE = 5e-6;
    const int max_failed[] = {0, 0}, max_off[] = {0, 0};
    SweepTally tally[2];
    std::mt19937 random(12);
    std::uniform_real_distribution<double> unit(0, 1);
    auto spread = [&](double top) {
        const double r = unit(random);
        if (r < 0.1) return 0.0;
        if (r < 0.15) return top;
        return top * std::pow(10.0, -8 * unit(random));
    };
    auto sign = [&] { return unit(random) < 0.5 ? -1.0 : 1.0; };
    for (int k = 0; k < 120; ++k) {
        const double v = sign() * spread(100);
        const double x = spread(1000) * (unit(random) < 0.8 ? 0.01 : 1);
        const double y = sign() * spread(100);
        for (bool weber : {false, true}) {
            const std::string where = "v z: " + point_text({v, x, y}) + (weber ? ", Ev" : ", Jv");
            SCOPED_TRACE(where);
            evaluate(v, x, y, weber);
            if (calc_error) {
                EXPECT_STREQ(result_re, "ERROR");
                EXPECT_STREQ(result_im, "ERROR");
                tally[weber].fail(where);
                continue;
            }
            EXPECT_TRUE(is_number_text(result_re)) << result_re;
            EXPECT_TRUE(is_number_text(result_im)) << result_im;
            if (std::fabs(v) > 99 || (x == 0 && y == 0)) continue;
            std::complex<long double> values[3];  // at v - 1, v, v + 1
            bool all_shown = shown_value(result_re, result_im, values[1]);
            for (int shift : {-1, 1}) {
                evaluate(v + shift, x, y, weber);
                all_shown = shown_value(result_re, result_im, values[shift + 1]) && all_shown;
            }
            if (!all_shown) {
                tally[weber].fail(where);
                continue;
            }
            const long double pi = 3.141592653589793238462643383279503L;
            const std::complex<long double> z(x, y);
            const long double angle = static_cast<long double>(v) * pi;
            const long double free_term = weber ? 1 - std::cos(angle) : std::sin(angle);
            if (!sums_to_zero({values[0], values[2], -2.0L * static_cast<long double>(v) / z * values[1],
                               2.0L / (pi * z) * free_term},
                              TOLERANCE)) {
                tally[weber].miss(where);
            }
        }
    }
    expect_within_caps(tally[0], "Anger Jv", max_failed[0], max_off[0]);
    expect_within_caps(tally[1], "Weber Ev", max_failed[1], max_off[1]);
}

TEST(AngerWeber, CommandLineTextsAndRanges)
{
    std::string out, err;
    EXPECT_EQ(run_calx({"calx12", "v=0.3", "re=5", "im=0.2"}, out, err), 0);
    EXPECT_EQ(out,
              "ANGER FUNCTION Jv(z)\n   v = 0.3\n   Re(z) = 5\n   Im(z) = 0.2\n"
              "   Re(Jv(z)) = -2.546477E-01\n   Im(Jv(z)) = 4.409074E-02\n");
    EXPECT_EQ(run_calx({"anger", "--choice", "1", "v=1", "re=0", "im=0"}, out, err), 0);
    EXPECT_EQ(out,
              "WEBER FUNCTION Ev(z)\n   v = 1\n   Re(z) = 0\n   Im(z) = 0\n"
              "   Re(Ev(z)) = 6.366198E-01\n   Im(Ev(z)) = 0E+00\n");

    struct Refusal {
        const char* input;
        const char* message;
    };
    const Refusal refusals[] = {
        {"v=-100.5", "The numerical value of v : -100 <= v <= 100"},
        {"re=-1", "The numerical value of Re(z) : 0 <= Re(z) <= 1000"},
        {"re=1000.5", "The numerical value of Re(z) : 0 <= Re(z) <= 1000"},
        {"im=100.01", "The numerical value of Im(z) : -100 <= Im(z) <= 100"},
    };
    for (const Refusal& r : refusals) {
        std::vector<std::string> args = {"calx12", "v=1", "re=1", "im=1"};
        const std::string name = std::string(r.input).substr(0, std::string(r.input).find('='));
        for (std::string& a : args)
            if (a.rfind(name + "=", 0) == 0) a = r.input;
        EXPECT_EQ(run_calx(args, out, err), 2) << r.input;
        EXPECT_NE(err.find(r.message), std::string::npos) << err;
    }
    EXPECT_EQ(run_calx({"calx12", "re=1", "im=1"}, out, err), 2);
    EXPECT_NE(err.find("No numerical value in the Editbox (v:)!"), std::string::npos) << err;
}

}  // namespace
