// real_gamma, real_lngamma and real_lngamma_stirling against mpmath values
// (tests/reference/generate_real_gamma.py) and their range sentinels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "xmath/real_gamma.h"

namespace {

struct GammaRow {
    double x;
    long double lngamma;
    long double gamma;  // 0 where not tabulated (x > 5)
};

const GammaRow GAMMA_ROWS[] = {
#include "reference/real_gamma_values.inc"
};

// The rational approximation of Gamma(2 + r) is good to about 3.7e-15
// relative; the recurrence and the logarithms add rounding of the order of
// 1e-16 per step relative to the sum.
TEST(RealGamma, MatchesReferenceRelative)
{
    for (const GammaRow& row : GAMMA_ROWS) {
        if (row.gamma == 0) continue;
        const long double relative = (real_gamma(row.x) - row.gamma) / row.gamma;
        EXPECT_LT(std::fabs(relative), 4e-15L) << "x = " << row.x;
    }
}

TEST(RealLnGamma, MatchesReference)
{
    for (const GammaRow& row : GAMMA_ROWS) {
        const long double error = real_lngamma(row.x) - row.lngamma;
        const long double bound = 4e-15L + 1e-16L * std::fabs(row.lngamma);
        EXPECT_LT(std::fabs(error), bound) << "x = " << row.x;
    }
}

// The polynomial is good to 3e-7 absolute on (0, 2]; above 2 the Stirling
// series is cut after its 1/(1680 x^7) term, so its error is about the next
// term, 1/(1188 x^9), plus rounding relative to the result.
TEST(RealLnGammaStirling, MatchesReference)
{
    for (const GammaRow& row : GAMMA_ROWS) {
        const double error = real_lngamma_stirling(row.x) - static_cast<double>(row.lngamma);
        const double magnitude = std::fabs(static_cast<double>(row.lngamma));
        const double bound = row.x <= 2 ? 2.5e-7
                                        : 8.5e-4 / std::pow(row.x, 9) + 4e-16 * std::fmax(1, magnitude);
        EXPECT_LT(std::fabs(error), bound) << "x = " << row.x;
    }
}

TEST(RealLnGamma, SentinelOutsideRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {0.0, -0.0, -3.0, -1e-300, -inf, 2147483648.0, 1e300, inf, nan}) {
        EXPECT_EQ(real_lngamma(x), -1.0L) << "x = " << x;
    }
}

TEST(RealLnGamma, NearZeroAtOneAndTwo)
{
    // P(0)/Q(0) = 0.9999999999999963, not 1.
    EXPECT_LT(std::fabs(real_lngamma(1.0)), 4e-15L);
    EXPECT_LT(std::fabs(real_lngamma(2.0)), 4e-15L);
}

TEST(RealLnGammaStirling, BranchPointsAtOneAndTwo)
{
    // The polynomial's coefficients sum to exactly 1 in double arithmetic.
    EXPECT_EQ(real_lngamma_stirling(1.0), 0.0);
    EXPECT_EQ(real_lngamma_stirling(2.0), 0.0);
    // Just above 2 the four-term Stirling series takes over with an error of
    // about 1.1e-6, so the two branches disagree by that much.
    const double jump = real_lngamma_stirling(2.0000001) - real_lngamma_stirling(2.0);
    EXPECT_GT(std::fabs(jump), 5e-7);
    EXPECT_LT(std::fabs(jump), 2e-6);
}

}  // namespace
