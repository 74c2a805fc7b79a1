// The window while a tabulation runs (shell/platform.h): its commands
// locked, Close greyed in the system menu, kept on top, the screen saver
// held off, the badge with the line telling that Esc stops the run; and the
// Esc key, read once per point.
#include "shell/platform.h"

#include <windows.h>

#include "win32/calculation_run.h"
#include "win32/window_state.h"

namespace {

constexpr UINT WM_BRING_TO_FRONT = WM_USER;
constexpr int CLOSE_TEXT_SIZE = 63;
constexpr int SCREEN_SAVER_TRIES = 10;
constexpr DWORD SETTLE_MS = 100;

bool screen_saver_switched_off = false;

// Switches the screen saver on or off for this session, telling every
// window of the change; tries a few times, since another program may be
// changing the setting too. True when the last try succeeded.
bool set_screen_saver(BOOL active)
{
    for (int k = 0; k < SCREEN_SAVER_TRIES; ++k) {
        if (SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, active, nullptr, SPIF_SENDCHANGE)) return true;
    }
    return false;
}

bool screen_saver_active(BOOL& active)
{
    return SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0) != 0;
}

// A screen saver starting during a long run would only slow it down.
void suspend_screen_saver()
{
    screen_saver_switched_off = false;
    BOOL active = FALSE;
    if (screen_saver_active(active) && active) screen_saver_switched_off = set_screen_saver(FALSE);
}

// Switches it on again only if this program switched it off and nobody has
// switched it on meanwhile.
void restore_screen_saver()
{
    BOOL active = TRUE;
    if (screen_saver_active(active) && screen_saver_switched_off && !active) set_screen_saver(TRUE);
    screen_saver_switched_off = false;
}

// The Close item of the system menu, shown greyed and inert with its own
// text; resetting the menu to the system's default brings it back.
void grey_close_item()
{
    HMENU menu = GetSystemMenu(main_window, FALSE);
    char text[CLOSE_TEXT_SIZE] = {};
    GetMenuStringA(menu, SC_CLOSE, text, CLOSE_TEXT_SIZE, MF_BYCOMMAND);
    ModifyMenuA(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING | MF_GRAYED | MF_DISABLED, SC_CLOSE, text);
    DrawMenuBar(main_window);
}

void restore_close_item()
{
    GetSystemMenu(main_window, TRUE);
    DrawMenuBar(main_window);
}

void enable_commands(bool enable)
{
    for (HWND control : {button_about, button_save, button_exit, button_calculation, choice_box, button_tabulation}) {
        if (control) EnableWindow(control, enable);
    }
}

void set_topmost(bool topmost)
{
    SetWindowPos(main_window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace

bool esc_pressed()
{
    return GetAsyncKeyState(VK_ESCAPE) != 0;
}

bool interrupted_during_row()
{
    return false;
}

void begin_tabulation_display()
{
    // A press of Esc made before the run (closing a dialog, say) must not
    // stop it: this reading forgets it.
    esc_pressed();
    grey_close_item();
    enable_commands(false);
    RedrawWindow(main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    suspend_screen_saver();
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    HDC dc = GetDC(main_window);
    draw_busy_notice(dc);
    ReleaseDC(main_window, dc);
    set_topmost(true);
}

void end_tabulation_display()
{
    set_topmost(false);
    HDC dc = GetDC(main_window);
    erase_busy_notice(dc);
    ReleaseDC(main_window, dc);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    restore_screen_saver();
    enable_commands(true);
    restore_close_item();
    PostMessageA(main_window, WM_BRING_TO_FRONT, 0, 0);
    Sleep(SETTLE_MS);
    SetWindowTextA(output_box_re, "");
    SetWindowTextA(output_box_im, "");
}

// The badge stands for the whole run; the window shows no count of points.
void show_tabulation_progress(int, int) {}
