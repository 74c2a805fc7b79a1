// CALX05.EXE driven from outside: Iv and Kv against mpmath, a range
// message, and the choice box that switches the function and repaints the
// heading and the result labels.
#include <gtest/gtest.h>

#include "calculator_window.h"

namespace {

// Where the function letter changes: the heading line and the labels left
// of the two result boxes (rows 110 to 130).
constexpr RECT HEADING = {10, 5, 410, 45};
constexpr RECT RESULT_LABELS[] = {{8, 110, 50, 130}, {165, 110, 207, 130}};

struct Case {
    const char* v;
    const char* re_z;
    const char* im_z;
    const char* re;
    const char* im;
};

// Expected texts from mpmath 1.2.1 at 30 digits (besseli, besselk), rounded
// to seven digits.
const Case modified_bessel_i[] = {
    {"0.5", "2", "1", "1.405724E+00", "1.403771E+00"},
    {"-99.5", "0.01", "0", "-2.672836E+383", "0E+00"},  // beyond the double range
};
const Case modified_bessel_k[] = {
    {"0.5", "2", "1", "3.771759E-02", "-1.069756E-01"},
    {"100", "0.001", "0", "5.915252E+485", "0E+00"},
};

void expect_results(const CalculatorWindow& window, const Case (&cases)[2], const char* function)
{
    for (const Case& c : cases) {
        window.put({c.v, c.re_z, c.im_z});
        ASSERT_TRUE(window.calculate()) << function << " v = " << c.v;
        EXPECT_EQ(window.result_re(), c.re) << function << " v = " << c.v;
        EXPECT_EQ(window.result_im(), c.im) << function << " v = " << c.v;
    }
}

TEST(Calx05Window, ModifiedBesselFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX05.EXE", "Complex Modified Bessel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());
    expect_results(window, modified_bessel_i, "Iv");

    // Checking the box chooses Kv: the letter of the heading and of both
    // result labels changes.
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_results(window, modified_bessel_k, "Kv");
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});

    window.put({"1", "150", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : 0 <= Re(z) <= 100");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(1)), "");
}

}  // namespace
