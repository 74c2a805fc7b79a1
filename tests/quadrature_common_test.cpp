// The guarded trapezoid sum and the show-or-refuse rule of the quadrature
// calculators.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"
#include "calculators/quadrature_common/shown_digits.h"

namespace {

// Integrals with closed forms: a polynomial, whose error the step-2h rule
// must bound without overstating it more than a few times, and periodic
// integrands, whose sums are exact far beyond seven digits and must say so.
TEST(GuardedTrapezoid, DiscretisationEstimateBoundsTheErrorOfTheFinerRule)
{
    struct Case {
        const char* what;
        ExtReal length;
        int n;
        ExtComplex (*f)(ExtReal);
        ExtComplex exact;
        bool periodic;  // the sums are exact to the rounding: the estimate must be too
    };
    const Case cases[] = {
        {"t^2 - i t^3 on [0, 1]", 1, 8, [](ExtReal t) { return ExtComplex{t * t, -t * t * t}; }, {1.0L / 3, -0.25L}, false},
        {"e^(cos t) on [0, 2pi] = 2pi I0(1)", 2 * 3.14159265358979323846L, 32,
         [](ExtReal t) { return ExtComplex{std::exp(std::cos(t)), 0}; }, {7.95492652101284527451L, 0}, true},
        {"e^(it) on [0, 2pi]", 2 * 3.14159265358979323846L, 12,
         [](ExtReal t) { return ExtComplex{std::cos(t), std::sin(t)}; }, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrapezoidSum s = guarded_trapezoid(c.length / c.n, c.n, [&](ExtReal t) {
            return TrapezoidSample{c.f(t)};
        });
        ASSERT_FALSE(s.failed);
        const ExtReal error[2] = {std::fabs(s.value.re - c.exact.re), std::fabs(s.value.im - c.exact.im)};
        const ExtReal estimate[2] = {s.discretisation.re + s.rounding.re, s.discretisation.im + s.rounding.im};
        for (int k = 0; k < 2; ++k) {
            EXPECT_LE(error[k], estimate[k] + 1e-18L) << "part " << k;
            EXPECT_LE(estimate[k], c.periodic ? 1e-15L : 4 * error[k]) << "part " << k;
        }
    }
}

TEST(GuardedTrapezoid, AFailedSampleFailsTheSum)
{
    const TrapezoidSum s = guarded_trapezoid(0.1L, 10, [](ExtReal t) {
        return TrapezoidSample{{1, 0}, 0, t > 0.55L};
    });
    EXPECT_TRUE(s.failed);
}

TEST(ConvexTailBound, BoundsTheLeftOutRangeOrRefusesARisingIntegrand)
{
    // The integral of e^-(t^2/2) from 3 on is 3.3837e-3, below e^-4.5 / 3 = 3.7030e-3.
    const ExtReal bound = convex_tail_bound(4.5L, 3);
    EXPECT_GE(bound, 3.3837e-3L);
    EXPECT_LE(bound, 3.7031e-3L);
    EXPECT_EQ(convex_tail_bound(1e6L, 1), 0);
    EXPECT_TRUE(std::isinf(convex_tail_bound(10, 0)));
    EXPECT_TRUE(std::isinf(convex_tail_bound(10, -2)));
}

TEST(DigitsCertified, EachPartWithin5e8OfTheLargerAndOfItselfUnlessTiny)
{
    struct Case {
        ExtComplex value, error;
        bool shown;
    };
    const Case cases[] = {
        {{1, 0}, {4.9e-8L, 0}, true},
        {{1, 0}, {5.1e-8L, 0}, false},
        {{1, 2e-6L}, {1e-14L, 0.9e-13L}, true},   // small part, its own digits certified
        {{1, 2e-6L}, {1e-14L, 1.1e-13L}, false},  // small part at least 1e-6 of the other
        {{1, 0.9e-6L}, {1e-14L, 4e-8L}, true},    // below 1e-6 of the other: 5e-8 of the larger
        {{1e-300L, -3e-301L}, {4e-309L, 1e-309L}, true},
        {{0, 0}, {0, 0}, true},
        {{0, 0}, {1e-30L, 0}, false},
        {{1, 1}, {NAN, 0}, false},
        {{1, 1}, {0, INFINITY}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digits_certified(c.value, c.error), c.shown)
            << c.value.re << " " << c.value.im << " errors " << c.error.re << " " << c.error.im;
    }
}

TEST(FlushUnresolved, OnlyTinyPartsBelowTheirOwnError)
{
    EXPECT_EQ(flush_unresolved(3e-120L, 1e-110L), 0);
    EXPECT_EQ(flush_unresolved(-3e-120L, 3e-120L), 0);
    EXPECT_EQ(flush_unresolved(3e-120L, 1e-130L), 3e-120L);   // resolved: shown
    EXPECT_EQ(flush_unresolved(1.155773e-463L, 1e-470L), 1.155773e-463L);
    EXPECT_EQ(flush_unresolved(2e-100L, 1e-90L), 2e-100L);   // above the flush level
}

}  // namespace
