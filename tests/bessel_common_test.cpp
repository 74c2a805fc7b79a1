// The shared quadrature of the Bessel-family calculators: the grid rule, the
// trapezoid sum, the cut-off search and the real modified Bessel integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "bessel_reference.h"
#include "calculators/bessel_common/angles.h"
#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/real_bessel_i.h"
#include "calculators/bessel_common/real_bessel_k.h"
#include "calculators/bessel_common/sinh_tail.h"
#include "shell/calc_definition.h"

namespace {

struct RealBesselCase {
    double nu, a;
    const char* text;
    int allowed;  // units of the seventh digit: the trapezoid error where the integrand has a corner
};

#include "reference/real_bessel_ik_values.inc"

TEST(TrapezoidIntervals, TwoThousandPerUnitOfTheLargestInputUpTo400000)
{
    EXPECT_EQ(trapezoid_intervals({0.3, 5, 0.2}), 12000);
    EXPECT_EQ(trapezoid_intervals({0.3, 0.99, -0.5}), 2000);
    EXPECT_EQ(trapezoid_intervals({-100, 0, 0}), 202000);
    EXPECT_EQ(trapezoid_intervals({0, 1000, 0}), 400000);
    EXPECT_EQ(trapezoid_intervals({0, 0, -7.9}), 16000);
}

TEST(TrapezoidAdd, EndSamplesOnceInteriorSamplesTwice)
{
    // f(t) = t on [0, 1] with 4 intervals: (h/2)(0 + 2(1/4 + 2/4 + 3/4) + 1) = 1/2.
    const int n = 4;
    ExtReal sum = 0;
    for (int i = 0; i <= n; ++i) trapezoid_add(sum, i / 4.0L, i, n);
    EXPECT_EQ(sum, 4.0L);
    EXPECT_EQ(sum * 0.25L / 2, 0.5L);
}

// F(t) of the search, in long double with the standard exponential.
long double exponent_at(double t, double alpha, double beta, int kind)
{
    return beta * (std::exp(static_cast<long double>(t)) + kind * std::exp(-static_cast<long double>(t))) /
               2 + alpha * static_cast<long double>(t);
}

TEST(FindIntegrationLimit, ReturnsTheLastPointBelow700PlusATenThousandth)
{
    struct Case {
        double alpha, beta;
        int kind;
    };
    const Case cases[] = {{0.5, 5, SINH_KIND}, {0, 1, SINH_KIND},     {-100, 1, SINH_KIND},
                          {100, 0.5, SINH_KIND}, {2, 3, COSH_KIND},   {-100, 99, COSH_KIND},
                          {0, 100, COSH_KIND},  {-50, 0.01, COSH_KIND}, {30, 1000, SINH_KIND}};
    for (const Case& c : cases) {
        const double T = find_integration_limit(c.alpha, c.beta, c.kind, 200);
        const double last = T - 0.0001;
        EXPECT_LT(exponent_at(last, c.alpha, c.beta, c.kind), 700) << c.alpha << " " << c.beta;
        EXPECT_GE(exponent_at(last + 0.001, c.alpha, c.beta, c.kind), 699.99)
            << c.alpha << " " << c.beta;
        // last is a multiple of 0.001, so the round-down gives it back.
        EXPECT_NEAR(static_cast<double>(round_down_limit(T)), last, 1e-9);
    }
}

TEST(FindIntegrationLimit, WorkedValueAndItsRoundDown)
{
    const double T = find_integration_limit(0.5, 5, SINH_KIND, 200);
    EXPECT_NEAR(T, 5.6301, 1e-12);
    EXPECT_EQ(round_down_limit(T), 5630 * static_cast<ExtReal>(0.001));
}

TEST(FindIntegrationLimit, StopsAtItsStepLimit)
{
    // F = 1e-6 sinh t - 100 t stays far below 700 up to t = 20: 200 steps
    // of 0.1 end at 20 (up to the rounding of the sum), which rounds down
    // to 20.000.
    const double T = find_integration_limit(-100, 1e-6, SINH_KIND, 200);
    EXPECT_NEAR(T, 20, 1e-9);
    EXPECT_EQ(round_down_limit(T), 20000 * static_cast<ExtReal>(0.001));
}

TEST(FindIntegrationLimit, FailsWhenTheExponentFallsBelowMinus4000)
{
    // F = 1e-12 cosh t - 300 t reaches -4000 near t = 13.3 and crosses 700
    // only near t = 34.
    EXPECT_EQ(find_integration_limit(-300, 1e-12, COSH_KIND, 1000), -1);
    EXPECT_EQ(find_integration_limit(-300, 1e-12, SINH_KIND, 1000), -1);
    // With 100 steps the walk ends at t = 10, before the failure.
    EXPECT_NEAR(find_integration_limit(-300, 1e-12, SINH_KIND, 100), 10, 1e-9);
}

TEST(SinhTailIntegral, MatchesAClosedForm)
{
    // With y = 0 and alpha = -1, (1/pi) integral of e^(t - x sinh t) has no
    // simple form, but alpha = 0 gives (1/pi) integral of e^(-x sinh t) dt
    // = (1/2)(H0(x) - Y0(x)) (Struve and Neumann functions); x = 2 there:
    // H0(2) = 0.7908588495..., Y0(2) = 0.5103756726...
    Guarded p = {0, 0}, q = {0, 0};
    calc_error = 0;
    ASSERT_TRUE(sinh_tail_integral(0, 2, 0, p, q));
    EXPECT_NEAR(static_cast<double>(p.value), 0.5 * (0.79085884950 - 0.51037567264), 1e-6);
    EXPECT_EQ(q.value, 0);
    // The samples of a real argument are exact zeros; the error left is the
    // bound of the range beyond the cut-off, e^-700 in size.
    EXPECT_LE(q.error, 1e-300L);
    EXPECT_EQ(calc_error, 0);
}

TEST(RealBesselK, ShownTextsMatchMpmath)
{
    for (const RealBesselCase& c : real_bessel_k_cases) {
        calc_error = 0;
        const std::string shown = shown_text(real_bessel_k(c.nu, c.a).value);
        EXPECT_LE(last_digit_distance(shown, c.text), c.allowed) << "nu " << c.nu << " a " << c.a << ": " << shown
                                                         << " against " << c.text;
        EXPECT_EQ(calc_error, 0);
    }
}

TEST(RealBesselI, ShownTextsMatchMpmath)
{
    for (const RealBesselCase& c : real_bessel_i_cases) {
        calc_error = 0;
        const std::string shown = shown_text(real_bessel_i(c.nu, c.a).value);
        EXPECT_LE(last_digit_distance(shown, c.text), c.allowed) << "nu " << c.nu << " a " << c.a << ": " << shown
                                                         << " against " << c.text;
        EXPECT_EQ(calc_error, 0);
    }
}

TEST(SinCosPi, ExactAtMultiplesOfHalfPiElseOfTheRoundedAngle)
{
    const double m[] = {0, 0.5, 1, 1.5, 2, -0.5, -1, -1.5, 50, 100, -99.5};
    const double sines[] = {0, 1, 0, -1, 0, -1, 0, 1, 0, 0, 1};
    const double cosines[] = {1, 0, -1, 0, 1, 0, -1, 0, 1, 1, 0};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(sin_pi(m[i]), sines[i]) << m[i];
        EXPECT_EQ(cos_pi(m[i]), cosines[i]) << m[i];
    }
    EXPECT_EQ(sin_pi(0.3), std::sin(0.3 * 3.141592653589793));
    EXPECT_EQ(cos_pi(-7.3), std::cos(-7.3 * 3.141592653589793));
}

}  // namespace
