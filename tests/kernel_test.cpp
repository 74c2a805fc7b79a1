// The extended-precision kernel against exact values and mpmath references.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "xmath/complex_ops.h"
#include "xmath/kernel.h"
#include "xmath/lngamma.h"

namespace {

struct FunctionCase {
    double x;
    ExtReal expected;
};

struct LngammaCase {
    double a, b;
    ExtReal re, im;
};

#include "reference/kernel_values.inc"

constexpr ExtReal DOUBLE_ULP = 0x1p-52L;
// The amount by which the double-valued ln 2 falls short of ln 2.
constexpr ExtReal LN2_SHORTFALL = 2.3190468138462996e-17L;

ExtReal relative_error(ExtReal value, ExtReal expected)
{
    return std::fabs(value - expected) / std::fabs(expected);
}

TEST(ExtSqrt, ExactAndSentinelValues)
{
    EXPECT_EQ(ext_sqrt(0), 0);
    EXPECT_EQ(ext_sqrt(-4), -1);
    EXPECT_EQ(ext_sqrt(0.25L), 0.5L);
    EXPECT_EQ(ext_sqrt(4), 2);
    EXPECT_EQ(ext_sqrt(1e100L), 1e50L);
    EXPECT_LE(relative_error(ext_sqrt(2), 1.41421356237309504880168872420969807857L), 0x1p-63L);
}

TEST(ExtLog, ExactPoints)
{
    EXPECT_EQ(ext_log(1), 0);
    EXPECT_EQ(ext_log(2), EXT_LN2);
    EXPECT_EQ(ext_log(0.5L), -EXT_LN2);
    // x >= sqrt 2 reduces once: (sqrt 2)/2 is 1/sqrt 2, whose logarithm is
    // the continued fraction at u = 1/sqrt 2 - 1 plus ln 2.
    EXPECT_NEAR(static_cast<double>(ext_log(EXT_SQRT2)), 0.34657359027997264, 1e-16);
}

TEST(ExtLog, EndsOnInfinityZeroAndNaN)
{
    const ExtReal inf = std::numeric_limits<ExtReal>::infinity();
    EXPECT_EQ(ext_log(inf), inf);
    EXPECT_EQ(ext_log(0), -inf);
    EXPECT_TRUE(std::isnan(ext_log(-1)));
    EXPECT_TRUE(std::isnan(ext_log(std::numeric_limits<ExtReal>::quiet_NaN())));
}

TEST(ExtLog, WithinAFewDoubleUnitsOverTheDoubleRange)
{
    for (const FunctionCase& c : log_cases) {
        const ExtReal value = ext_log(c.x);
        if (c.expected == 0) {
            EXPECT_EQ(value, 0) << c.x;
        } else {
            EXPECT_LE(relative_error(value, c.expected), 4 * DOUBLE_ULP) << "ln " << c.x;
        }
    }
}

TEST(ExtExp, ExactPoints)
{
    EXPECT_EQ(ext_exp(0), 1);
    EXPECT_LE(relative_error(ext_exp(1), 2.71828182845904523536028747135266249776L), 4 * DOUBLE_ULP);
    // k is x log2 e rounded half away from zero: e^-1 = 2^-1 e^(ln 2 - 1).
    EXPECT_LE(relative_error(ext_exp(-1), 0.36787944117144232159552377016146086745L), 4 * DOUBLE_ULP);
}

// The reduction r = x - k ln 2 uses the double value of ln 2, so the relative
// error grows by k times its shortfall (about 2.3e-13 at x = 10000); beyond
// that the continued fraction must hold a few units of the last double place.
TEST(ExtExp, ErrorBoundedByTheReductionConstant)
{
    for (const FunctionCase& c : exp_cases) {
        const ExtReal k = std::fabs(std::round(c.x * EXT_LOG2E));
        const ExtReal bound = 4 * DOUBLE_ULP + 1.05L * k * LN2_SHORTFALL;
        EXPECT_LE(relative_error(ext_exp(c.x), c.expected), bound) << "exp " << c.x;
    }
}

TEST(ExtExp, OutsideTheExtendedRangeOverflowsOrUnderflows)
{
    EXPECT_TRUE(std::isinf(ext_exp(20000)));
    EXPECT_EQ(ext_exp(-20000), 0);
    EXPECT_TRUE(std::isinf(ext_exp(1e12L)));
}

TEST(ExtScale2, PowersOfTwo)
{
    EXPECT_EQ(ext_scale2(3, -2), 0.75L);
    EXPECT_EQ(ext_scale2(1.5L, 0), 1.5L);
    EXPECT_EQ(ext_scale2(1, 100), 0x1p100L);
    EXPECT_EQ(ext_scale2(1, -16000), 0x1p-16000L);
}

TEST(ExtBernoulli, ExactRatios)
{
    struct Case {
        int n;
        long double numerator, denominator;
    };
    const Case cases[] = {{0, 1, 1},     {1, 1, 2},      {2, 1, 6},       {3, 0, 1},
                          {4, -1, 30},   {6, 1, 42},     {8, -1, 30},     {10, 5, 66},
                          {12, -691, 2730}, {14, 7, 6},  {20, -174611, 330}, {21, 0, 1}};
    for (const Case& c : cases) {
        const ExtReal expected = c.numerator / c.denominator;
        if (expected == 0) {
            EXPECT_EQ(ext_bernoulli(c.n), 0) << c.n;
        } else {
            EXPECT_LE(relative_error(ext_bernoulli(c.n), expected), 0x1p-60L) << c.n;
        }
    }
    // B(60) = -1215233140483755572040304994079820246041491 / 56786730
    EXPECT_LE(relative_error(ext_bernoulli(60), -2.13999492572253336658107447651910973926e34L),
              0x1p-56L);
}

TEST(ExtArg, Quadrants)
{
    const double pi = 3.141592653589793;
    EXPECT_EQ(ext_arg(0, 0), 0);
    EXPECT_EQ(ext_arg(-1, 0), -pi / 2);
    EXPECT_EQ(ext_arg(1, 0), pi / 2);
    EXPECT_EQ(ext_arg(1, -1), 3 * pi / 4);
    EXPECT_EQ(ext_arg(0, -1), pi);
}

TEST(ComplexOps, ExactProductsAndQuotients)
{
    const ExtComplex r = cx_recip({0, 1});
    EXPECT_EQ(r.re, 0);
    EXPECT_EQ(r.im, -1);
    const ExtComplex p = cx_mul({1, 1}, {1, -1});
    EXPECT_EQ(p.re, 2);
    EXPECT_EQ(p.im, 0);
    const ExtComplex q = cx_div({2, 0}, {1, -1});
    EXPECT_EQ(q.re, 1);
    EXPECT_EQ(q.im, 1);
}

TEST(ComplexLngamma, AgainstReferenceOnTheContinuousBranch)
{
    // The cases run over 1e-7 <= Re z <= 1000 and |Im z| <= 500, where the
    // imaginary part is a sum of arguments of up to 10000 shift factors that
    // turns hundreds of times round the origin, and beyond 10000, where
    // nothing is shifted. ln |w| in the Stirling part carries the double ln 2
    // (27 times 2.3e-17 short at |w|^2 ~ 1e8), multiplied by Re w ~ 1e4: about
    // 3e-12 unshifted; the shift factors' logarithms carry the same shortfall
    // and cancel most of it. The double-precision arguments leave some 1e-13.
    // Observed: 7e-13 (shifted) and 4e-12 (unshifted) in the real part, 2e-13
    // in the imaginary part, so a whole turn or a lost block shows at once.
    for (const LngammaCase& c : lngamma_cases) {
        ExtComplex value;
        ASSERT_TRUE(complex_lngamma(c.a, c.b, value)) << c.a << " " << c.b;
        const ExtReal tolerance_re = 2e-12L + 5e-16L * std::fabs(c.re);
        const ExtReal tolerance_im = 1e-12L + 1e-16L * std::fabs(c.im);
        EXPECT_LE(std::fabs(value.re - c.re), tolerance_re)
            << "Re ln Gamma(" << c.a << " + " << c.b << "i) = " << static_cast<double>(value.re)
            << ", expected " << static_cast<double>(c.re);
        EXPECT_LE(std::fabs(value.im - c.im), tolerance_im)
            << "Im ln Gamma(" << c.a << " + " << c.b << "i) = " << static_cast<double>(value.im)
            << ", expected " << static_cast<double>(c.im);
    }
}

TEST(ComplexLngamma, SpecialPoints)
{
    ExtComplex value;
    ASSERT_TRUE(complex_lngamma(1, 0, value));
    EXPECT_NEAR(static_cast<double>(value.re), 0, 1e-12);
    EXPECT_EQ(value.im, 0);
    ASSERT_TRUE(complex_lngamma(0.5, 0, value));
    EXPECT_NEAR(static_cast<double>(value.re), 0.5723649429247001, 1e-12);
    // Imaginary part is continuous: far outside (-pi, pi].
    ASSERT_TRUE(complex_lngamma(1, 100, value));
    EXPECT_NEAR(static_cast<double>(value.im), 361.30, 0.01);
    // Conjugate symmetry.
    ExtComplex conjugate;
    ASSERT_TRUE(complex_lngamma(3.5, -40, conjugate));
    ASSERT_TRUE(complex_lngamma(3.5, 40, value));
    EXPECT_EQ(conjugate.re, value.re);
    EXPECT_EQ(conjugate.im, -value.im);
}

}  // namespace
