// The tabulation dialog: which input varies (radio buttons, kept between
// runs), its minimum and maximum (opened with the program's default texts
// every time), the number of equal divisions (100 preselected); then the
// run of shell/tabulation.h.
#include "shell_dialogs.h"

#include <windows.h>

#include "shell/input.h"
#include "shell/tabulation.h"
#include "shell/texts.h"
#include "win32/ansi_text.h"
#include "win32/controls.h"
#include "win32/input_commands.h"
#include "win32/resources/dialog_ids.h"
#include "win32/window_state.h"

namespace {

// Posted by a radio button. Not WM_USER: a dialog answers DM_GETDEFID with
// that number, and Enter must keep finding Cancel as the default button.
constexpr UINT WM_SET_LABELS = WM_APP;
constexpr int BOUND_TEXT_LIMIT = 9;
constexpr int BOUND_READ_LIMIT = 15;

enum DialogEnd { ENDED_BY_CLOSE = 0, ENDED_BY_OK = 1, ENDED_BY_CANCEL = 2 };

// What the dialog hands back; tab_variable itself changes as the radio
// buttons are pressed.
TabulationRequest request;
bool cancelled = false;

const TabulationDescription& description()
{
    return *program_definition->tabulation;
}

int id_of(int offset)
{
    return control_plan.tabulation.id + offset;
}

int first_radio()
{
    return id_of(TAB_FIRST_RADIO);
}

int last_radio()
{
    return first_radio() + description().variable_count - 1;
}

int minimum_label_id()
{
    return last_radio() + 1;
}

int maximum_label_id()
{
    return last_radio() + 2;
}

void set_item_text(HWND dialog, int id, const std::string& text)
{
    SetDlgItemTextA(dialog, id, to_ansi(text).c_str());
}

void set_labels(HWND dialog)
{
    const char* name = program_definition->inputs[description().variables[tab_variable].input].name;
    set_item_text(dialog, minimum_label_id(), minimum_label(name));
    set_item_text(dialog, maximum_label_id(), maximum_label(name));
}

void on_init(HWND dialog)
{
    SetDlgItemTextA(dialog, id_of(TAB_MINIMUM_BOX), description().default_min_text);
    SetDlgItemTextA(dialog, id_of(TAB_MAXIMUM_BOX), description().default_max_text);
    HWND list = GetDlgItem(dialog, id_of(TAB_DIVISION_LIST));
    for (int count : DIVISION_CHOICES) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(count).c_str()));
    }
    SendMessageA(list, CB_SETCURSEL, DEFAULT_DIVISION_SELECTION, 0);
    CheckRadioButton(dialog, first_radio(), last_radio(), first_radio() + tab_variable);
    set_labels(dialog);
    for (int box : {TAB_MINIMUM_BOX, TAB_MAXIMUM_BOX}) {
        SendDlgItemMessageA(dialog, id_of(box), EM_LIMITTEXT, BOUND_TEXT_LIMIT, 0);
        // A fixed range has its own ends: the boxes take no part.
        if (description().fixed_range) EnableWindow(GetDlgItem(dialog, id_of(box)), FALSE);
    }
}

void on_radio(HWND dialog, int id)
{
    tab_variable = id - first_radio();
    CheckRadioButton(dialog, first_radio(), last_radio(), id);
    PostMessageA(dialog, WM_SET_LABELS, 0, 0);
}

void on_bound_box(HWND dialog, int id)
{
    HWND box = GetDlgItem(dialog, id);
    if (tabulation_boxes_signed(description().variables[tab_variable])) {
        filter_signed_input(box);
    } else {
        filter_unsigned_input(box);
    }
}

// An empty box makes the values improper; the run reports it.
void read_bound(HWND dialog, int id, double& value)
{
    const std::string text = box_text(GetDlgItem(dialog, id), BOUND_READ_LIMIT);
    if (text.empty()) {
        request.improper = true;
    } else {
        value = to_number(text);
    }
}

void on_ok(HWND dialog)
{
    const int selection =
        static_cast<int>(SendDlgItemMessageA(dialog, id_of(TAB_DIVISION_LIST), CB_GETCURSEL, 0, 0));
    request.count = division_count_for_selection(selection);
    read_bound(dialog, id_of(TAB_MINIMUM_BOX), request.minimum);
    read_bound(dialog, id_of(TAB_MAXIMUM_BOX), request.maximum);
    EndDialog(dialog, ENDED_BY_OK);
}

void on_command(HWND dialog, int id)
{
    if (id >= first_radio() && id <= last_radio()) {
        on_radio(dialog, id);
    } else if (id == id_of(TAB_MINIMUM_BOX) || id == id_of(TAB_MAXIMUM_BOX)) {
        on_bound_box(dialog, id);
    } else if (id == IDOK) {
        on_ok(dialog);
    } else if (id == IDCANCEL) {
        cancelled = true;
        EndDialog(dialog, ENDED_BY_CANCEL);
    }
}

INT_PTR CALLBACK tabulation_procedure(HWND dialog, UINT message, WPARAM w_param, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        on_init(dialog);
        return TRUE;
    case WM_COMMAND:
        on_command(dialog, LOWORD(w_param));
        return TRUE;
    case WM_SET_LABELS:
        set_labels(dialog);
        return TRUE;
    case WM_CLOSE:
        cancelled = true;
        EndDialog(dialog, ENDED_BY_CLOSE);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void run_tabulation()
{
    const int kept_variable = tab_variable;
    request = {};
    cancelled = false;
    const char* const name = japanese ? "SPECIALSET_DLG_J0" : "SPECIALSET_DLG0";
    if (DialogBoxParamA(instance, name, main_window, tabulation_procedure, 0) == -1) {
        MessageBoxA(nullptr, to_ansi(tr(no_dialog_text)).c_str(), to_ansi(tr(caption_system_error)).c_str(),
                    MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
        return;
    }
    if (cancelled) {
        tab_variable = kept_variable;
        return;
    }
    request.variable = tab_variable;
    tabulate(*program_definition, request);
}
