// CALX13.EXE driven from outside: its controls, a calculation of each
// function, the range message, and the choice box, which renames the
// function and enables or disables nothing.
#include <gtest/gtest.h>

#include <string>

#include "calculator_window.h"

namespace {

const char* const EXE = "CALX13.EXE";
const char* const TITLE = "Complex Error Function";

enum Id {
    RE_Z = 101, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE,
    TABULATION = CALCULATION + 3,
};

class Calx13Window : public CalculatorWindowTest {
protected:
    Calx13Window() : CalculatorWindowTest(EXE, TITLE, 2) {}  // Re(z), Im(z)

    bool complement() const { return SendMessageA(box(CHOICE), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    bool calculate(const char* re, const char* im) const
    {
        window.put({re, im});
        return window.calculate();
    }
};

TEST_F(Calx13Window, HasItsControlsWhereTheLayoutPutsThem)
{
    const struct {
        int id;
        int x, y;
        const char* caption;
    } controls[] = {
        {RE_Z, 55, 80, ""},         {IM_Z, 212, 80, "0"},
        {RESULT_RE, 55, 110, ""},   {RESULT_IM, 212, 110, ""},
        {ABOUT, 332, 50, "About"},  {SAVE, 332, 80, "Save"},
        {EXIT, 332, 110, "Exit"},   {CALCULATION, 302, 140, "Calculation"},
        {CHOICE, 10, 142, ""},      {TABULATION, 302, 170, "Tabulation"},
    };
    for (const auto& c : controls) {
        ASSERT_NE(box(c.id), nullptr) << c.id;
        const RECT r = client_rect_of(box(c.id));
        EXPECT_EQ(r.left, c.x) << c.id;
        EXPECT_EQ(r.top, c.y) << c.id;
        EXPECT_EQ(text(c.id), c.caption) << c.id;
    }
    EXPECT_FALSE(complement());
}

// Reference texts computed with mpmath for this test: sqrt(pi)/2 erf(z) and
// sqrt(pi)/2 erfc(z).
TEST_F(Calx13Window, CalculatesBothFunctions)
{
    const struct {
        bool complement;
        const char* re;
        const char* im;
        const char* result_re;
        const char* result_im;
    } cases[] = {
        {false, "1", "0", "7.468241E-01", "0E+00"},
        {false, "-2", "0.5", "-8.893307E-01", "4.201516E-03"},
        {true, "1", "1", "-2.801818E-01", "-1.68785E-01"},
        {true, "0", "0", "8.862269E-01", "0E+00"},  // Erfc(0) = sqrt(pi)/2
    };
    for (const auto& c : cases) {
        if (complement() != c.complement) SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
        ASSERT_TRUE(calculate(c.re, c.im)) << c.result_re;
        EXPECT_EQ(text(RESULT_RE), c.result_re);
        EXPECT_EQ(text(RESULT_IM), c.result_im);
    }
}

TEST_F(Calx13Window, RefusesRezBeyondTheRange)
{
    set_text(box(RE_Z), "100.00001");
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : -100 <= Re(z) <= 100");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_TRUE(wait_until([&] { return program.focus() == box(RE_Z); }));
    EXPECT_EQ(text(RE_Z), "");
    EXPECT_EQ(text(RESULT_RE), "");

    ASSERT_TRUE(calculate("-100", "0"));  // the range is closed
    EXPECT_EQ(text(RESULT_RE), "-8.862269E-01");
}

// The choice changes the function and clears the results; both inputs stay
// enabled and keep their texts.
TEST_F(Calx13Window, ChoiceBoxSwitchesTheFunctionOnly)
{
    ASSERT_TRUE(calculate("1", "0"));
    for (bool expected : {true, false}) {
        SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
        EXPECT_EQ(complement(), expected);
        EXPECT_EQ(text(RESULT_RE), "");
        EXPECT_EQ(text(RESULT_IM), "");
        EXPECT_TRUE(IsWindowEnabled(box(RE_Z)));
        EXPECT_TRUE(IsWindowEnabled(box(IM_Z)));
        EXPECT_EQ(text(RE_Z), "1");
        EXPECT_EQ(text(IM_Z), "0");
    }
}

}  // namespace
