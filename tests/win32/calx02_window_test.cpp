// CALX02.EXE driven from outside: Jv and Nv at an ordinary point against
// mpmath, the choice box with its label that switches the function letter
// of the heading and of the result labels, the window standing topmost
// while it computes, and a range message.
#include <gtest/gtest.h>

#include "calculator_window.h"

namespace {

// Where the function letter changes: the heading line and the labels left
// of the two result boxes (row 110).
constexpr RECT HEADING = {10, 5, 410, 45};
constexpr RECT RESULT_LABELS[] = {{8, 110, 50, 130}, {165, 110, 207, 130}};
// The choice label "Nv(z) function" right of the check box, painted the
// same whatever the choice.
constexpr RECT CHOICE_LABEL = {35, 142, 300, 158};

// A function at v = 2, z = 4 - 2i: its value from mpmath 1.3.0 at 30 digits
// (besselj, bessely), computed for this test, and how many units of the
// seventh digit the shown texts may be off. J of an integer order is a
// periodic angle integral whose trapezoid sum is exact to the rounding of
// its samples, so its texts are correctly rounded; N adds the sum of an
// e^(vt) tail whose error falls only as the square of the step, about a
// unit of the seventh digit here.
struct Case {
    const char* function;
    double re, im;
    double units;
};
constexpr Case BESSEL = {"Jv", 0.930500386244, 0.779593502558, 0.5};
constexpr Case NEUMANN = {"Nv", 0.790742110770, -0.868421197361, 2};

void expect_result(const CalculatorWindow& window, const Case& c)
{
    window.put({"2", "4", "-2"});
    ASSERT_TRUE(window.calculate()) << c.function;
    EXPECT_LE(seventh_digit_units(window.result_re(), c.re), c.units)
        << c.function << " " << window.result_re();
    EXPECT_LE(seventh_digit_units(window.result_im(), c.im), c.units)
        << c.function << " " << window.result_im();
}

TEST(Calx02Window, BesselAndNeumannFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX02.EXE", "Complex Bessel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());

    expect_result(window, BESSEL);
    const ClientImage unchecked = window.shown();
    EXPECT_GT(bitmap_count(unchecked, CHOICE_LABEL, {"#"}), 0) << "no choice label";
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});
    EXPECT_EQ(painted_differences(program.window(), unchecked, window.shown(), CHOICE_LABEL), 0);
    expect_result(window, NEUMANN);
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});

    // 400000 intervals: long enough to see the window stand topmost while
    // it computes; it is back among the others afterwards.
    window.put({"0", "1000", "0"});
    EXPECT_FALSE(window.topmost());
    EXPECT_TRUE(window.topmost_while_calculating());
    EXPECT_FALSE(window.topmost());

    window.put({"1", "1000.5", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : 0 <= Re(z) <= 1000");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(1)), "");
}

}  // namespace
