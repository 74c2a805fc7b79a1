// Result texts from log-magnitudes, in the normal and the fixed-width form,
// and input values as the files show them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <cstdlib>
#include <string>

#include "shell/calc_definition.h"
#include "shell/format.h"

namespace {

// Sets the global tabulation_mode for the fixed-width form for this one call and resets it to
// false afterwards, so later tests see the normal form.
std::string formatted(double log10_magnitude, bool negative, bool fixed_width)
{
    tabulation_mode = fixed_width;
    char out[RESULT_TEXT_SIZE];
    format_scientific(out, log10_magnitude, negative);
    tabulation_mode = false;
    return out;
}

// One value given as the base-10 logarithm of its magnitude with the sign kept apart, and its
// expected text in each form.
struct FormatCase {
    const char* what;
    double log10_magnitude;
    bool negative;
    const char* normal;
    const char* fixed_width;
};

// The normal form drops trailing zeros and a bare point ("5E-01"); the fixed-width form always has
// six decimals and a space where a plus sign would be. The exponent has at least two digits. For
// the carry, 10^0.99999999 is 9.99999977, which rounds to 10.000000, so the mantissa becomes 1 and
// the exponent 1. Likewise -4345.2 splits into exponent -4346 and fraction 0.8, and 10^0.8 is
// 6.309573.
const FormatCase format_cases[] = {
    {"pi", std::log10(3.141592653589793), false, "3.141593E+00", " 3.141593E+00"},
    {"0.5", std::log10(0.5), false, "5E-01", " 5.000000E-01"},
    {"100", 2, false, "1E+02", " 1.000000E+02"},
    {"-2500", std::log10(2500.0), true, "-2.5E+03", "-2.500000E+03"},
    {"3.16227766e12", 12.5, false, "3.162278E+12", " 3.162278E+12"},
    {"3.16227766e-13", -12.5, false, "3.162278E-13", " 3.162278E-13"},
    {"1e123", 123, false, "1E+123", " 1.000000E+123"},
    {"1e-1234", -1234, false, "1E-1234", " 1.000000E-1234"},
    {"-1.234567e-5", std::log10(1.234567e-5), true, "-1.234567E-05", "-1.234567E-05"},
    {"9.99999e2564", 2564.99999956570, false, "9.99999E+2564", " 9.999990E+2564"},
    {"carry: 10^0.99999999 prints as 10", 0.99999999, false, "1E+01", " 1.000000E+01"},
    {"carry into a negative exponent", -1.00000001, false, "1E-01", " 1.000000E-01"},
    {"carry, negative value", 2.999999999, true, "-1E+03", "-1.000000E+03"},
    {"one exponent digit", 7.3, false, "1.995262E+07", " 1.995262E+07"},
    {"four exponent digits", 4023.0, false, "1E+4023", " 1.000000E+4023"},
    {"negative four-digit exponent", -4345.2, false, "6.309573E-4346", " 6.309573E-4346"},
};

TEST(FormatScientific, WorkedValuesInBothForms)
{
    for (const FormatCase& c : format_cases) {
        EXPECT_EQ(formatted(c.log10_magnitude, c.negative, false), c.normal) << c.what;
        EXPECT_EQ(formatted(c.log10_magnitude, c.negative, true), c.fixed_width) << c.what;
    }
}

// A NaN or infinite logarithm gives "ERROR" in both forms and with either sign.
TEST(FormatScientific, NonFiniteLogMagnitudeIsAnError)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        EXPECT_EQ(formatted(v, false, false), "ERROR");
        EXPECT_EQ(formatted(v, true, true), "ERROR");
    }
}

// zero_text reads the global tabulation_mode on each call; the test sets it back to false for the
// other tests.
TEST(ZeroText, FollowsTheTabulationMode)
{
    EXPECT_STREQ(zero_text(), "0E+00");
    tabulation_mode = true;
    EXPECT_STREQ(zero_text(), " 0.000000E+00");
    tabulation_mode = false;
}

// The first argument is the exponent of e and the second the factor, whose sign becomes the
// text's. A zero factor gives the zero text whatever the exponent, and 0.5 e^0 gives "5E-01".
TEST(WriteScaledPart, LogMagnitudeWithTheSignOfTheFactor)
{
    char out[RESULT_TEXT_SIZE];
    // -2 e^1000 = -(10^434.5955118989158) = -3.940142228e434 (mpmath)
    write_scaled_part(out, 1000, -2);
    EXPECT_STREQ(out, "-3.940142E+434");
    write_scaled_part(out, 0, 0.5);
    EXPECT_STREQ(out, "5E-01");
    write_scaled_part(out, 12345, 0);
    EXPECT_STREQ(out, "0E+00");
}

TEST(FormatInputValue, TrimmedDecimals)
{
    struct Case {
        double value;
        const char* text;
    };
    // Values show up to 11 decimals with trailing zeros trimmed: 1e-11 keeps its digit, and 4e-12
    // rounds to "0." but keeps its sign as "-0.". Meanwhile -0.0 shows as "0".
    const Case cases[] = {
        {2.5, "2.5"},         {3, "3"},           {-0.25, "-0.25"},  {0, "0"},
        {1e-10, "0.0000000001"}, {4e-12, "0."},   {-4e-12, "-0."},   {-500, "-500"},
        {1000, "1000"},       {0.1, "0.1"},       {123.456789, "123.456789"},
        {1e-11, "0.00000000001"}, {-0.0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_input_value(c.value), c.text) << c.value;
}

}  // namespace

namespace {

// Every text an input box can hold (nine characters: an optional "-",
// digits and one ".") keeps the form of the files byte for byte; a value
// given with more digits than 11 decimals show is written in full. Compared
// with the value by reading the text back. The sweep asks for equal texts
// and stops after 10 failures.
TEST(ExactInputText, WindowTextsKeepTheirFormOthersAreShownInFull)
{
    // A fixed seed makes the sweep the same on every run.
    std::mt19937 random(14);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 8), coin(0, 1);
    int failures = 0;
    for (int n = 0; n < 100000 && failures < 10; ++n) {
        std::string text = coin(random) ? "-" : "";
        const int digits = length(random) + (text.empty() ? 1 : 0);
        // When point equals digits no '.' is written and the text is a whole number; a point of 0
        // gives a leading '.'.
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += '.';
            text += std::to_string(digit(random));
        }
        const double value = std::strtod(text.c_str(), nullptr);
        if (exact_input_text(value) != format_input_value(value)) {
            ADD_FAILURE() << text << ": " << exact_input_text(value) << " instead of " << format_input_value(value);
            ++failures;
        }
    }
    // Values with more digits than 11 decimals show. Each text must read back as the same double
    // and must not end in '0'. 1e-300 has no fixed text and is checked only by these two rules.
    const struct {
        double value;
        const char* text;
    } longer[] = {
        {0.5000000000000001, "0.5000000000000001"},
        {-0.9999999999999999, "-0.9999999999999999"},
        {1e-12, "0.000000000001"},
        {1.0 / 3, "0.3333333333333333"},
        {1e-300, nullptr},
    };
    for (const auto& c : longer) {
        const std::string text = exact_input_text(c.value);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
        EXPECT_NE(text.back(), '0') << text;
    }
}

}  // namespace
