// CALX03.EXE driven from outside: Hv(1;z) and Hv(2;z) at an ordinary point
// against mpmath, the choice box that switches the drawn (1) and (2) of the
// heading and of the result labels, the window standing topmost while it
// computes, and a range message.
#include <gtest/gtest.h>

#include "calculator_window.h"

namespace {

// Where the kind's superscript changes: the heading line and the labels
// left of the two result boxes (row 110; the boxes stand at x 58 and 215).
constexpr RECT HEADING = {10, 5, 410, 45};
constexpr RECT RESULT_LABELS[] = {{11, 110, 53, 130}, {168, 110, 210, 130}};

// A function at v = 3, z = 2 + i: its value from mpmath 1.3.0 at 30 digits
// (hankel1, hankel2), computed for this test, and how many units of the
// seventh digit the shown texts may be off. Both parts of either function
// take in Nv, whose e^(vt) tail is a trapezoid sum with an error that falls
// only as the square of the step, about a unit of the seventh digit here.
struct Case {
    const char* function;
    double re, im;
    double units;
};
constexpr Case FIRST_KIND = {"Hv(1;z)", -0.433815903655, -0.397985813900, 2};
constexpr Case SECOND_KIND = {"Hv(2;z)", 0.598677501564, 0.748692701921, 2};

void expect_result(const CalculatorWindow& window, const Case& c)
{
    window.put({"3", "2", "1"});
    ASSERT_TRUE(window.calculate()) << c.function;
    EXPECT_LE(seventh_digit_units(window.result_re(), c.re), c.units)
        << c.function << " " << window.result_re();
    EXPECT_LE(seventh_digit_units(window.result_im(), c.im), c.units)
        << c.function << " " << window.result_im();
}

TEST(Calx03Window, HankelFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX03.EXE", "Complex Hankel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());

    expect_result(window, FIRST_KIND);
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_result(window, SECOND_KIND);
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});

    // 400000 intervals: long enough to see the window stand topmost while
    // it computes; it is back among the others afterwards.
    window.put({"0", "1000", "0"});
    EXPECT_FALSE(window.topmost());
    EXPECT_TRUE(window.topmost_while_calculating());
    EXPECT_FALSE(window.topmost());

    window.put({"100.5", "1", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of v : -100 <= v <= 100");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(0)), "");
}

}  // namespace
