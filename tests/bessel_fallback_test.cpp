// The Bessel-family calculators where their integrals cannot certify seven
// digits: the series, Temme's series, Hankel's expansions with the
// recurrence, the continued fraction with the Wronskian and the K integral
// give the value, against mpmath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "bessel_reference.h"
#include "calculators/bessel_common/near_axis_taylor.h"
#include "calculators/bessel_common/route_choice.h"
#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx02_definition;
extern const CalcDefinition calx03_definition;
extern const CalcDefinition calx05_definition;

namespace {

struct FallbackCase {
    int calculator, choice;
    double v, x, y;
    const char* re;
    const char* im;
    const char* what;
};

const FallbackCase fallback_cases[] = {
#include "reference/bessel_fallback_values.inc"
};

struct NearAxisCase {
    int kind;  // BesselKind: J, N, H1, H2, I, K
    double v, x, y;
    const char* re;
    const char* im;
    const char* what;
};

const NearAxisCase near_axis_cases[] = {
#include "reference/near_axis_values.inc"
};

const CalcDefinition& definition_of(int calculator)
{
    return calculator == 2 ? calx02_definition : calculator == 3 ? calx03_definition : calx05_definition;
}

// The decimal logarithm of the magnitude of a number text, read from its
// mantissa and exponent (texts such as 1.155773E-5743 lie beyond the range
// of any floating type); -infinity for 0E+00.
double decimal_log(const std::string& text)
{
    ShownNumber n;
    if (!parse_shown_number(text, n)) return std::nan("");
    if (n.mantissa == 0) return -INFINITY;
    return static_cast<double>(n.exponent) + std::log10(std::fabs(static_cast<double>(n.mantissa)) * 1e-6);
}

// Each part within one unit of the seventh digit of the correctly rounded
// text; a part below 1e-10 of the other may show as 0E+00.
bool part_agrees(const std::string& shown, const std::string& reference, const std::string& other)
{
    if (shown == reference) return true;
    if (shown == "0E+00") return decimal_log(reference) <= decimal_log(other) - 10;
    const long long d = last_digit_distance(shown, reference);
    return d >= 0 && d <= 1;
}

TEST(BesselFallback, ValuesBeyondTheIntegralsMatchMpmath)
{
    for (const FallbackCase& c : fallback_cases) {
        SCOPED_TRACE(c.what);
        const ResultTexts r = evaluate_texts(definition_of(c.calculator), {c.v, c.x, c.y}, c.choice);
        EXPECT_EQ(r.error, 0);
        EXPECT_TRUE(part_agrees(r.re, c.re, c.im)) << r.re << " against " << c.re;
        EXPECT_TRUE(part_agrees(r.im, c.im, c.re)) << r.im << " against " << c.im;
    }
}

// For a real argument the imaginary part of J, N, I and K is exactly 0,
// whichever route computes the real part.
TEST(BesselFallback, RealArgumentsGiveExactZeroImaginaryParts)
{
    const double orders[] = {-99.5, -100, -0.3, 0, 1e-6, 2.5, 42.7, 100};
    const double arguments[] = {1e-7, 0.001, 3, 17, 95, 100};
    for (int calculator : {2, 5}) {
        for (double v : orders) {
            for (double x : arguments) {
                for (int choice = 0; choice < 2; ++choice) {
                    const ResultTexts r = evaluate_texts(definition_of(calculator), {v, x, 0}, choice);
                    EXPECT_EQ(r.im, "0E+00") << "calx0" << calculator << " choice " << choice << " v " << v
                                             << " x " << x << ": " << r.re;
                    EXPECT_EQ(r.error, 0) << "calx0" << calculator << " v " << v << " x " << x;
                }
            }
        }
    }
}

// Next to the real or the imaginary axis each part has its own error
// bound: the small part is certified to its own seventh digit, and both
// texts agree with mpmath.
TEST(BesselFallback, NearAnAxisEachPartKeepsItsOwnDigits)
{
    for (const NearAxisCase& c : near_axis_cases) {
        SCOPED_TRACE(c.what);
        const GuardedComplex t = near_axis_taylor(static_cast<BesselKind>(c.kind), c.v, c.x, c.y);
        EXPECT_LE(t.error.re, 5e-8L * std::fabs(t.value.re));
        EXPECT_LE(t.error.im, 5e-8L * std::fabs(t.value.im));
        const long long re = last_digit_distance(shown_text(t.value.re), c.re);
        const long long im = last_digit_distance(shown_text(t.value.im), c.im);
        EXPECT_TRUE(re >= 0 && re <= 1) << shown_text(t.value.re) << " against " << c.re;
        EXPECT_TRUE(im >= 0 && im <= 1) << shown_text(t.value.im) << " against " << c.im;
    }
}

// The peaks of the tail integrands e^(mu t - x sinh t) and e^(mu t - x cosh t)
// against the largest of their logarithms on a fine grid of t.
TEST(RouteChoice, TailPeaksAreTheIntegrandsLargestValues)
{
    const double cases[][2] = {{0.5, 2}, {3, 2}, {100, 1e-6}, {100, 1}, {60, 59.5}, {1e-3, 30}};
    for (const auto& c : cases) {
        const double mu = c[0], x = c[1];
        double sinh_max = 0, cosh_max = -x;
        for (int i = 1; i <= 400000; ++i) {
            const double t = i * 1e-4;
            sinh_max = std::max(sinh_max, mu * t - x * std::sinh(t));
            cosh_max = std::max(cosh_max, mu * t - x * std::cosh(t));
        }
        const double tolerance = 1e-5 * (1 + std::fabs(sinh_max));
        EXPECT_NEAR(static_cast<double>(sinh_tail_peak_log(mu, x)), sinh_max, tolerance) << mu << " " << x;
        EXPECT_NEAR(static_cast<double>(cosh_tail_peak_log(mu, x)), cosh_max, 1e-5 * (1 + std::fabs(cosh_max)))
            << mu << " " << x;
    }
}

}  // namespace
