// CALX12.EXE driven from outside: the Anger and Weber functions against
// mpmath and a closed form, a range message, and the choice box that
// switches the function letter and the integrand of the heading and the
// result labels.
#include <gtest/gtest.h>

#include "calculator_window.h"

namespace {

// The formula line down to the range line, and the labels left of the two
// result boxes (rows 140 to 160).
constexpr RECT FORMULA = {10, 5, 410, 56};
constexpr RECT RESULT_LABELS[] = {{8, 140, 50, 160}, {165, 140, 207, 160}};

struct Case {
    const char* v;
    const char* re_z;
    const char* im_z;
    const char* re;
    const char* im;
};

void expect_result(const CalculatorWindow& window, const Case& c, const char* function)
{
    window.put({c.v, c.re_z, c.im_z});
    ASSERT_TRUE(window.calculate()) << function << " v = " << c.v;
    EXPECT_EQ(window.result_re(), c.re) << function << " v = " << c.v;
    EXPECT_EQ(window.result_im(), c.im) << function << " v = " << c.v;
}

TEST(Calx12Window, AngerAndWeberFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX12.EXE", "Anger Function and Weber Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());
    // Expected texts from mpmath 1.2.1 at 30 digits (angerj, webere),
    // rounded to seven digits; at z = 0, E1(0) = 2/pi.
    expect_result(window, {"0.3", "5", "0.2", "-2.546477E-01", "4.409074E-02"}, "Jv");
    expect_choice_click(window, {FORMULA, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_result(window, {"0.3", "5", "0.2", "1.026853E-01", "5.974636E-02"}, "Ev");
    expect_result(window, {"1", "0", "0", "6.366198E-01", "0E+00"}, "Ev");
    // the grid with its end correction
    expect_result(window, {"82.440172", "1000", "-0.175632", "5.819451E-03", "4.31432E-03"}, "Ev");
    expect_choice_click(window, {FORMULA, RESULT_LABELS[0], RESULT_LABELS[1]});
    // the ascending series (J3(30i) = -i I3(30)), and in the wide arithmetic
    expect_result(window, {"3", "0", "30", "0E+00", "-6.711405E+11"}, "Jv");
    expect_result(window, {"-97", "89.841643", "81.764547", "6.435877E+21", "1.229998E+22"}, "Jv");

    window.put({"1", "1000.5", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : 0 <= Re(z) <= 1000");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(1)), "");
}

}  // namespace
