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

// The shown seven digits are compared as numbers: within one unit of the
// seventh digit of each part.
void expect_result(const CalculatorWindow& window, const Case& c, const char* function)
{
    window.put({c.v, c.re_z, c.im_z});
    ASSERT_TRUE(window.calculate()) << function;
    const double modulus = std::hypot(c.re, c.im);
    const std::string re = window.result_re(), im = window.result_im();
    const auto unit = [&](double part) {
        return std::fabs(part) < 1e-10 * modulus ? 1e-10 * modulus
                                                 : 1.000001e-6 * std::pow(10.0, std::floor(std::log10(std::fabs(part))));
    };
    EXPECT_NEAR(std::strtod(re.c_str(), nullptr), c.re, unit(c.re)) << function << " " << re;
    EXPECT_NEAR(std::strtod(im.c_str(), nullptr), c.im, unit(c.im)) << function << " " << im;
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
    // the power series and the tanh-sinh integral
    expect_result(window, {"0.553", "0.339", "19.122", -9419258.22237, 15767779.0428}, "Hv");
    expect_result(window, {"0", "82.732691", "-1.739938", 0.0774423873089, -0.232856603941}, "Hv");
    expect_choice_click(window, {FORMULA, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_result(window, {"0.5", "1", "2", -0.445587669003, 0.945680928309}, "Lv");
    expect_result(window, {"86.5", "77.638301", "100", -7.26282045456e23, -3.32003862823e22}, "Lv");
    expect_choice_click(window, {FORMULA, RESULT_LABELS[0], RESULT_LABELS[1]});

    window.put({"1", "-101", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : -100 <= Re(z) <= 100");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(1)), "");
}

}  // namespace
