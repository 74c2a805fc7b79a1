// The shell's requests to the system (shell/platform.h), answered with the
// main window's message boxes and edit boxes.
#include "shell/platform.h"

#include "win32/controls.h"
#include "win32/window_state.h"

namespace {

// Where a click puts the caret at the start of the text.
constexpr int FOCUS_CLICK_X = 10, FOCUS_CLICK_Y = 3;

}  // namespace

void show_message(const std::string& text, const std::string& caption, MessageIcon icon)
{
    message_box(main_window, text, caption, icon);
}

std::string read_input_text(int i, int limit)
{
    return box_text(input_box[i], limit);
}

void focus_box(int i)
{
    click_box(input_box[i], FOCUS_CLICK_X, FOCUS_CLICK_Y);
}

void empty_box(int i)
{
    SetWindowTextA(input_box[i], "");
}
