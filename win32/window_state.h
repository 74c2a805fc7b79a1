// The Windows side of the program-wide state: the window, its controls, its
// fonts and colours. One instance, set up at window creation, kept until exit.
#pragma once

#include <windows.h>

#include <string>

#include "shell/calc_definition.h"
#include "shell/control_layout.h"
#include "win32/calc_painting.h"

constexpr int README_PATH_SIZE = 258;

extern const CalcDefinition* program_definition;
extern const CalcPainting* program_painting;
extern ControlPlan control_plan;

extern HINSTANCE instance;
extern HWND main_window;
extern COLORREF text_colour, face_colour;
extern HWND input_box[MAX_INPUTS];
extern HWND output_box_re, output_box_im;
extern HWND button_about, button_save, button_exit, button_calculation;
extern HWND choice_box, button_tabulation;
extern HFONT ui_font, box_font;
extern char readme_path[README_PATH_SIZE];

// The text a dependent input had when the choice last disabled it.
extern std::string kept_dependent_text[MAX_INPUTS];
