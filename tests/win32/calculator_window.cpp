#include "calculator_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr int TIMEOUT_MS = 10000;

}  // namespace

void CalculatorWindow::put(std::initializer_list<const char*> texts) const
{
    int k = 0;
    for (const char* text : texts) {
        if (text) set_text(input(k), text);
        ++k;
    }
}

bool CalculatorWindow::calculate() const
{
    press(program.control(106 + inputs));
    return wait_until([&] { return !result_re().empty() && !result_im().empty(); }, TIMEOUT_MS);
}

CalculatorWindow::Message CalculatorWindow::refusal() const
{
    press(program.control(106 + inputs));
    HWND box = program.wait_for_message_box(TIMEOUT_MS);
    if (!box) return {};
    Message message = {ProgramDriver::message_text(box), ProgramDriver::caption(box)};
    program.press_ok(box);
    return message;
}

bool CalculatorWindow::topmost() const
{
    return (GetWindowLongA(program.window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool CalculatorWindow::topmost_while_calculating() const
{
    press(program.control(106 + inputs));
    // Reading a box waits for the program to answer, which it does only
    // after the calculation; the window's style is read without it. So the
    // style is polled, without a pause, until the window stands topmost.
    bool seen = false;
    for (const DWORD start = GetTickCount(); !seen && GetTickCount() - start < TIMEOUT_MS;) {
        seen = topmost();
    }
    const bool done =
        wait_until([&] { return !result_re().empty() && !result_im().empty(); }, TIMEOUT_MS);
    return seen && done;
}

bool CalculatorWindow::choice_checked() const
{
    return SendMessageA(choice_box(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CalculatorWindow::toggle_choice() const
{
    SendMessageA(choice_box(), BM_CLICK, 0, 0);
}

ClientImage CalculatorWindow::repainted_whole() const
{
    RedrawWindow(program.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return settled_client(program.window());
}

double seventh_digit_units(const std::string& shown, double value)
{
    char* end = nullptr;
    const double number = std::strtod(shown.c_str(), &end);
    if (shown.empty() || *end != '\0') return std::numeric_limits<double>::infinity();
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 6);
    return std::fabs(number - value) / unit;
}

void expect_choice_click(const CalculatorWindow& window, std::initializer_list<RECT> changing)
{
    const HWND main = window.program.window();
    const bool was_checked = window.choice_checked();
    std::vector<bool> enabled;
    for (int k = 0; k < window.inputs; ++k) enabled.push_back(IsWindowEnabled(window.input(k)));
    const ClientImage before = window.shown();

    window.toggle_choice();
    EXPECT_NE(window.choice_checked(), was_checked);
    EXPECT_EQ(window.result_re(), "");
    EXPECT_EQ(window.result_im(), "");
    for (int k = 0; k < window.inputs; ++k) {
        EXPECT_EQ(IsWindowEnabled(window.input(k)) != FALSE, enabled[k]) << "input " << k;
    }
    const ClientImage after = window.shown();
    for (const RECT& area : changing) {
        EXPECT_GT(painted_differences(main, before, after, area), 0)
            << "nothing changed in (" << area.left << ", " << area.top << ")-(" << area.right
            << ", " << area.bottom << ")";
    }
    const RECT client = {0, 0, after.width, after.height};
    EXPECT_EQ(painted_differences(main, after, window.repainted_whole(), client), 0)
        << "the click left pixels that a whole repaint paints differently";
}
