// CALX06.EXE driven from outside: a summed value, the pole texts of both
// functions at z = 1, and the layout of its rows 27 pixels apart.
#include <gtest/gtest.h>

#include <string>

#include "calculator_window.h"

namespace {

const char* const EXE = "CALX06.EXE";
const char* const TITLE = "Hurwitz Complex Zeta Function";

// Control ids follow creation order from 101. TABULATION sits three past CALCULATION while CHOICE
// is one past it, so the id between CHOICE and TABULATION has no name here.
enum Id { A = 101, RE_Z, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE, TABULATION = CALCULATION + 3 };

class Calx06Window : public CalculatorWindowTest {
protected:
    Calx06Window() : CalculatorWindowTest(EXE, TITLE, 3) {}  // a, Re(z), Im(z)
};

TEST_F(Calx06Window, RowsAndButtonsStand27PixelsApart)
{
    // Input and button rows sit at 85, 112, 139, 166 and 193, each 27 pixels apart. The check box
    // is placed at 168, two pixels below the Calculation row.
    const struct {
        int id, x, y;
    } places[] = {
        {A, 55, 85},     {RE_Z, 55, 112},   {IM_Z, 212, 112},  {RESULT_RE, 55, 139},
        {ABOUT, 332, 85}, {SAVE, 332, 112}, {EXIT, 332, 139},  {CALCULATION, 302, 166},
        {CHOICE, 15, 168}, {TABULATION, 302, 193},
    };
    for (const auto& p : places) {
        // Only left and top are compared, so the sizes of the controls are left unchecked.
        const RECT r = client_rect_of(box(p.id));
        EXPECT_EQ(r.left, p.x) << p.id;
        EXPECT_EQ(r.top, p.y) << p.id;
    }
    EXPECT_EQ(text(IM_Z), "0");
}

TEST_F(Calx06Window, ZetaOfTwoAndThePoleOfBothFunctions)
{
    set_text(box(A), "1");
    set_text(box(RE_Z), "2");
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(text(RESULT_RE), "1.644934E+00");  // Z(2,1) = pi^2/6
    EXPECT_EQ(text(RESULT_IM), "0E+00");

    // With a = 1, Re(z) = 1 is the pole, and the result box shows the word instead of a number.
    set_text(box(RE_Z), "1");
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(text(RESULT_RE), "infinity");
    EXPECT_EQ(text(RESULT_IM), "0E+00");

    // The click clears the result at once, and the next calculation at the same pole gives the
    // opposite sign.
    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_EQ(text(RESULT_RE), "");
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(text(RESULT_RE), "-infinity");
    EXPECT_EQ(text(RESULT_IM), "0E+00");
}

TEST_F(Calx06Window, RefusesAOfZero)
{
    set_text(box(A), "0");
    set_text(box(RE_Z), "2");
    EXPECT_EQ(window.refusal().text, "The numerical value of a : 0 < a <= 10");
    // The wait lets focus reach the emptied a box after the refusal.
    EXPECT_TRUE(wait_until([&] { return program.focus() == box(A); }));
}

}  // namespace
