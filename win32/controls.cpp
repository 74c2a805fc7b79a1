/*
 * Builds the main window's child controls from the definition and the control plan, and offers
 * small helpers for reading, clicking and message boxes. create_controls needs main_window,
 * program_definition and control_plan already set. It creates the windows first, then gives fonts
 * and captions, skipping any button not created, then sets limits, states and initial texts. The
 * handles go into the shared window state that the other window files read.
 */
#include "controls.h"

#include <vector>

#include "shell/platform.h"
#include "win32/ansi_text.h"
#include "win32/painting.h"
#include "win32/window_state.h"

namespace {

constexpr int INPUT_TEXT_LIMIT = 9;

struct ButtonCaption {
    HWND* button;
    Text caption;
};

HWND create_child(const char* window_class, DWORD extended_style, DWORD style,
                  const ControlPlace& place)
{
    const Rect& r = place.rect;
    // The control's identifier travels as the menu argument; WM_COMMAND later reports it, and
    // on_command matches it.
    HWND control = CreateWindowExA(extended_style, window_class, "", WS_CHILD | WS_VISIBLE | style,
                                   r.left, r.top, r.right - r.left, r.bottom - r.top, main_window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.id)),
                                   instance, nullptr);
    ShowWindow(control, SW_SHOW);
    return control;
}

HWND create_edit_box(DWORD style, const ControlPlace& place)
{
    return create_child("EDIT", WS_EX_STATICEDGE, WS_BORDER | style, place);
}

HWND create_push_button(const ControlPlace& place)
{
    return create_child("BUTTON", 0, BS_PUSHBUTTON, place);
}

HWND create_list(const ControlPlace& place)
{
    // Owner-drawn with strings: the main window measures and draws each item, reading its text
    // back with CB_GETLBTEXT.
    return create_child("COMBOBOX", 0,
                        WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, place);
}

void create_windows()
{
    const CalcDefinition& definition = *program_definition;
    for (int i = 0; i < definition.input_count; ++i) {
        input_box[i] = definition.inputs[i].is_list
                           ? create_list(control_plan.inputs[i])
                           : create_edit_box(ES_AUTOHSCROLL, control_plan.inputs[i]);
    }
    output_box_re = create_edit_box(ES_RIGHT, control_plan.result_re);
    output_box_im = create_edit_box(ES_RIGHT, control_plan.result_im);
    button_about = create_push_button(control_plan.about);
    button_save = create_push_button(control_plan.save);
    button_exit = create_push_button(control_plan.exit);
    button_calculation = create_push_button(control_plan.calculation);
    // The check box and the tabulation button are made only when the definition asks for them;
    // set_fonts, set_captions and on_command test their handles before use.
    if (definition.has_choice_box) {
        choice_box = create_child("BUTTON", 0, BS_CHECKBOX, control_plan.choice_box);
    }
    if (definition.tabulation) button_tabulation = create_push_button(control_plan.tabulation);
}

void set_fonts()
{
    // Both fonts stay in the shared state until exit_cleanup deletes them.
    ui_font = make_ui_font(12, 400);
    box_font = make_formula_font(12, 400);
    for (HWND button : {button_about, button_save, button_exit, button_calculation, button_tabulation}) {
        if (button) SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(ui_font), TRUE);
    }
    for (int i = 0; i < program_definition->input_count; ++i) {
        SendMessageA(input_box[i], WM_SETFONT, reinterpret_cast<WPARAM>(box_font), TRUE);
    }
    for (HWND box : {output_box_re, output_box_im}) {
        SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(box_font), TRUE);
    }
}

void set_captions()
{
    const ButtonCaption captions[] = {
        {&button_about, button_about_text},
        {&button_save, button_save_text},
        {&button_exit, button_exit_text},
        {&button_calculation, button_calculation_text},
        {&button_tabulation, button_tabulation_text},
    };
    for (const ButtonCaption& c : captions) {
        if (*c.button) SetWindowTextA(*c.button, to_ansi(tr(c.caption)).c_str());
    }
}

void fill_list(HWND list)
{
    // Six fixed items, 0 to 5, with the first one selected.
    for (const char* item : {"0", "1", "2", "3", "4", "5"}) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    SendMessageA(list, CB_SETCURSEL, 0, 0);
}

void set_initial_texts()
{
    const CalcDefinition& definition = *program_definition;
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (input.is_list) {
            fill_list(input_box[i]);
            continue;
        }
        SetWindowTextA(input_box[i], input.initial_text);
        // Dependent inputs start disabled, matching the choice of 0 set just before.
        if (input.dependent) EnableWindow(input_box[i], FALSE);
    }
}

}  // namespace

void create_controls()
{
    create_windows();
    set_fonts();
    set_captions();
    for (int i = 0; i < program_definition->input_count; ++i) {
        // EM_LIMITTEXT is an edit-box message, so lists are skipped; each edit box takes at most 9
        // characters.
        if (!program_definition->inputs[i].is_list) SendMessageA(input_box[i], EM_LIMITTEXT, INPUT_TEXT_LIMIT, 0);
    }
    EnableWindow(output_box_re, FALSE);
    EnableWindow(output_box_im, FALSE);
    if (choice_box) SendMessageA(choice_box, BM_SETCHECK, BST_UNCHECKED, 0);
    choice = 0;
    set_initial_texts();
}

HWND first_enabled_input()
{
    for (int i = 0; i < program_definition->input_count; ++i) {
        // Returns null when every input is disabled, and on_create then sets no focus.
        if (IsWindowEnabled(input_box[i])) return input_box[i];
    }
    return nullptr;
}

std::string box_text(HWND box, int limit)
{
    // The buffer has one byte more than limit for the terminator; the string stops at the first
    // zero, so a shorter text comes back whole.
    std::vector<char> text(limit + 1, '\0');
    GetWindowTextA(box, text.data(), limit + 1);
    return text.data();
}

void click_box(HWND box, int x, int y)
{
    // The box holds the mouse capture only while it handles the button-down, which focuses it and
    // places the caret as a click at (x, y) would.
    SetCapture(box);
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ReleaseCapture();
}

void message_box(HWND owner, const std::string& text, const std::string& caption, MessageIcon icon)
{
    UINT style = MB_OK;
    switch (icon) {
    case MessageIcon::error: style |= MB_ICONERROR; break;
    case MessageIcon::warning: style |= MB_ICONWARNING; break;
    case MessageIcon::information: style |= MB_ICONINFORMATION; break;
    }
    MessageBoxA(owner, to_ansi(text).c_str(), to_ansi(caption).c_str(), style);
}
