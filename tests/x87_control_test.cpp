// The start-up check of the x87 control word restores 64-bit precision and
// rounding to nearest, and the arithmetic then really is extended.
#include <gtest/gtest.h>

#include "xmath/x87_control.h"

namespace {

// 1 + 2^-60 is representable with a 64-bit significand only.
bool sum_is_extended()
{
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-60L;
    const long double sum = one + tiny;
    return sum != 1.0L;
}

// Rounding to nearest: 1 + 2^-64 (half an ulp of 1, a tie) rounds to the
// even neighbour 1; rounding up would give 1 + 2^-63.
bool rounds_to_nearest()
{
    volatile long double one = 1.0L;
    volatile long double half_ulp = 0x1p-64L;
    const long double sum = one + half_ulp;
    return sum == 1.0L;
}

class X87Control : public testing::Test {
protected:
    void SetUp() override { saved = x87_control_word(); }
    void TearDown() override { set_x87_control_word(saved); }
    std::uint16_t saved = 0;
};

TEST_F(X87Control, RestoresExtendedPrecisionAndNearestRounding)
{
    const struct {
        std::uint16_t word;
        const char* what;
    } cases[] = {
        {0x027F, "53-bit precision (threads started by the runtime)"},
        {0x007F, "24-bit precision"},
        {0x0B7F, "64-bit precision, rounding up"},
        {0x0F7F, "64-bit precision, truncation"},
    };
    for (const auto& c : cases) {
        set_x87_control_word(c.word);
        EXPECT_TRUE(ensure_x87_extended_precision()) << c.what;
        EXPECT_EQ(x87_control_word(), X87_EXTENDED_NEAREST) << c.what;
        EXPECT_TRUE(sum_is_extended()) << c.what;
        EXPECT_TRUE(rounds_to_nearest()) << c.what;
    }
}

TEST_F(X87Control, LeavesAProperWordAlone)
{
    set_x87_control_word(X87_EXTENDED_NEAREST);
    EXPECT_FALSE(ensure_x87_extended_precision());
    EXPECT_EQ(x87_control_word(), X87_EXTENDED_NEAREST);
}

// Only the precision and rounding fields change: the infinity-control bit
// (bit 12) stays as it was.
TEST_F(X87Control, ChangesOnlyPrecisionAndRounding)
{
    set_x87_control_word(0x1E7F);
    ensure_x87_extended_precision();
    EXPECT_EQ(x87_control_word(), 0x137F);
}

}  // namespace
