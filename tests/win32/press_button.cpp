// Presses a button of a running program from outside, as a click would:
//   calx_press_button TITLE ID
// TITLE is the program's window title (UTF-8), ID the button's identifier.
// Used by scripts/dialog_screenshots.sh to open a program's dialogs.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: calx_press_button TITLE ID\n");
        return 2;
    }
    const std::string title = argv[1];
    std::wstring wide_title(MultiByteToWideChar(CP_UTF8, 0, title.c_str(), -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, title.c_str(), -1, &wide_title[0], static_cast<int>(wide_title.size()));
    HWND window = FindWindowW(nullptr, wide_title.c_str());
    HWND button = window ? GetDlgItem(window, std::atoi(argv[2])) : nullptr;
    if (!button) {
        std::fprintf(stderr, "no button %s in a window titled %s\n", argv[2], argv[1]);
        return 1;
    }
    PostMessageA(button, BM_CLICK, 0, 0);
    return 0;
}
