// CALX14.EXE driven from outside: both exponential integrals at z = 1 and
// one calculation by each method (the power series, the continued
// fraction, the certified grid, the fraction of E1(-z)), against mpmath;
// the range message of Im(z).
#include <gtest/gtest.h>

#include <string>

#include "calculator_window.h"

namespace {

const char* const EXE = "CALX14.EXE";
const char* const TITLE = "Complex Exponential Integrals";

enum Id { RE_Z = 101, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE, TABULATION = CALCULATION + 3 };

constexpr int TIMEOUT_MS = 20000;

class Calx14Window : public CalculatorWindowTest {
protected:
    Calx14Window() : CalculatorWindowTest(EXE, TITLE, 2, TIMEOUT_MS) {}  // Re(z), Im(z)
};

TEST_F(Calx14Window, BothIntegralsByEachMethod)
{
    EXPECT_EQ(client_rect_of(box(ABOUT)).top, 58);  // one row above the inputs
    struct Case {
        const char* re_z;
        const char* im_z;
        const char* re;
        const char* im;
    };
    // Ei(-z): the continued fraction at z = 1 (-E1(1)), the power series.
    const Case ei[] = {{"1", "0", "-2.193839E-01", "0E+00"},
                       {"0.5", "0.5", "-2.578665E-01", "3.966904E-01"}};
    // Ei_bar(z): the certified grid (Ei(1)), the fraction of E1(-z).
    const Case ei_bar[] = {{"1", "0", "1.895118E+00", "0E+00"},
                           {"0.5", "60", "-8.155242E-03", "3.167824E+00"}};
    for (const Case& c : ei) {
        set_text(box(RE_Z), c.re_z);
        set_text(box(IM_Z), c.im_z);
        ASSERT_TRUE(window.calculate());
        EXPECT_EQ(text(RESULT_RE), c.re) << c.re_z << " " << c.im_z;
        EXPECT_EQ(text(RESULT_IM), c.im) << c.re_z << " " << c.im_z;
    }
    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    for (const Case& c : ei_bar) {
        set_text(box(RE_Z), c.re_z);
        set_text(box(IM_Z), c.im_z);
        ASSERT_TRUE(window.calculate());
        EXPECT_EQ(text(RESULT_RE), c.re) << c.re_z << " " << c.im_z;
        EXPECT_EQ(text(RESULT_IM), c.im) << c.re_z << " " << c.im_z;
    }
}

TEST_F(Calx14Window, RefusesImZBeyond500)
{
    set_text(box(RE_Z), "1");
    set_text(box(IM_Z), "500.1");
    EXPECT_EQ(window.refusal().text, "The numerical value of Im(z) : -500 <= Im(z) <= 500");
    EXPECT_TRUE(wait_until([&] { return program.focus() == box(IM_Z); }));
    EXPECT_EQ(text(IM_Z), "");
}

}  // namespace
