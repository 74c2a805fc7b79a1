/*
 * Starts a program that sits beside the test executable and drives it from outside. The
 * ProgramDriver constructor launches the program, waits for it to go idle, then polls FindWindowA
 * for a visible window with the title; if none shows, window_ stays null and started() is false.
 * The destructor asks a still-running program to close with WM_CLOSE and kills it if it lingers.
 * Message boxes are found by enumerating top-level windows for a visible #32770 window of the
 * process. The free functions send or post single window messages.
 */
#include "program_driver.h"

#include <vector>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int MESSAGE_BOX_TEXT_ID = 0xFFFF;

std::string folder_of_this_program()
{
    // If there is no backslash in the path, npos + 1 wraps to 0, and the folder comes back empty.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

struct BoxSearch {
    DWORD process_id;
    HWND found;
};

BOOL CALLBACK find_message_box(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<BoxSearch*>(parameter);
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    char class_name[16] = {};
    GetClassNameA(window, class_name, sizeof class_name);
    if (process_id == search->process_id && std::string(class_name) == "#32770" &&
        IsWindowVisible(window)) {
        search->found = window;
        // Enumeration stops at the first visible dialog-class window of the process, in
        // EnumWindows order.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

PROCESS_INFORMATION start_program(const char* exe_name)
{
    // Quoted: unquoted, a path with blanks starts the program its first words
    // name (the folder "calx readme test" beside calx.exe would start calx.exe).
    std::string command = "\"" + folder_of_this_program() + exe_name + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        // The handles are zeroed on failure, so a null hProcess tells the constructor that the
        // start failed.
        process = {};
    }
    return process;
}

ProgramDriver::ProgramDriver(const char* exe_name, const char* title)
{
    process_ = start_program(exe_name);
    if (!process_.hProcess) return;
    // Waiting for input idle first lets the program create its window before polling begins; each
    // wait can take up to 15 s.
    WaitForInputIdle(process_.hProcess, START_TIMEOUT_MS);
    wait_until(
        [&] {
            HWND window = FindWindowA(nullptr, title);
            // A window is taken only once it is visible, so a created but still hidden main window
            // keeps the poll going.
            if (window && IsWindowVisible(window)) window_ = window;
            return window_ != nullptr;
        },
        START_TIMEOUT_MS);
}

ProgramDriver::~ProgramDriver()
{
    if (!process_.hProcess) return;
    // A zero timeout only tests whether the process is still running; a program that has already
    // ended is not closed or terminated again.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT) {
            // If the program ignored WM_CLOSE for 5 s, for example because a modal box was open,
            // it is killed with exit code 1.
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
        }
    }
    // Both handles are closed on every path where the process was started.
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

long ProgramDriver::wait_for_exit(int timeout_ms)
{
    // This returns -1 on a timeout or a failed wait. Because long is 32 bits on Windows, exit
    // codes above LONG_MAX come back negative.
    if (WaitForSingleObject(process_.hProcess, timeout_ms) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
}

HWND ProgramDriver::wait_for_message_box(int timeout_ms) const
{
    BoxSearch search = {process_.dwProcessId, nullptr};
    wait_until(
        [&] {
            EnumWindows(find_message_box, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeout_ms);
    return search.found;
}

std::string ProgramDriver::message_text(HWND box)
{
    return window_text(GetDlgItem(box, MESSAGE_BOX_TEXT_ID));
}

std::string ProgramDriver::caption(HWND box)
{
    return window_text(box);
}

void ProgramDriver::press_ok(HWND box) const
{
    // This posts IDOK as a bare command with no control handle, then waits up to the default 5 s
    // for the box to close.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    wait_until([&] { return !IsWindow(box); });
}

HWND ProgramDriver::focus() const
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    // This asks about the program's main thread only; the result is null if the call fails or that
    // thread has no focus.
    if (!GetGUIThreadInfo(process_.dwThreadId, &info)) return nullptr;
    return info.hwndFocus;
}

std::string window_text(HWND window)
{
    std::vector<char> text(512, '\0');
    // SendMessageA makes the text arrive in the program's ANSI code page, cut to 511 characters.
    SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void set_text(HWND box, const char* text)
{
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void type_text(HWND box, const char* text)
{
    // The cast keeps bytes above 127 from sign-extending. An lParam of 1 gives a repeat count of
    // one per character.
    for (const char* c = text; *c; ++c) SendMessageA(box, WM_CHAR, static_cast<unsigned char>(*c), 1);
}

void press(HWND button)
{
    PostMessageA(button, BM_CLICK, 0, 0);
}

void click(HWND control, int x, int y)
{
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    // Only the press and release are posted, with no mouse move before them, at the control's
    // client coordinates.
    PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

RECT client_rect_of(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    // The RECT is treated as two POINTs, top-left and bottom-right, and mapped from screen
    // coordinates into the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}
