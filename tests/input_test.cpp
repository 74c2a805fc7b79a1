// Decimal conversion, the keystroke filters and the order of the checks
// before a calculation, on the gamma calculator's boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/cli_platform.h"
#include "shell/calc_definition.h"
#include "shell/input.h"

extern const CalcDefinition calx04_definition;

namespace {

TEST(ToNumber, LongestDecimalPrefix)
{
    struct Case {
        const char* text;
        double value;
        std::size_t consumed;
    };
    const Case cases[] = {
        {"2.5", 2.5, 3},     {"  -0.25", -0.25, 7}, {"+3", 3, 2},     {"1e3", 1000, 3},
        {"1E-2x", 0.01, 4},  {"1e", 1, 1},         {"1e+", 1, 1},    {".5", 0.5, 2},
        {"5.", 5, 2},        {"12ab", 12, 2},      {"", 0, 0},       {"-", 0, 0},
        {".", 0, 0},         {"-.", 0, 0},         {"abc", 0, 0},    {"inf", 0, 0},
        {"nan", 0, 0},       {"infinity", 0, 0},   {"0x10", 0, 1},   {"-0x1p3", -0.0, 2},
        {"1.5.2", 1.5, 3},   {"1e400", HUGE_VAL, 5},
    };
    for (const Case& c : cases) {
        std::size_t consumed = 99;
        EXPECT_EQ(to_number(c.text, &consumed), c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
}

TEST(KeystrokeFilters, WhatTheBoxKeeps)
{
    struct Case {
        const char* typed;
        const char* unsigned_box;
        const char* signed_box;
    };
    const Case cases[] = {
        {"1e", "1", "1"},         {".", "0.", "0."},        {"12ab", "12", "12"},
        {"-", "", "-"},           {"-.", "", "-0."},
        // Typed key by key an unsigned box refuses the "-" at once; a whole
        // "-5" pasted converts completely and stays, for the range check.
        {"-5", "-5", "-5"},
        {"3.25", "3.25", "3.25"}, {"1e5", "1", "1"},        {"2E", "2", "2"},
        {"inf", "", ""},          {"nan", "", ""},          {"0x10", "0", "0"},
        {"1.2.", "1.2", "1.2"},   {"", "", ""},             {"5-", "5", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter_until_stable(c.typed, false), c.unsigned_box) << c.typed;
        EXPECT_EQ(filter_until_stable(c.typed, true), c.signed_box) << c.typed;
    }
}

TEST(KeystrokeFilters, OneRunDropsOnlyTheLastCharacter)
{
    EXPECT_EQ(filter_unsigned_text("1a2"), "1a");
    EXPECT_EQ(filter_signed_text("-x"), "-");
    EXPECT_EQ(filter_unsigned_text("-"), "");
}

// The gamma calculator's boxes: p (dependent), Re(z), Im(z).
class CheckOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        japanese = false;
        choice = 0;
    }
    void TearDown() override
    {
        japanese = false;
        choice = 0;
    }

    // Runs the checks on the box texts; returns the message shown, or "" when
    // every input passes.
    std::string check(const std::string& p, const std::string& re, const std::string& im)
    {
        const std::string boxes[] = {p, re, im};
        set_box_texts(boxes, 3);
        const bool passed = check_inputs_for_calculation(calx04_definition);
        EXPECT_EQ(passed, last_message().empty());
        return last_message();
    }
};

TEST_F(CheckOrder, EmptinessBeforeRangeInBoxOrder)
{
    struct Case {
        const char* what;
        int choice;
        const char* p;
        const char* re;
        const char* im;
        const char* message;
    };
    const Case cases[] = {
        {"both empty: only the first", 0, "0", "", "", "No numerical value in the Editbox (Re(z):)!"},
        {"out of range before an empty box: emptiness first", 0, "0", "2000", "",
         "No numerical value in the Editbox (Im(z):)!"},
        {"Re(z) = 0 is refused", 0, "0", "0", "0", "The numerical value of Re(z) : 0 < Re(z) <= 1000"},
        {"Im(z) out of range", 0, "0", "1", "-500.5",
         "The numerical value of Im(z) : -500 <= Im(z) <= 500"},
        {"first failing range only", 0, "0", "0", "999", "The numerical value of Re(z) : 0 < Re(z) <= 1000"},
        {"dependent p last: empty", 1, "", "2000", "0", "The numerical value of Re(z) : 0 < Re(z) <= 1000"},
        {"dependent p checked after the others", 1, "", "1", "0", "No numerical value in the Editbox (p:)!"},
        {"dependent p out of range", 1, "10001", "1", "0", "The numerical value of p : 0 <= p <= 10000"},
        {"a lone minus sign is not empty and is 0", 0, "0", "1", "-", ""},
        {"edges accepted", 1, "10000", "1000", "-500", ""},
    };
    for (const Case& c : cases) {
        choice = c.choice;
        EXPECT_EQ(check(c.p, c.re, c.im), c.message) << c.what;
    }
}

// Only an exponent typed on the command line reaches below the doubles'
// normal range; such a nonzero value is refused instead of computed as 0 or
// with lost digits, and before the range check, which would name the wrong
// fault for a positive value that became 0.
TEST_F(CheckOrder, NonzeroValuesTooSmallToCarryAreRefused)
{
    const std::string re_message = "The numerical value of Re(z) : nonzero magnitudes from 1E-307 up are supported";
    const std::string im_message = "The numerical value of Im(z) : nonzero magnitudes from 1E-307 up are supported";
    struct Case {
        const char* re;
        const char* im;
        std::string message;
    };
    const Case cases[] = {
        {"1e-5000", "0", re_message},         // underflows to 0
        {"1", "-2.5e-320", im_message},       // subnormal: digits lost
        {"1", "9.99e-308", im_message},       // a normal double, but below the supported bound
        {"1e-5000", "1e-5000", re_message},   // the first box first
        {"1", "0.000e-9999", ""},             // zero typed with an exponent is zero
        {"1", "-0", ""},
        {"1e-307", "-1E-307", ""},            // the bound itself
        {"1e-5000x", "0", re_message},        // what follows the number is not read
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check("0", c.re, c.im), c.message) << c.re << " " << c.im;
    }
    EXPECT_EQ(check("0", "0.0000001e-300", "-1e-307"), "");
    EXPECT_EQ(input_value[1], 1e-307);
    EXPECT_EQ(input_value[2], -1e-307);
    japanese = true;
    EXPECT_EQ(check("0", "1", "1e-400"), "Im(z) の数値： 0 以外は絶対値 1E-307 以上に対応しています");
}

TEST_F(CheckOrder, DisabledDependentInputTakesItsDisabledValue)
{
    input_value[0] = 123;
    EXPECT_EQ(check("7", "2", "3"), "");
    EXPECT_EQ(input_value[0], 0);
    EXPECT_EQ(input_value[1], 2);
    EXPECT_EQ(input_value[2], 3);
}

TEST_F(CheckOrder, ValuesCheckedBeforeAFailureStayStored)
{
    EXPECT_NE(check("0", "5", "600"), "");
    EXPECT_EQ(input_value[1], 5);
    EXPECT_EQ(input_value[2], 600);
}

TEST_F(CheckOrder, JapaneseMessages)
{
    japanese = true;
    EXPECT_EQ(check("0", "", "0"), "エディットボックス (Re(z):) に数値がありません!");
    EXPECT_EQ(check("0", "1001", "0"), "Re(z) の数値： 0 < Re(z) <= 1000");
}

}  // namespace
