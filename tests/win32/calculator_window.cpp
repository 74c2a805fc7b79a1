/*
 * Drives a calculator's main window from outside, finding each control by a number counted from
 * the number of input boxes: Calculation is 106 + inputs, the choice box 107 + inputs and
 * Tabulation 109 + inputs. calculate, refusal and topmost_while_calculating all press Calculation
 * and then wait for a different outcome: both result boxes filled, a message box, or the topmost
 * style while the program works. tabulate goes through the program's Tabulation dialog and then
 * the save dialog, waiting for each window to close before looking for the next. The free
 * functions measure a shown text against a value, split tabulation rows, and check a choice click
 * against a whole repaint.
 */
#include "calculator_window.h"

#include <gtest/gtest.h>

#include "dialog_driver.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

void CalculatorWindow::put(std::initializer_list<const char*> texts) const
{
    // k counts every entry, nulls included, so the k-th text always lands in box 101 + k;
    // {nullptr, "0.5"} writes only box 102.
    int k = 0;
    for (const char* text : texts) {
        if (text) set_text(input(k), text);
        ++k;
    }
}

bool CalculatorWindow::calculate() const
{
    press(program.control(106 + inputs));
    return wait_until([&] { return !result_re().empty() && !result_im().empty(); }, timeout_ms);
}

CalculatorWindow::Message CalculatorWindow::refusal() const
{
    press(program.control(106 + inputs));
    HWND box = program.wait_for_message_box(timeout_ms);
    // When no message box comes within timeout_ms, both texts of the Message are empty.
    if (!box) return {};
    Message message = {ProgramDriver::message_text(box), ProgramDriver::caption(box)};
    program.press_ok(box);
    return message;
}

CalculatorWindow::Message CalculatorWindow::tabulate(int variable, const char* minimum,
                                                    const char* maximum, int list_index,
                                                    const std::string& path) const
{
    // The Tabulation button follows Calculation and the choice box; the
    // dialog numbers its controls on from it: the two bounds, the division
    // list, the radio buttons of the variables.
    const int tabulation = 109 + inputs;
    // With 3 inputs, Tabulation is 112, the bounds 113 and 114, the division list 115 and the
    // radio buttons 116 and 117, so variable 1 picks 117.
    const int radio = tabulation + 4 + variable;
    const DWORD process = process_of(program.window());
    press(program.control(tabulation));
    HWND dialog = wait_for_dialog(process, "Tabulation", timeout_ms);
    // Each failed step returns a parenthesised text and an empty caption, so a test expecting the
    // caption "Success" fails and prints the step that stopped.
    if (!dialog) return {"(no tabulation dialog)", ""};
    press_dialog_button(dialog, radio);
    wait_until([&] { return SendMessageA(GetDlgItem(dialog, radio), BM_GETCHECK, 0, 0) == BST_CHECKED; });
    set_text(GetDlgItem(dialog, tabulation + 1), minimum);
    set_text(GetDlgItem(dialog, tabulation + 2), maximum);
    SendMessageA(GetDlgItem(dialog, tabulation + 3), CB_SETCURSEL, list_index, 0);
    press_dialog_button(dialog, IDOK);
    if (!wait_until([&] { return !IsWindow(dialog); })) return {"(the dialog stayed open)", ""};
    // The save dialog is looked for only after the Tabulation dialog has closed.
    HWND save = wait_for_dialog(process, "Assign a file to save the result.", timeout_ms);
    if (!save) return {"(no save dialog)", ""};
    choose_file(save, path);
    if (!wait_until([&] { return !IsWindow(save); })) return {"(the save dialog stayed open)", ""};
    HWND box = program.wait_for_message_box(timeout_ms);
    if (!box) return {"(no message)", ""};
    Message message = {message_text_utf8(box), ProgramDriver::caption(box)};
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
    const DWORD limit = timeout_ms;
    // DWORD subtraction is unsigned, so the elapsed time stays right even when GetTickCount wraps
    // around.
    for (const DWORD start = GetTickCount(); !seen && GetTickCount() - start < limit;) {
        seen = topmost();
    }
    const bool done =
        wait_until([&] { return !result_re().empty() && !result_im().empty(); }, timeout_ms);
    // If the window was never seen topmost, the result wait still runs, so this can take up to
    // twice timeout_ms.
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
    // strtod leaves end at the first unparsed character, so an empty text or one with trailing
    // characters counts as infinitely far.
    if (shown.empty() || *end != '\0') return std::numeric_limits<double>::infinity();
    // For value -0.1234567, floor(log10 0.1234567) is -1, so the unit is 1e-7 and "-1.234568E-01"
    // lies 1 unit away.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 6);
    return std::fabs(number - value) / unit;
}

std::vector<std::string> tab_fields(const std::string& row)
{
    // Starting with one empty field makes an empty row one field and "a\t\tb" three: "a", "" and
    // "b".
    std::vector<std::string> fields(1);
    for (char c : row) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

void expect_choice_click(const CalculatorWindow& window, std::initializer_list<RECT> changing)
{
    const HWND main = window.program.window();
    // The check mark and each input's enabled state are recorded before the click so that the
    // click can be shown to turn the first and leave the others.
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
    // The image after the click must match a full repaint over the whole client area, not only the
    // changing areas.
    EXPECT_EQ(painted_differences(main, after, window.repainted_whole(), client), 0)
        << "the click left pixels that a whole repaint paints differently";
}
