// CALX01.EXE, CALX08.EXE and CALX10.EXE driven from outside: a calculation
// of each against a closed form, a range message, and calx01's choice box
// with its dependent x box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "program_driver.h"

namespace {

constexpr int TIMEOUT_MS = 10000;

// Puts the texts into the boxes 101, 102, ... and presses Calculation (the
// box after the two result boxes and About, Save, Exit); returns the two
// result texts, or empty texts when none came.
struct Window {
    ProgramDriver& program;
    int inputs;

    std::string text(int id) const { return window_text(program.control(id)); }
    int result_re() const { return 101 + inputs; }
    int result_im() const { return 102 + inputs; }
    int calculation() const { return 106 + inputs; }

    void put(std::initializer_list<const char*> texts)
    {
        int id = 101;
        for (const char* t : texts) {
            if (t) set_text(program.control(id), t);
            ++id;
        }
    }

    bool calculate()
    {
        press(program.control(calculation()));
        return wait_until(
            [&] { return !text(result_re()).empty() && !text(result_im()).empty(); }, TIMEOUT_MS);
    }

    // Presses Calculation and reads the message box that comes instead.
    std::string refused()
    {
        press(program.control(calculation()));
        HWND box = program.wait_for_message_box(TIMEOUT_MS);
        if (!box) return "";
        const std::string message = ProgramDriver::message_text(box);
        program.press_ok(box);
        return message;
    }
};

TEST(Calx01Window, CompleteAndIncompleteBeta)
{
    ProgramDriver program("CALX01.EXE", "Complex Beta Function");
    ASSERT_TRUE(program.started());
    Window window{program, 5};  // x, Re(p), Im(p), Re(q), Im(q)
    EXPECT_FALSE(IsWindowEnabled(program.control(101)));
    EXPECT_EQ(window.text(101), "1");

    window.put({nullptr, "0.5", nullptr, "0.5", nullptr});
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(window.text(window.result_re()), "3.141593E+00");  // B(1/2,1/2) = pi
    EXPECT_EQ(window.text(window.result_im()), "0E+00");

    // The choice box enables x, empty the first time.
    SendMessageA(program.control(window.calculation() + 1), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(program.control(101)));
    EXPECT_EQ(window.text(101), "");
    // B(0.01; 500, 1) = 0.01^500 / 500, far below the double range.
    window.put({"0.01", "500", nullptr, "1", nullptr});
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(window.text(window.result_re()), "2E-1003");
    EXPECT_EQ(window.text(window.result_im()), "0E+00");

    window.put({"0.5", "0", nullptr, nullptr, nullptr});
    EXPECT_EQ(window.refused(), "The numerical value of Re(p) : 0 < Re(p) <= 500");
    EXPECT_EQ(window.text(102), "");  // the refused box is emptied
}

TEST(Calx08Window, IncompleteBetaWithAComplexLimit)
{
    ProgramDriver program("CALX08.EXE", "Incomplete Complex Beta Function");
    ASSERT_TRUE(program.started());
    Window window{program, 4};  // p, q, Re(z), Im(z)
    // B(z,1,1) = z.
    window.put({"1", "1", "0.5", "0.5"});
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(window.text(window.result_re()), "5E-01");
    EXPECT_EQ(window.text(window.result_im()), "5E-01");

    // The continued fraction where the series cannot certify the value
    // (mpmath, tests/reference/calx08_values.inc).
    window.put({"300", "200", "0.6", "0.5"});
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(window.text(window.result_re()), "3.866309E-74");
    EXPECT_EQ(window.text(window.result_im()), "-2.851885E-74");

    window.put({nullptr, nullptr, "1", nullptr});
    EXPECT_EQ(window.refused(), "The numerical value of Re(z) : 0 < Re(z) < 1");
}

TEST(Calx10Window, LowerIncompleteGamma)
{
    ProgramDriver program("CALX10.EXE", "Incomplete Complex Gamma Function");
    ASSERT_TRUE(program.started());
    Window window{program, 3};  // p, Re(z), Im(z)
    // g(1,1) = 1 - 1/e.
    window.put({"1", "1", nullptr});
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(window.text(window.result_re()), "6.321206E-01");
    EXPECT_EQ(window.text(window.result_im()), "0E+00");
    // g(10000, 1000) = G(1000) = 999!, beyond the double range.
    window.put({"1000", "10000", nullptr});
    ASSERT_TRUE(window.calculate());
    EXPECT_EQ(window.text(window.result_re()), "4.023873E+2564");

    window.put({"0", nullptr, nullptr});
    EXPECT_EQ(window.refused(), "The numerical value of p : 0 < p <= 1000");
}

}  // namespace
