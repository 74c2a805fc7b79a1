/*
 * Carries out the notifications of the input boxes and the check box. It filters typed text
 * through the shell's rules, clears results, and toggles the choice together with its dependent
 * inputs.
 */
#include "input_commands.h"

#include "shell/input.h"
#include "win32/controls.h"
#include "win32/window_state.h"

namespace {

constexpr int RESULT_READ_LIMIT = 30;

// The synthetic click that puts the caret back: one pixel right of where it
// was after a character was taken away, ten pixels right (past the added
// "0") after "." was completed.
constexpr int CARET_AFTER_CUT = 1, CARET_AFTER_COMPLETION = 10, CARET_CLICK_DY = 3;

void filter_input(HWND box, bool is_signed)
{
    const std::string text = box_text(box, BOX_READ_LIMIT);
    if (text.empty()) return;
    POINT caret = {0, 0};
    // The caret is read before SetWindowTextA moves it, so the click can put it back.
    GetCaretPos(&caret);
    const std::string kept = is_signed ? filter_signed_text(text) : filter_unsigned_text(text);
    // An accepted text changes nothing, which ends the chain of notifications that each change
    // starts.
    if (kept == text) return;
    // Only a completion makes the text longer: "." (1 character) becomes "0." (2), so the click
    // lands 10 pixels right of the old caret instead of 1.
    const bool completed = kept.size() > text.size();
    SetWindowTextA(box, kept.c_str());
    click_box(box, caret.x + (completed ? CARET_AFTER_COMPLETION : CARET_AFTER_CUT),
              caret.y + CARET_CLICK_DY);
}

void repaint_choice_areas()
{
    const CalcDefinition& definition = *program_definition;
    for (int k = 0; k < definition.choice_repaint_count; ++k) {
        const Rect& r = definition.choice_repaint[k];
        const RECT area = {r.left, r.top, r.right, r.bottom};
        InvalidateRect(main_window, &area, TRUE);
    }
    // UpdateWindow paints the invalidated areas now through on_paint.
    UpdateWindow(main_window);
}

}  // namespace

void clear_results()
{
    // The result boxes are written only when the real one holds text; the result buffers are
    // cleared in every case.
    if (!box_text(output_box_re, RESULT_READ_LIMIT).empty()) {
        SetWindowTextA(output_box_re, "");
        SetWindowTextA(output_box_im, "");
    }
    clear_result_buffers();
}

void filter_unsigned_input(HWND box)
{
    filter_input(box, false);
}

void filter_signed_input(HWND box)
{
    filter_input(box, true);
}

void toggle_choice()
{
    const CalcDefinition& definition = *program_definition;
    const bool checked = SendMessageA(choice_box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SendMessageA(choice_box, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
    choice = checked ? 0 : 1;
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (!input.dependent) continue;
        if (checked) {
            // Unchecking: the text is saved before the disabled text replaces it, so checking
            // again can restore it.
            kept_dependent_text[i] = box_text(input_box[i], BOX_READ_LIMIT);
            SetWindowTextA(input_box[i], input.disabled_text);
            EnableWindow(input_box[i], FALSE);
        } else {
            EnableWindow(input_box[i], TRUE);
            SetWindowTextA(input_box[i], kept_dependent_text[i].c_str());
        }
    }
    repaint_choice_areas();
}
