// Where the main window stands and where each of its controls stands, with
// its identifier, computed from a CalcDefinition. The Windows programs
// create their controls from this plan.
#pragma once

#include "calc_definition.h"

constexpr int MAIN_WINDOW_WIDTH = 420;

// One control: its command identifier (0 = the program has no such
// control) and its rectangle in the client area.
struct ControlPlace {
    int id;
    Rect rect;
};

struct ControlPlan {
    ControlPlace inputs[MAX_INPUTS];
    ControlPlace result_re, result_im;
    ControlPlace about, save, exit;
    ControlPlace calculation;
    ControlPlace choice_box;
    ControlPlace tabulation;
};

// Input boxes are numbered from 101 in box order, then the two result boxes,
// About, Save, Exit and Calculation follow; with C the number of
// Calculation the check box is C + 1 and Tabulation C + 3 (C + 2 without a
// check box).
ControlPlan plan_controls(const CalcDefinition& definition);

// The main window's rectangle on a screen of the given size: 420 pixels wide,
// the caption plus the definition's client height high, centred (divisions
// truncating toward zero).
Rect main_window_rect(const CalcDefinition& definition, int screen_width, int screen_height,
                      int caption_height);
