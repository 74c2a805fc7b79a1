// CALX11.EXE driven from outside: the order list as its first input (six
// items, owner-drawn, 14 pixels high; a choice in it only clears the
// results), a calculation for two orders, and a range message.
#include <gtest/gtest.h>

#include <string>

#include "calculator_window.h"

namespace {

const char* const EXE = "CALX11.EXE";
const char* const TITLE = "Complex Polygamma Functions";

enum Id { K = 101, RE_Z, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, TABULATION = CALCULATION + 2 };

class Calx11Window : public CalculatorWindowTest {
protected:
    Calx11Window() : CalculatorWindowTest(EXE, TITLE, 3) {}  // k, Re(z), Im(z)

    // Picks an item as a click in the list would: the selection changes and
    // the list tells its parent.
    void choose_order(int index)
    {
        SendMessageA(box(K), CB_SETCURSEL, index, 0);
        SendMessageA(program.window(), WM_COMMAND, MAKEWPARAM(K, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box(K)));
    }
};

TEST_F(Calx11Window, OrderListIsAnOwnerDrawnDropDownOfZeroToFive)
{
    char window_class[32] = "";
    GetClassNameA(box(K), window_class, sizeof window_class);
    EXPECT_STRCASEEQ(window_class, "ComboBox");
    const LONG style = GetWindowLongA(box(K), GWL_STYLE);
    EXPECT_EQ(style & 3, CBS_DROPDOWNLIST);
    EXPECT_TRUE(style & CBS_OWNERDRAWFIXED);
    EXPECT_TRUE(style & CBS_HASSTRINGS);
    const RECT r = client_rect_of(box(K));
    EXPECT_EQ(r.left, 55);
    EXPECT_EQ(r.top, 85);
    EXPECT_EQ(r.right - r.left, 70);
    ASSERT_EQ(SendMessageA(box(K), CB_GETCOUNT, 0, 0), 6);
    for (int i = 0; i < 6; ++i) {
        char item[8] = "";
        SendMessageA(box(K), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(std::string(item), std::to_string(i));
    }
    EXPECT_EQ(SendMessageA(box(K), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(box(K), CB_GETITEMHEIGHT, 0, 0), 14);
    EXPECT_EQ(client_rect_of(box(TABULATION)).left, 195);
    EXPECT_EQ(program.focus(), box(K));  // the first enabled input
}

TEST_F(Calx11Window, ChoosingAnOrderClearsAndTheNextCalculationUsesIt)
{
    set_text(box(RE_Z), "1");
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(text(RESULT_RE), "-5.772157E-01");  // psi(1) = -Euler's gamma
    EXPECT_EQ(text(RESULT_IM), "0E+00");

    choose_order(1);
    EXPECT_TRUE(wait_until([&] { return text(RESULT_RE).empty() && text(RESULT_IM).empty(); }));
    EXPECT_EQ(SendMessageA(box(K), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text(RE_Z), "1");
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(text(RESULT_RE), "1.644934E+00");  // psi(1,1) = pi^2/6
}

TEST_F(Calx11Window, RefusesReZOfZero)
{
    set_text(box(RE_Z), "0");
    EXPECT_EQ(window.refusal().text, "The numerical value of Re(z) : 0 < Re(z) <= 1000");
    EXPECT_TRUE(wait_until([&] { return program.focus() == box(RE_Z); }));
    EXPECT_EQ(text(RE_Z), "");
}

}  // namespace
