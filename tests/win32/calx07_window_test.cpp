// CALX07.EXE driven from outside: Hv and Lv against mpmath, a range
// message, and the choice box that switches between the integral formula
// and the Lv relation in the heading and repaints the result labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "calculator_window.h"

namespace {

// The integral formula and the Lv relation fill rows 0 to 80, the labels
// left of the two result boxes rows 175 to 195.
constexpr RECT FORMULA = {0, 0, 420, 80};
constexpr RECT RESULT_LABELS[] = {{8, 175, 50, 195}, {165, 175, 207, 195}};

// A value of mpmath 1.2.1 at 30 digits (struveh, struvel), to 12 digits.
struct Case {
    const char* v;
    const char* re_z;
    const char* im_z;
    double re, im;
};

// The trapezoid sum carries an error of about 1e-7 relative at these points
// (the step's square at a smooth weight, and the prefactor's log-gamma), so
// the shown seven digits are compared as numbers: within 1e-6 of the
// value's modulus, beside the rounding to seven digits.
void expect_result(const CalculatorWindow& window, const Case& c, const char* function)
{
    window.put({c.v, c.re_z, c.im_z});
    ASSERT_TRUE(window.calculate()) << function;
    const double modulus = std::hypot(c.re, c.im);
    const std::string re = window.result_re(), im = window.result_im();
    EXPECT_NEAR(std::strtod(re.c_str(), nullptr), c.re, 1e-6 * modulus + 5e-7 * std::fabs(c.re))
        << function << " " << re;
    EXPECT_NEAR(std::strtod(im.c_str(), nullptr), c.im, 1e-6 * modulus + 5e-7 * std::fabs(c.im))
        << function << " " << im;
}

TEST(Calx07Window, StruveFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX07.EXE", "Struve Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());
    // Both agree with the closed forms H(1/2)(z) = sqrt(2/(pi z)) (1 - cos z)
    // and L(1/2)(z) = sqrt(2/(pi z)) (cosh z - 1).
    expect_result(window, {"0.5", "1", "2", 0.387372490065, 1.67491808726}, "Hv");
    expect_choice_click(window, {FORMULA, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_result(window, {"0.5", "1", "2", -0.445587669003, 0.945680928309}, "Lv");
    expect_choice_click(window, {FORMULA, RESULT_LABELS[0], RESULT_LABELS[1]});

    window.put({"1", "-101", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : -100 <= Re(z) <= 100");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(1)), "");
}

}  // namespace
