// CALX03.EXE driven from outside: Hv(1;z) and Hv(2;z) at an ordinary point
// against mpmath, the choice box that switches the drawn (1) and (2) of the
// heading and of the result labels (read back from the screen, with the
// choice label's (2)), the window standing topmost while it computes, and a
// range message; a short tabulation into a spreadsheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculator_window.h"
#include "dialog_driver.h"

namespace {

// Where the kind's superscript changes: the heading line and the labels
// left of the two result boxes (row 110; the boxes stand at x 58 and 215).
constexpr RECT HEADING = {10, 5, 410, 45};
constexpr RECT RESULT_LABELS[] = {{11, 110, 53, 130}, {168, 110, 210, 130}};

// The drawn superscripts "(1)" and "(2)" as the screen shows them ('#' in
// the text colour), from their first painted column; their top rows stand at
// y 10 in the heading, 110 in the result labels and 140 in the choice label.
using Bitmap = std::vector<std::string>;
const Bitmap KIND_ONE = {
    ".#..#..#.",
    "#..##...#",
    "#...#...#",
    "#...#...#",
    "#...#...#",
    "#...#...#",
    ".#.###.#.",
};
const Bitmap KIND_TWO = {
    ".#..##..#.",
    "#..#..#..#",
    "#.....#..#",
    "#....#...#",
    "#...#....#",
    "#..#.....#",
    ".#.####.#.",
};
constexpr RECT HEADING_SUPERSCRIPT = {10, 10, 410, 17};
constexpr RECT LABEL_SUPERSCRIPTS[] = {{11, 110, 53, 117}, {168, 110, 210, 117}};
constexpr RECT CHOICE_SUPERSCRIPT = {35, 140, 300, 147};

// The superscript of the chosen kind once in the heading and in each result
// label, the other nowhere there; "(2)" in the choice label whatever the
// choice.
void expect_superscripts(const CalculatorWindow& window, const Bitmap& chosen, const Bitmap& other)
{
    const ClientImage shown = window.shown();
    EXPECT_EQ(bitmap_count(shown, HEADING_SUPERSCRIPT, chosen), 1);
    EXPECT_EQ(bitmap_count(shown, HEADING_SUPERSCRIPT, other), 0);
    for (const RECT& label : LABEL_SUPERSCRIPTS) {
        EXPECT_EQ(bitmap_count(shown, label, chosen), 1) << "label at x " << label.left;
        EXPECT_EQ(bitmap_count(shown, label, other), 0) << "label at x " << label.left;
    }
    EXPECT_EQ(bitmap_count(shown, CHOICE_SUPERSCRIPT, KIND_TWO), 1);
}

// A function at v = 3, z = 2 + i: its value from mpmath 1.3.0 at 30 digits
// (hankel1, hankel2), computed for this test, and how many units of the
// seventh digit the shown texts may be off. Both parts of either function
// take in Nv, whose e^(vt) tail is a trapezoid sum with an error that falls
// only as the square of the step, about a unit of the seventh digit here.
struct Case {
    const char* function;
    double re, im;
    double units;
};
constexpr Case FIRST_KIND = {"Hv(1;z)", -0.433815903655, -0.397985813900, 2};
constexpr Case SECOND_KIND = {"Hv(2;z)", 0.598677501564, 0.748692701921, 2};

void expect_result(const CalculatorWindow& window, const Case& c)
{
    window.put({"3", "2", "1"});
    ASSERT_TRUE(window.calculate()) << c.function;
    EXPECT_LE(seventh_digit_units(window.result_re(), c.re), c.units)
        << c.function << " " << window.result_re();
    EXPECT_LE(seventh_digit_units(window.result_im(), c.im), c.units)
        << c.function << " " << window.result_im();
}

TEST(Calx03Window, HankelFunctionsTheirChoiceAndARangeMessage)
{
    ProgramDriver program("CALX03.EXE", "Complex Hankel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    EXPECT_FALSE(window.choice_checked());

    expect_superscripts(window, KIND_ONE, KIND_TWO);
    expect_result(window, FIRST_KIND);
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_superscripts(window, KIND_TWO, KIND_ONE);
    expect_result(window, SECOND_KIND);
    expect_choice_click(window, {HEADING, RESULT_LABELS[0], RESULT_LABELS[1]});
    expect_superscripts(window, KIND_ONE, KIND_TWO);

    // 400000 intervals: long enough to see the window stand topmost while
    // it computes; it is back among the others afterwards.
    window.put({"0", "1000", "0"});
    EXPECT_FALSE(window.topmost());
    EXPECT_TRUE(window.topmost_while_calculating());
    EXPECT_FALSE(window.topmost());

    window.put({"100.5", "1", "0"});
    const CalculatorWindow::Message refused = window.refusal();
    EXPECT_EQ(refused.text, "The numerical value of v : -100 <= v <= 100");
    EXPECT_EQ(refused.caption, "Information");
    EXPECT_EQ(window_text(window.input(0)), "");
}

// Hv(1;z) of order 1/2 along the real axis, Re(z) from 1 to 2 in ten steps:
// the closed form H(1/2)(1;x) = sqrt(2/(pi x)) (sin x - i cos x) as the
// reference. The trapezoid sums of a half-odd order carry an absolute error
// of a few 1e-7 on these grids (it falls only as the square of the step),
// which near a zero of cos x is many units of the small part's seventh
// digit; so the shown values are compared within it, beside the rounding to
// seven digits.
TEST(Calx03Window, TabulatesAlongTheRealAxis)
{
    ProgramDriver program("CALX03.EXE", "Complex Hankel Function");
    ASSERT_TRUE(program.started());
    const CalculatorWindow window{program, 3};  // v, Re(z), Im(z)
    window.put({"0.5", "1", "0"});
    const std::string path = test_folder("calx03-tabulation") + "hankel.xls";
    remove_file(path);
    const CalculatorWindow::Message done = window.tabulate(0, "1", "2", 0, path);  // N = 10
    EXPECT_EQ(done.caption, "Success") << done.text;

    const std::vector<std::string> lines = crlf_lines(file_bytes(path));
    ASSERT_EQ(lines.size(), 5u + 11u);
    EXPECT_EQ(lines[0], "COMPLEX HANKEL FUNCTION Hv(1;z)");
    EXPECT_EQ(lines[2], " v = 0.5");
    EXPECT_EQ(lines[4], " Re(z)\t Im(z)\t Re(Hv(1;z))\t Im(Hv(1;z))");
    const double pi = std::acos(-1.0);
    for (int k = 0; k <= 10; ++k) {
        const std::vector<std::string> row = tab_fields(lines[5 + k]);
        ASSERT_EQ(row.size(), 4u) << lines[5 + k];
        const double x = 1 + 0.1 * k;
        EXPECT_NEAR(std::strtod(row[0].c_str(), nullptr), x, 1e-12) << lines[5 + k];
        EXPECT_EQ(row[1], "0") << lines[5 + k];
        const double scale = std::sqrt(2 / (pi * x));
        const double re = scale * std::sin(x), im = -scale * std::cos(x);
        EXPECT_NEAR(std::strtod(row[2].c_str(), nullptr), re, 3e-7 + 5e-7 * std::fabs(re))
            << lines[5 + k];
        EXPECT_NEAR(std::strtod(row[3].c_str(), nullptr), im, 3e-7 + 5e-7 * std::fabs(im))
            << lines[5 + k];
    }
}

}  // namespace
