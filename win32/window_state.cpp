/*
 * Defines the program-wide state that window_state.h declares; every handle starts null and, with
 * static storage, the arrays start zeroed, so code can test a control for null before the window
 * creates it.
 */
#include "window_state.h"

const CalcDefinition* program_definition = nullptr;
const CalcPainting* program_painting = nullptr;
ControlPlan control_plan;

HINSTANCE instance = nullptr;
HWND main_window = nullptr;
COLORREF text_colour = 0, face_colour = 0;
HWND input_box[MAX_INPUTS];
HWND output_box_re = nullptr, output_box_im = nullptr;
HWND button_about = nullptr, button_save = nullptr, button_exit = nullptr;
HWND button_calculation = nullptr;
HWND choice_box = nullptr, button_tabulation = nullptr;
HFONT ui_font = nullptr, box_font = nullptr;
char readme_path[README_PATH_SIZE];

std::string kept_dependent_text[MAX_INPUTS];
