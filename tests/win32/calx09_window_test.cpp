// CALX09.EXE driven from outside: the reduced window without Tabulation,
// a calculation of each function, F = 1 at z = 0, the range message, the
// check on c, and the choice box with the b box it enables.
#include <gtest/gtest.h>

#include <string>

#include "calculator_window.h"

namespace {

const char* const EXE = "CALX09.EXE";
const char* const TITLE = "Confluent Complex Hypergeometric Function";

enum Id { RE_Z = 101, IM_Z, A, B, C, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE };

class Calx09Window : public CalculatorWindowTest {
protected:
    Calx09Window() : CalculatorWindowTest(EXE, TITLE, 5) {}  // Re(z), Im(z), a, b, c
    bool gauss() const { return SendMessageA(box(CHOICE), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void choose_gauss(bool on)
    {
        if (gauss() != on) SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    }

    // Presses Calculation, checks the message's text and caption, and checks
    // that the box it names is emptied and has the focus.
    void expect_message(const char* message, const char* caption, int id) const
    {
        const CalculatorWindow::Message shown = window.refusal();
        EXPECT_EQ(shown.text, message);
        EXPECT_EQ(shown.caption, caption) << message;
        EXPECT_TRUE(wait_until([&] { return program.focus() == box(id); })) << message;
        EXPECT_EQ(text(id), "") << message;
        EXPECT_EQ(text(RESULT_RE), "") << message;
    }
};

// The controls in creation order end with the check box: there is no
// Tabulation button.
TEST_F(Calx09Window, HasNoTabulationButton)
{
    const int ids[] = {RE_Z, IM_Z, A, B, C, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE};
    HWND child = GetWindow(program.window(), GW_CHILD);
    for (int id : ids) {
        ASSERT_NE(child, nullptr) << "missing control " << id;
        EXPECT_EQ(GetDlgCtrlID(child), id);
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "a control more than expected";
    const RECT r = client_rect_of(box(CHOICE));
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 207);
}

// Reference texts computed with mpmath (hyp1f1, hyp2f1) for this test, and
// equal to the closed forms (e^z - 1)/z and -ln(1 - z)/z; then one point of
// each route that certifies what the series cannot: the confluent series in
// wide precision, the polynomial, the cut from below, the series at 1 - z
// and at 1/z with their limits, the Taylor continuation near exp(i pi/3).
TEST_F(Calx09Window, CalculatesBothFunctions)
{
    const struct {
        bool gauss;
        const char* re;
        const char* im;
        const char* a;
        const char* b;
        const char* c;
        const char* result_re;
        const char* result_im;
    } cases[] = {
        {false, "2", "3", "1", nullptr, "2", "-1.038615E+00", "2.079294E+00"},
        {false, "1", "0", "1", nullptr, "-2.5", "-1.832084E+00", "0E+00"},  // c below 0, not whole
        {true, "-2", "0.5", "1", "1", "2", "5.428701E-01", "5.314318E-02"},
        // One point of each certified route (tests/reference/hyper_values.inc).
        {false, "0", "-40", "5.5", nullptr, "-7.358063", "-2.15454E+15", "-2.496946E+15"},
        {true, "83", "29", "2", "-1", "3", "-5.433333E+01", "-1.933333E+01"},
        {true, "3", "0", "1", "1", "2", "-2.310491E-01", "-1.047198E+00"},
        {true, "1.1", "-0.2", "2", "3", "5", "-7.793122E-01", "-7.303058E+00"},
        {true, "-30", "10", "1.5", "3.5", "2.2", "1.286577E-03", "6.809509E-04"},
        {true, "0.5", "0.866", "1.5", "2.5", "4", "6.112413E-01", "9.175636E-01"},
    };
    for (const auto& c : cases) {
        choose_gauss(c.gauss);
        window.put({c.re, c.im, c.a, c.b, c.c});  // b only where given
        ASSERT_TRUE(window.calculate()) << c.result_re;
        EXPECT_EQ(text(RESULT_RE), c.result_re);
        EXPECT_EQ(text(RESULT_IM), c.result_im);
    }
}

// F(a,c;0) = F(a,b,c;0) = 1, written without computing.
TEST_F(Calx09Window, ShowsOneAtTheOriginForBothFunctions)
{
    for (bool on : {false, true}) {
        choose_gauss(on);
        window.put({"0", "0", "-10", on ? "10" : nullptr, "0.5"});
        ASSERT_TRUE(window.calculate()) << on;
        EXPECT_EQ(text(RESULT_RE), "1E+00") << on;
        EXPECT_EQ(text(RESULT_IM), "0E+00") << on;
    }
}

TEST_F(Calx09Window, RefusesInputsOutOfRangeAndCThatIsNotAdmissible)
{
    window.put({"1", "40.5", "1", nullptr, "2"});
    expect_message("The numerical value of Im(z) : -40 <= Im(z) <= 40", "Information", IM_Z);

    for (const char* c : {"-2", "0"}) {
        window.put({"1", "0", "1", nullptr, c});
        expect_message("The numerical value c is not a minus integer, nor zero.", "Information", C);
    }
}

// Unchecked, b is greyed and not asked for; checked, it is enabled, keeps
// what was typed before, and an empty b is reported after the other boxes.
TEST_F(Calx09Window, ChoiceBoxEnablesB)
{
    EXPECT_FALSE(gauss());
    EXPECT_FALSE(IsWindowEnabled(box(B)));
    window.put({"0.5", "0", "1", nullptr, "2"});
    ASSERT_TRUE(window.calculate());

    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_TRUE(gauss());
    EXPECT_TRUE(IsWindowEnabled(box(B)));
    EXPECT_EQ(text(RESULT_RE), "");
    EXPECT_EQ(text(RESULT_IM), "");

    set_text(box(B), "");
    set_text(box(C), "");
    EXPECT_EQ(window.refusal().text, "No numerical value in the Editbox (c:)!");

    set_text(box(C), "2");
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "No numerical value in the Editbox (b:)!");
    EXPECT_EQ(refused.caption, "Error");
    EXPECT_TRUE(wait_until([&] { return program.focus() == box(B); }));

    set_text(box(B), "3.5");
    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(box(B)));
    EXPECT_EQ(text(B), "");
    SendMessageA(box(CHOICE), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(box(B)));
    EXPECT_EQ(text(B), "3.5");
}

}  // namespace
