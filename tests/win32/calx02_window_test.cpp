// CALX02.EXE driven from outside: Jv and Nv at an ordinary point against
// mpmath, the choice box with its label that switches the function letter
// of the heading and of the result labels, the window standing topmost
// while it computes, and a range message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calculator_window.h"
#include "dialog_driver.h"

namespace {

// Where the function letter changes: the heading line and the labels left
// of the two result boxes (row 110).
constexpr RECT HEADING = {10, 5, 410, 45};
constexpr RECT RESULT_LABELS[] = {{8, 110, 50, 130}, {165, 110, 207, 130}};
// The choice label "Nv(z) function" right of the check box, painted the
// same whatever the choice.
constexpr RECT CHOICE_LABEL = {35, 142, 300, 158};

// A function at v = 2, z = 4 - 2i: its value from mpmath 1.3.0 at 30 digits
// (besselj, bessely), computed for this test, and how many units of the
// seventh digit the shown texts may be off. J of an integer order is a
// periodic angle integral whose trapezoid sum is exact to the rounding of
// its samples, so its texts are correctly rounded; N adds the sum of an
// e^(vt) tail whose error falls only as the square of the step, about a
// unit of the seventh digit here.
struct Case {
    const char* function;
    double re, im;
    double units;
};
constexpr Case BESSEL = {"Jv", 0.930500386244, 0.779593502558, 0.5};
constexpr Case NEUMANN = {"Nv", 0.790742110770, -0.868421197361, 2};

void expect_result(const CalculatorWindow& window, const Case& c)
{
    window.put({"2", "4", "-2"});
    ASSERT_TRUE(window.calculate()) << c.function;
    EXPECT_LE(seventh_digit_units(window.result_re(), c.re), c.units)
        << c.function << " " << window.result_re();
    EXPECT_LE(seventh_digit_units(window.result_im(), c.im), c.units)
        << c.function << " " << window.result_im();
}

TEST(Calx02Window, BesselAndNeumannFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX02.EXE", "Complex Bessel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());

    expect_result(window, BESSEL);
    const ClientImage unchecked = window.shown();
    EXPECT_GT(bitmap_count(unchecked, CHOICE_LABEL, {"#"}), 0) << "no choice label";
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});
    EXPECT_EQ(painted_differences(program.window(), unchecked, window.shown(), CHOICE_LABEL), 0);
    expect_result(window, NEUMANN);
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});

    // 400000 intervals: long enough to see the window stand topmost while
    // it computes; it is back among the others afterwards.
    window.put({"0", "1000", "0"});
    EXPECT_FALSE(window.topmost());
    EXPECT_TRUE(window.topmost_while_calculating());
    EXPECT_FALSE(window.topmost());

    window.put({"1", "1000.5", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of Re(z) : 0 <= Re(z) <= 1000");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(1)), "");
}

// Jv for v = 1 and Re(z) = 1 while Im(z) runs from -1 to 1 in ten steps.
// Jv(conj z) = conj Jv(z) for a real order, so rows k and 10 - k mirror
// each other; the middle row, at Im(z) snapped to exactly 0, is J1(1), a
// real value; the last is J1(1 + i). Values from mpmath 1.3.0 at 30 digits
// (besselj), computed for this test.
TEST(Calx02Window, TabulatesAcrossTheRealAxis)
{
    ProgramDriver program("CALX02.EXE", "Complex Bessel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    window.put({"1", "1", "0"});
    const std::string path = test_folder("calx02-tabulation") + "bessel.xls";
    remove_file(path);
    const CalculatorWindow::Message done = window.tabulate(1, "-1", "1", 0, path);  // N = 10
    EXPECT_EQ(done.caption, "Success") << done.text;

    const std::vector<std::string> lines = crlf_lines(file_bytes(path));
    ASSERT_EQ(lines.size(), 5u + 11u);
    EXPECT_EQ(lines[0], "COMPLEX BESSEL FUNCTION Jv(z)");
    EXPECT_EQ(lines[2], " v = 1");
    EXPECT_EQ(lines[4], " Re(z)\t Im(z)\t Re(Jv(z))\t Im(Jv(z))");
    std::vector<std::vector<std::string>> rows;
    for (int k = 0; k <= 10; ++k) {
        rows.push_back(tab_fields(lines[5 + k]));
        ASSERT_EQ(rows[k].size(), 4u) << lines[5 + k];
        EXPECT_EQ(rows[k][0], "1") << lines[5 + k];
        EXPECT_NEAR(std::strtod(rows[k][1].c_str(), nullptr), -1 + 0.2 * k, 1e-12) << lines[5 + k];
    }
    for (int k = 0; k < 5; ++k) {
        const std::vector<std::string>& mirror = rows[10 - k];
        EXPECT_LE(seventh_digit_units(rows[k][2], std::strtod(mirror[2].c_str(), nullptr)), 1)
            << lines[5 + k];
        EXPECT_LE(seventh_digit_units(rows[k][3], -std::strtod(mirror[3].c_str(), nullptr)), 1)
            << lines[5 + k];
    }
    EXPECT_EQ(rows[5][1], "0");
    EXPECT_LE(seventh_digit_units(rows[5][2], 0.440050585745), 0.5) << rows[5][2];
    EXPECT_EQ(rows[5][3], " 0.000000E+00");
    EXPECT_LE(seventh_digit_units(rows[10][2], 0.614160334923), 0.5) << rows[10][2];
    EXPECT_LE(seventh_digit_units(rows[10][3], 0.365028028827), 0.5) << rows[10][3];
}

}  // namespace
