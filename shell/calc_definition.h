// The record through which a calculator plugs into the shell, and the
// program-wide shell state that every front end and calculator shares.
#pragma once

#include <string>

#include "texts.h"

constexpr int MAX_INPUTS = 5;
constexpr int RESULT_TEXT_SIZE = 100;  // 99 characters and the terminator

struct Rect {
    int left, top, right, bottom;
};

struct Point {
    int x, y;
};

// The records below are written with designated initializers; a field with
// a default may be left out.

// One input box, in box order.
struct InputDescription {
    const char* label;                // painted left of the box, also in the empty-box message
    const char* name;                 // the input's name in the range message
    double low, high;                 // admissible range
    bool low_open = false;            // an open end excludes its bound
    bool high_open = false;
    const char* range_text;           // "0 < Re(z) <= 1000"
    bool is_signed = false;           // the signed keystroke filter (a leading "-")
    const char* initial_text;         // put into the box at start
    bool dependent = false;           // enabled only while choice = 1
    const char* disabled_text = "";  // shown while a dependent input is disabled
    double disabled_value = 0;        // its value then
    const char* file_label;           // "   Re(z) = "
    Point box;                        // top-left corner of the box in the client area
    bool is_list = false;             // a drop-down list of "0" to "5"; the value is the index
};

// A check of its own that a program runs after the range checks.
struct ExtraCheck {
    bool (*passes)(const double* values);
    Text message;
    Text caption;
    int input;  // the box that is emptied and focused on failure
};

// One choosable varying component of a tabulation.
struct TabulationVariable {
    int input;                  // the input box whose value varies
    double lo, hi;              // admissible closed interval (the open interval of a fixed range)
    bool snap_to_zero = false;  // grid values within a tenth of a step of 0 become 0
    int column_re;              // the inputs whose values fill the first two columns
    int column_im;
    int preamble[MAX_INPUTS];  // inputs listed above the table, -1 ends the list
};

struct TabulationDescription {
    const TabulationVariable* variables;
    int variable_count;
    const char* default_min_text;
    const char* default_max_text;
    bool fixed_range = false;      // the table spans the open interval (lo, hi) of the variable
    bool enlarged_dialog = false;  // the taller dialog with the note on large N
};

// Where the window's controls stand (client coordinates).
struct Layout {
    int client_height;
    int result_y;
    int result_left_x, result_right_x;
    int button_column_y;      // About, then Save and Exit below it
    int button_spacing;
    Point calculation;
    Point choice_box;         // meaningful only with a choice box
    Point tabulation;         // meaningful only with a tabulation
};

struct CalcDefinition {
    const char* exe_name;       // "CALX04.EXE"
    const char* short_name;     // the command-line word, "gamma"
    Text title;                 // main-window title, also the single-instance key
    const InputDescription* inputs;
    int input_count;
    bool has_choice_box = false;
    Text choice_label;
    const Rect* choice_repaint = nullptr;  // erased and repainted when the choice changes
    int choice_repaint_count = 0;
    Text titles[2];             // file title line per choice
    const char* result_lines[2][2];  // text-file labels per choice: real, imaginary
    const char* result_heads[2][2];  // spreadsheet column heads per choice
    Layout layout;
    Rect busy_rect;
    Point esc_line_origin;
    bool topmost_during_calculation = false;
    const ExtraCheck* extra_checks = nullptr;
    int extra_check_count = 0;
    // Writes result_re and result_im from the input values (box order) and
    // the choice; a failure goes through write_failure (see calc_error).
    void (*evaluate)(const double* values, int choice);
    const TabulationDescription* tabulation = nullptr;  // null where there is none
    // Optional: true for inputs whose value is known without computing (a
    // series at its centre); evaluate then only writes it, and the window
    // shows it without the in-process notice.
    bool (*known_without_computing)(const double* values, int choice) = nullptr;
    // The program's save dialog asks itself before replacing a file, so the
    // shell does not ask a second time.
    bool save_dialog_asks_overwrite = false;
};

// Program-wide shell state.
extern bool japanese;
extern int choice;
extern char result_re[RESULT_TEXT_SIZE];
extern char result_im[RESULT_TEXT_SIZE];
// Whether the last evaluation failed: 1 where evaluate wrote a failure text
// into both results, else 0. The window, the command line and the
// tabulation clear it before each evaluate, and only write_failure sets it;
// a calculator's routes report their own failures by their return values,
// so a route that fails before another one succeeds leaves it 0.
extern int calc_error;
extern bool tabulation_mode;
extern bool busy;
extern double input_value[MAX_INPUTS];

// Empty both result texts.
void clear_result_buffers();

// Write the same failure text ("ERROR", "NOT CONVERGED") into both results
// and set calc_error.
void write_failure(const char* text);
