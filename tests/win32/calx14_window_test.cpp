// CALX14.EXE driven from outside: both exponential integrals at z = 1 (the
// trapezoidal values), and the range message of Im(z).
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

TEST_F(Calx14Window, BothIntegralsAtOne)
{
    EXPECT_EQ(client_rect_of(box(ABOUT)).top, 58);  // one row above the inputs
    set_text(box(RE_Z), "1");
    ASSERT_TRUE(window.calculate());
    // -E1(1) = -0.2193839; the trapezoidal step of 0.005 leaves -0.2193855
    EXPECT_EQ(text(RESULT_RE), "-2.193855E-01");
    EXPECT_EQ(text(RESULT_IM), "0E+00");

    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(text(RESULT_RE), "1.895118E+00");  // Ei(1)
    EXPECT_EQ(text(RESULT_IM), "0E+00");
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
