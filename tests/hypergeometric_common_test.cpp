// The shared pieces of the hypergeometric routes: the extended-precision
// elementary functions and ln Gamma against mpmath
// (tests/reference/generate_extended_elementary.py), and the rule that
// decides which parts of an estimate are shown.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/hypergeometric_common/extended_elementary.h"
#include "calculators/hypergeometric_common/real_log_gamma.h"

namespace {

struct ExtPair {
    double x;
    long double value;
};

struct ExtTriple {
    double x;
    long double first;
    long double second;
};

#include "reference/extended_elementary_values.inc"

// Relative 1e-18 is about twenty units of the extended format's last place.
constexpr long double RELATIVE = 1e-18L;

TEST(ExtendedElementary, LogarithmAndExponentialAgainstMpmath)
{
    for (const ExtPair& c : log_values) {
        EXPECT_LE(std::fabs(precise_log(c.x) - c.value), RELATIVE * std::fabs(c.value)) << c.x;
    }
    for (const ExtPair& c : exp_values) {
        EXPECT_LE(std::fabs(precise_exp(c.x) - c.value), RELATIVE * c.value) << c.x;
    }
}

TEST(ExtendedElementary, SineCosineAndAngleAgainstMpmath)
{
    for (const ExtTriple& c : sincos_values) {
        long double s;
        long double k;
        precise_sincos(c.x, s, k);
        EXPECT_LE(std::fabs(s - c.first), RELATIVE) << c.x;
        EXPECT_LE(std::fabs(k - c.second), RELATIVE) << c.x;
    }
    for (const ExtTriple& c : arg_values) {
        // (x, y) = (c.x, c.first); -3 - 1e-9 i lies just below the cut.
        EXPECT_LE(std::fabs(precise_arg(c.first, c.x) - c.second), RELATIVE) << c.x << " " << c.first;
    }
    EXPECT_EQ(precise_arg(-0.0L, -2), precise_arg(0.0L, -2));
}

TEST(RealLogGamma, AgainstMpmathAndAtThePoles)
{
    for (const ExtTriple& c : gamma_values) {
        const SignedLog g = real_log_gamma(c.x);
        EXPECT_LE(std::fabs(g.log - c.first), 1e-17L * (1 + std::fabs(c.first))) << c.x;
        EXPECT_EQ(g.sign, static_cast<int>(c.second)) << c.x;
    }
    for (double pole : {0.0, -1.0, -7.0}) EXPECT_EQ(real_log_gamma(pole).sign, 0) << pole;
}

}  // namespace
