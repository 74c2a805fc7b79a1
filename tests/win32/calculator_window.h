// A calculator's main window driven from outside by the numbers of its
// controls: the n input boxes 101 .. 100 + n, then the two result boxes,
// About, Save, Exit, Calculation and the choice box.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "client_image.h"
#include "program_driver.h"

struct CalculatorWindow {
    ProgramDriver& program;
    int inputs;
    // How long a calculation, a message box or a dialog is waited for.
    int timeout_ms = 10000;

    HWND input(int k) const { return program.control(101 + k); }
    HWND choice_box() const { return program.control(107 + inputs); }
    std::string result_re() const { return window_text(program.control(101 + inputs)); }
    std::string result_im() const { return window_text(program.control(102 + inputs)); }

    // Puts the texts into the input boxes in order; a null leaves its box.
    void put(std::initializer_list<const char*> texts) const;
    // Presses Calculation; true once both result boxes are filled.
    bool calculate() const;

    // Presses Calculation and reads the message box that comes instead.
    struct Message {
        std::string text, caption;
    };
    Message refusal() const;

    // Presses Calculation (after an input has changed, which empties the
    // result boxes) and watches the main window; true if it stood topmost
    // before both result boxes were filled. Waits a while when it never does.
    bool topmost_while_calculating() const;
    bool topmost() const;

    // Runs a tabulation through the program's dialog and the save dialog:
    // the varying input (0 the dialog's first radio button, 1 the second),
    // the bounds, the division list's entry and the file; returns the
    // message that ends the run.
    Message tabulate(int variable, const char* minimum, const char* maximum, int list_index,
                     const std::string& path) const;

    bool choice_checked() const;
    // Clicks the choice box.
    void toggle_choice() const;

    // The client area as shown now, and after the whole window has been
    // repainted from scratch.
    ClientImage shown() const { return settled_client(program.window()); }
    ClientImage repainted_whole() const;
};

// The fixture of a calculator's window tests: starts the program, fails
// the test when its window does not come, and reads and drives the controls
// by their numbers.
class CalculatorWindowTest : public testing::Test {
protected:
    CalculatorWindowTest(const char* exe, const char* title, int inputs, int timeout_ms = 10000)
        : program(exe, title), window{program, inputs, timeout_ms}, title_(title)
    {
    }
    void SetUp() override { ASSERT_TRUE(program.started()) << "no window titled " << title_; }

    HWND box(int id) const { return program.control(id); }
    std::string text(int id) const { return window_text(box(id)); }

    ProgramDriver program;
    const CalculatorWindow window;

private:
    const char* title_;
};

// How far a shown result text such as "-1.234567E-01" lies from the value,
// in units of the value's seventh significant digit: at most 0.5 for a
// correctly rounded text. A text that is not a number lies infinitely far.
double seventh_digit_units(const std::string& shown, double value);

// A row of a tabulation's spreadsheet split at its tabs.
std::vector<std::string> tab_fields(const std::string& row);

// Clicks the choice box and checks what a click does in a calculator
// without a dependent input: the check mark turns, the results go, no input
// is enabled or disabled, the painting within each of the `changing` areas
// changes, and the window then shows exactly what a repaint from scratch
// shows (nothing stale is left where the click repainted too little).
void expect_choice_click(const CalculatorWindow& window, std::initializer_list<RECT> changing);
