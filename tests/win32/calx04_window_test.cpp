// CALX04.EXE driven from outside: its window and controls as laid out for
// the gamma calculator, the keystroke filters, the checks and their
// messages, a calculation, the choice box, the single-instance rule, Exit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calculator_window.h"

namespace {

// These repeat the file name, title and identifiers in calx04_ids.h; a change to the program's
// identifiers must be made in both places.
const char* const EXE = "CALX04.EXE";
const char* const TITLE = "Complex Gamma Function";

enum Id {
    P = 101, RE_Z, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE,
    TABULATION = CALCULATION + 3,
};

// Added to SM_CYCAPTION to give the expected outer height of the window.
constexpr int CLIENT_HEIGHT = 234;
constexpr int TIMEOUT_MS = 10000;

class Calx04Window : public CalculatorWindowTest {
protected:
    Calx04Window() : CalculatorWindowTest(EXE, TITLE, 3) {}  // p, Re(z), Im(z)
};

// The mantissa-exponent text of 10^log10_value with seven digits, from the
// C library's own printing, as an independent reference.
std::string scientific(double log10_value)
{
    // log10_value is split into an integer exponent and a mantissa in [1, 10). For sqrt(pi), log10
    // is 0.2486, so the exponent is 0 and the mantissa 1.772454.
    double exponent = std::floor(log10_value);
    double mantissa = std::pow(10.0, log10_value - exponent);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6f", mantissa);
    // Rounding to six decimals can reach 10.000000, as with a mantissa of 9.9999998; that case
    // becomes 1 with the exponent raised by one.
    if (std::string(digits) == "10.000000") {
        std::snprintf(digits, sizeof digits, "%.6f", 1.0);
        exponent += 1;
    }
    // Trailing zeros and a bare point are removed, so 1.000000 becomes 1 and 3.678800 would become
    // 3.6788.
    std::string m = digits;
    while (m.back() == '0') m.pop_back();
    if (m.back() == '.') m.pop_back();
    char text[64];
    // The exponent gets its sign and at least two digits: E+00, E-01, or E+2564 for 999!.
    std::snprintf(text, sizeof text, "%sE%c%02.0f", m.c_str(), exponent < 0 ? '-' : '+',
                  std::fabs(exponent));
    return text;
}

TEST_F(Calx04Window, IsAFixedSizeCentredWindow)
{
    const LONG style = GetWindowLongA(program.window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    // Every extended style except WS_EX_WINDOWEDGE must be off.
    EXPECT_EQ(GetWindowLongA(program.window(), GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, 0);

    RECT r;
    GetWindowRect(program.window(), &r);
    // The expected height is the caption height plus the client height, with no border added. The
    // width is 420, and the position is the screen centre, rounded down by integer division.
    const int height = GetSystemMetrics(SM_CYCAPTION) + CLIENT_HEIGHT;
    EXPECT_EQ(r.right - r.left, 420);
    EXPECT_EQ(r.bottom - r.top, height);
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 420) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

TEST_F(Calx04Window, HasItsControlsInOrderWithIdentifiersGeometryAndCaptions)
{
    struct Expected {
        int id;
        const char* window_class;
        int x, y, width, height;
        const char* caption;
    };
    const Expected controls[] = {
        {P, "Edit", 55, 80, 100, 20, "0"},
        {RE_Z, "Edit", 55, 110, 100, 20, ""},
        {IM_Z, "Edit", 212, 110, 100, 20, "0"},
        {RESULT_RE, "Edit", 55, 140, 100, 20, ""},
        {RESULT_IM, "Edit", 212, 140, 100, 20, ""},
        {ABOUT, "Button", 332, 80, 70, 20, "About"},
        {SAVE, "Button", 332, 110, 70, 20, "Save"},
        {EXIT, "Button", 332, 140, 70, 20, "Exit"},
        {CALCULATION, "Button", 302, 170, 100, 20, "Calculation"},
        {CHOICE, "Button", 15, 172, 16, 16, ""},
        {TABULATION, "Button", 302, 200, 100, 20, "Tabulation"},
    };
    // GW_CHILD and GW_HWNDNEXT walk the children in z-order, so the table must list the controls
    // in that order.
    HWND child = GetWindow(program.window(), GW_CHILD);
    for (const Expected& c : controls) {
        ASSERT_NE(child, nullptr) << "missing control " << c.id;
        EXPECT_EQ(GetDlgCtrlID(child), c.id);
        char window_class[32] = {};
        GetClassNameA(child, window_class, sizeof window_class);
        // Class names are compared without regard to case.
        EXPECT_STRCASEEQ(window_class, c.window_class) << c.id;
        const RECT r = client_rect_of(child);
        EXPECT_EQ(r.left, c.x) << c.id;
        EXPECT_EQ(r.top, c.y) << c.id;
        EXPECT_EQ(r.right - r.left, c.width) << c.id;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.id;
        EXPECT_EQ(window_text(child), c.caption) << c.id;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // After the last expected control, the walk must run out of children.
    EXPECT_EQ(child, nullptr) << "a control more than expected";
}

TEST_F(Calx04Window, StartsWithTheCompleteFunctionAndFocusOnRez)
{
    for (int id : {P, RE_Z, IM_Z}) {
        EXPECT_EQ(SendMessageA(box(id), EM_GETLIMITTEXT, 0, 0), 9) << id;
        EXPECT_TRUE(GetWindowLongA(box(id), GWL_EXSTYLE) & WS_EX_STATICEDGE) << id;
        EXPECT_TRUE(GetWindowLongA(box(id), GWL_STYLE) & ES_AUTOHSCROLL) << id;
    }
    for (int id : {RESULT_RE, RESULT_IM}) {
        EXPECT_FALSE(IsWindowEnabled(box(id))) << id;
        EXPECT_TRUE(GetWindowLongA(box(id), GWL_STYLE) & ES_RIGHT) << id;
    }
    // A plain BS_CHECKBOX does not toggle itself on a click, so the checked state seen after
    // BM_CLICK in later tests is set by the program.
    EXPECT_EQ(GetWindowLongA(box(CHOICE), GWL_STYLE) & BS_TYPEMASK, BS_CHECKBOX);
    EXPECT_EQ(SendMessageA(box(CHOICE), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // p starts disabled while the choice box is unchecked; ChoiceBoxDisablesAndRestoresP enables
    // it by checking the box.
    EXPECT_FALSE(IsWindowEnabled(box(P)));
    EXPECT_TRUE(IsWindowEnabled(box(RE_Z)));
    EXPECT_TRUE(IsWindowEnabled(box(IM_Z)));
    EXPECT_EQ(program.focus(), box(RE_Z));
}

TEST_F(Calx04Window, FiltersWhatIsPutIntoItsBoxes)
{
    const struct {
        int id;
        const char* put;
        const char* kept;
    } cases[] = {
        {RE_Z, "1e", "1"},
        {RE_Z, "2.5e3", "2.5"},
        {RE_Z, ".", "0."},
        {RE_Z, "12ab", "12"},
        {RE_Z, "-", ""},  // Re(z) has no sign
        {RE_Z, "3.25", "3.25"},
        {IM_Z, "-", "-"},
        {IM_Z, "-.", "-0."},
        {IM_Z, "-4.5", "-4.5"},
        {IM_Z, "-4x", "-4"},
    };
    // set_text puts a whole string in at once. The box keeps what comes before the first refused
    // character, turns a lone point into 0., and keeps a minus sign only in Im(z).
    for (const auto& c : cases) {
        set_text(box(c.id), c.put);
        EXPECT_EQ(text(c.id), c.kept) << "\"" << c.put << "\" into box " << c.id;
    }
}

TEST_F(Calx04Window, FiltersWhatIsTyped)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"1e", "1"},
        {".", "0."},
        {"1234567890", "123456789"},  // a tenth character is refused
        {"7a", "7"},
    };
    for (const auto& c : cases) {
        // The box is emptied before each typing so that the cases do not add up.
        set_text(box(RE_Z), "");
        type_text(box(RE_Z), c.typed);
        EXPECT_EQ(text(RE_Z), c.kept) << "typed \"" << c.typed << "\"";
    }
}

TEST_F(Calx04Window, ChecksTheInputsInOrderWithTheirMessages)
{
    const struct {
        const char* p;  // null: the choice stays off
        const char* re;
        const char* im;
        const char* message;
        const char* caption;
        int box;
        bool emptied;
    } cases[] = {
        {nullptr, "", "", "No numerical value in the Editbox (Re(z):)!", "Error", RE_Z, false},
        {nullptr, "2000", "", "No numerical value in the Editbox (Im(z):)!", "Error", IM_Z, false},
        {nullptr, "2000", "0", "The numerical value of Re(z) : 0 < Re(z) <= 1000", "Information",
         RE_Z, true},
        {nullptr, "0", "0", "The numerical value of Re(z) : 0 < Re(z) <= 1000", "Information", RE_Z,
         true},
        {nullptr, "1", "-501", "The numerical value of Im(z) : -500 <= Im(z) <= 500", "Information",
         IM_Z, true},
        {"", "1", "0", "No numerical value in the Editbox (p:)!", "Error", P, false},
        {"10001", "1", "0", "The numerical value of p : 0 <= p <= 10000", "Information", P, true},
        {"", "2000", "0", "The numerical value of Re(z) : 0 < Re(z) <= 1000", "Information", RE_Z,
         true},
    };
    // The cases fix the order of the checks: an empty Re(z), then an empty Im(z), then Re(z)'s
    // range before Im(z)'s. An empty p is reported only once Re(z) passes its range, as the last
    // case shows with p empty and Re(z) = 2000.
    for (const auto& c : cases) {
        // A case with p set uses the incomplete function, so the choice box is clicked only when
        // its state differs; each case can then follow any other.
        const bool incomplete = c.p != nullptr;
        if ((SendMessageA(box(CHOICE), BM_GETCHECK, 0, 0) == BST_CHECKED) != incomplete) {
            SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
        }
        if (incomplete) set_text(box(P), c.p);
        set_text(box(RE_Z), c.re);
        set_text(box(IM_Z), c.im);
        const CalculatorWindow::Message refused = window.refusal();
        EXPECT_EQ(refused.text, c.message);
        EXPECT_EQ(refused.caption, c.caption) << c.message;
        // Focus goes to the box the message names. That box is emptied only after a range message,
        // not after an empty-box one.
        EXPECT_TRUE(wait_until([&] { return program.focus() == box(c.box); })) << c.message;
        if (c.emptied) {
            EXPECT_EQ(text(c.box), "") << c.message;
        }
        // No result is shown after any refusal.
        EXPECT_EQ(text(RESULT_RE), "") << c.message;
    }
}

TEST_F(Calx04Window, CalculatesGammaOfOneHalfAndClearsOnAClick)
{
    set_text(box(RE_Z), "0.5");
    ASSERT_TRUE(window.calculate());
    // The reference comes from the C library, and the literal beside it pins the expected
    // seven-digit text.
    EXPECT_EQ(text(RESULT_RE), scientific(std::log10(std::sqrt(std::acos(-1.0)))));
    EXPECT_EQ(text(RESULT_RE), "1.772454E+00");
    // A zero imaginary part is shown as 0E+00.
    EXPECT_EQ(text(RESULT_IM), "0E+00");

    // A click on the Im(z) box clears both results.
    click(box(IM_Z), 10, 3);
    EXPECT_TRUE(wait_until([&] { return text(RESULT_RE).empty() && text(RESULT_IM).empty(); }));
}

TEST_F(Calx04Window, CalculatesGammaOfOneThousandBeyondTheDoubleRange)
{
    set_text(box(RE_Z), "1000");
    ASSERT_TRUE(window.calculate());
    // 999! = Gamma(1000) is about 4.02E+2564, far above the largest double near 1.8E+308, so the
    // expected text is built from lgamma as a base-10 logarithm.
    EXPECT_EQ(text(RESULT_RE), scientific(std::lgamma(1000.0) / std::log(10.0)));
    EXPECT_EQ(text(RESULT_IM), "0E+00");
}

TEST_F(Calx04Window, IncompleteFunctionWithPZeroGivesTheCompleteOne)
{
    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    set_text(box(P), "1");
    set_text(box(RE_Z), "1");
    ASSERT_TRUE(window.calculate());
    // log10(1/e) = -0.4343, so the exponent is -1 and the mantissa 3.678794, and the expected text
    // is 3.678794E-01.
    EXPECT_EQ(text(RESULT_RE), scientific(-1.0 / std::log(10.0)));  // G(1,1) = 1/e
    EXPECT_EQ(text(RESULT_IM), "0E+00");
}

TEST_F(Calx04Window, ChoiceBoxDisablesAndRestoresP)
{
    set_text(box(RE_Z), "2");
    ASSERT_TRUE(window.calculate());

    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(box(CHOICE), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(IsWindowEnabled(box(P)));
    EXPECT_EQ(text(P), "");  // nothing kept the first time
    // Checking the box clears the earlier results.
    EXPECT_EQ(text(RESULT_RE), "");
    EXPECT_EQ(text(RESULT_IM), "");

    set_text(box(P), "2.5");
    // Unchecking puts 0 back in p and disables it; the 2.5 typed is kept and returns on the next
    // check.
    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(box(CHOICE), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(IsWindowEnabled(box(P)));
    EXPECT_EQ(text(P), "0");

    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(box(P)));
    EXPECT_EQ(text(P), "2.5");
}

TEST_F(Calx04Window, ASecondStartLeavesTheFirstAlone)
{
    set_text(box(RE_Z), "3");
    // The foreground window is noted to show that the second start does not bring any window to
    // the front.
    HWND foreground = GetForegroundWindow();
    PROCESS_INFORMATION second = start_program(EXE);
    ASSERT_NE(second.hProcess, nullptr);
    // The second process must end by itself within TIMEOUT_MS.
    ASSERT_EQ(WaitForSingleObject(second.hProcess, TIMEOUT_MS), WAIT_OBJECT_0);
    // code starts at 1 so that a failed GetExitCodeProcess cannot pass as exit code 0.
    DWORD code = 1;
    GetExitCodeProcess(second.hProcess, &code);
    // Both handles from start_program are closed here.
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(IsWindow(program.window()));
    EXPECT_EQ(window_text(program.window()), TITLE);
    EXPECT_EQ(text(RE_Z), "3");
    EXPECT_EQ(GetForegroundWindow(), foreground);
}

TEST_F(Calx04Window, ExitEndsTheProgramWithCodeZero)
{
    press(box(EXIT));
    EXPECT_EQ(program.wait_for_exit(TIMEOUT_MS), 0);
}

TEST_F(Calx04Window, ClosingTheWindowEndsTheProgramWithCodeZero)
{
    // WM_CLOSE is posted rather than sent, so the test does not block while the program handles
    // it.
    PostMessageA(program.window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.wait_for_exit(TIMEOUT_MS), 0);
}

}  // namespace
