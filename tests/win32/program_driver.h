// Drives a Windows program from another process, as a user would: starts
// it, finds its window and controls, puts text into its boxes, presses its
// buttons, reads its boxes and its message boxes.
#pragma once

#include <windows.h>

#include <string>

class ProgramDriver {
public:
    // Starts the program of that file name found beside this test program
    // and waits until its main window with the given title is shown.
    ProgramDriver(const char* exe_name, const char* title);
    // Ends the program if it still runs.
    ~ProgramDriver();
    ProgramDriver(const ProgramDriver&) = delete;
    ProgramDriver& operator=(const ProgramDriver&) = delete;

    bool started() const { return window_ != nullptr; }
    HWND window() const { return window_; }
    HWND control(int id) const { return GetDlgItem(window_, id); }
    DWORD thread_id() const { return process_.dwThreadId; }

    // The program's exit code once it has ended within the timeout, -1 if it
    // still runs.
    long wait_for_exit(int timeout_ms);

    // A message box of the program (class #32770), waited for; null if none
    // comes within the timeout.
    HWND wait_for_message_box(int timeout_ms) const;
    // The message box's text and its caption; pressing its OK button.
    static std::string message_text(HWND box);
    static std::string caption(HWND box);
    void press_ok(HWND box) const;

    // The window that has the keyboard focus in the program.
    HWND focus() const;

private:
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

// Starts a program of that file name beside this test program; returns its
// process (the caller closes the handles).
PROCESS_INFORMATION start_program(const char* exe_name);

std::string window_text(HWND window);
void set_text(HWND box, const char* text);
// Typing: one WM_CHAR per character.
void type_text(HWND box, const char* text);
// A button press, posted, so that a message box it opens does not hold the
// test up.
void press(HWND button);
// A left click into the control at client point (x, y), posted.
void click(HWND control, int x, int y);
// The control's rectangle in its parent's client area.
RECT client_rect_of(HWND control);
// Waits until the condition holds, polling; false on timeout.
template <class Condition>
bool wait_until(Condition condition, int timeout_ms = 5000)
{
    for (int waited = 0; waited < timeout_ms; waited += 20) {
        if (condition()) return true;
        Sleep(20);
    }
    return condition();
}
