// The rule by which the parts of a result are shown: each part as computed
// where its error bound is within 5e-8 of it, as 0 where with its error it
// lies below 1e-10 of the least the other part can be, else not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "xmath/shown_parts.h"

namespace {

TEST(ShownParts, EachPartItsOwnSevenDigitsOrZeroBesideTheOther)
{
    struct Case {
        const char* what;
        ExtComplex value;
        PartErrors errors;
        std::optional<ExtComplex> shown;
    };
    const std::optional<ExtComplex> refused;
    const Case cases[] = {
        {"both parts certified", {2, -3}, {1e-8L, 1e-8L}, ExtComplex{2, -3}},
        {"error exactly 5e-8 of the part", {1, 0}, {5e-8L, 0}, ExtComplex{1, 0}},
        {"error just above 5e-8", {1, 0}, {5.0000001e-8L, 0}, refused},
        {"exact zero part beside another", {0, 3}, {0, 1e-8L}, ExtComplex{0, 3}},
        {"exact zero value", {0, 0}, {0, 0}, ExtComplex{0, 0}},
        {"small part with its own digits", {1, 2e-6L}, {1e-14L, 0.9e-13L}, ExtComplex{1, 2e-6L}},
        {"small part to its own digits far down", {2, 1e-12L}, {1e-8L, 1e-21L}, ExtComplex{2, 1e-12L}},
        {"noise below 1e-10 of the other", {2, 1e-12L}, {1e-8L, 1e-13L}, ExtComplex{2, 0}},
        {"noise far below the other", {7.5e215L, 4.8e-17L}, {0, 1e-16L}, ExtComplex{7.5e215L, 0}},
        {"zero part, error exactly 1e-10 of the other", {1, 0}, {0, 1e-10L}, ExtComplex{1, 0}},
        {"part and error together exactly 1e-10", {1, -0.5e-10L}, {0, 0.5e-10L}, ExtComplex{1, 0}},
        {"zero part, error just above 1e-10", {1, 0}, {0, 1.0000001e-10L}, refused},
        // Below 1e-10 of the other part's value but not of its least value.
        {"the other part's error counts", {1, 0.9e-10L}, {4e-8L, 0.099999999e-10L}, refused},
        // Small beside the other, yet neither its own digits nor below 1e-10.
        {"uncertain part of 1e-6 of the other", {2, 1e-6L}, {1e-8L, 1e-13L}, refused},
        {"uncertain part of 9e-7 of the other", {1, 0.9e-6L}, {1e-14L, 4e-8L}, refused},
        {"both parts tiny and unresolved", {3e-120L, 0}, {1e-110L, 0}, refused},
        {"larger part uncertain", {2, -3}, {2e-7L, 0}, refused},
        {"near the bottom of the range", {1e-300L, -3e-301L}, {4e-309L, 1e-309L},
         ExtComplex{1e-300L, -3e-301L}},
        {"NaN error", {1, 1}, {NAN, 0}, refused},
        {"infinite error", {1, 1}, {0, INFINITY}, refused},
        {"infinite value", {INFINITY, 1}, {0, 0}, refused},
        {"NaN value", {1, NAN}, {0, 0}, refused},
    };
    for (const Case& c : cases) {
        const std::optional<ExtComplex> shown = shown_parts(c.value, c.errors);
        ASSERT_EQ(shown.has_value(), c.shown.has_value()) << c.what;
        if (!shown) continue;
        EXPECT_EQ(shown->re, c.shown->re) << c.what;
        EXPECT_EQ(shown->im, c.shown->im) << c.what;
    }
}

}  // namespace
