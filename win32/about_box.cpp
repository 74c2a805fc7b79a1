/*
 * Shows the modal About box in the current language and handles its two buttons. Close simply ends
 * the box; Readme ends it too and asks the main window, by a posted message, to open the readme
 * once the box is gone.
 */
#include "shell_dialogs.h"

#include <windows.h>

#include "shell/texts.h"
#include "win32/ansi_text.h"
#include "win32/resources/dialog_ids.h"
#include "win32/window_state.h"

namespace {

// Must equal the WM_OPEN_README value that main_window.cpp handles by calling open_readme.
constexpr UINT WM_OPEN_README = WM_USER + 1;

INT_PTR CALLBACK about_procedure(HWND dialog, UINT message, WPARAM w_param, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(w_param)) {
        case ABOUT_CLOSE:
            EndDialog(dialog, ABOUT_CLOSE);
            break;
        case ABOUT_README:
            // Posted, so that Notepad starts after the box has closed.
            PostMessageA(GetParent(dialog), WM_OPEN_README, 0, 0);
            EndDialog(dialog, ABOUT_README);
            break;
        }
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void show_about()
{
    const char* const name = japanese ? "ABOUT_DLG_J" : "ABOUT_DLG";
    // DialogBoxParamA returns -1 only when the box cannot be created, and a system-modal error box
    // then says so.
    if (DialogBoxParamA(instance, name, main_window, about_procedure, 0) == -1) {
        MessageBoxA(nullptr, to_ansi(tr(no_about_box_text)).c_str(), to_ansi(tr(caption_system_error)).c_str(),
                    MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    }
}
