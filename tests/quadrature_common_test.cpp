// The guarded trapezoid sum and the show-or-refuse rule of the quadrature
// calculators.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/quadrature_common/guarded_trapezoid.h"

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

}  // namespace
