// calx03: the Hankel functions Hv(1;z) and Hv(2;z) for -100 <= v <= 100,
// 0 <= Re z <= 1000, -100 <= Im z <= 100.
#include <iterator>

#include "hankel.h"
#include "shell/calc_definition.h"

namespace {

// Indexes the values array in the order of the inputs below: V = 0, RE_Z = 1, IM_Z = 2. Changing
// one without the other misroutes the arguments to evaluate_hankel.
enum { V, RE_Z, IM_Z };

// These ranges are the Hankel domain. The boxes sit 3 pixels right of calx02's, making room for
// the wider "(1)" or "(2)" labels.
const InputDescription inputs[] = {
    {.label = "v:", .name = "v", .low = -100, .high = 100, .range_text = "-100 <= v <= 100",
     .is_signed = true, .initial_text = "", .file_label = "   v = ", .box = {58, 50}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1000, .range_text = "0 <= Re(z) <= 1000",
     .initial_text = "", .file_label = "   Re(z) = ", .box = {58, 80}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Im(z) = ", .box = {215, 80}},
};

// Either part of z can be the tabulated variable, with v printed in the preamble. The result's
// real and imaginary parts go to the RE_Z and IM_Z columns.
const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 0, .hi = 1000, .column_re = RE_Z, .column_im = IM_Z, .preamble = {V, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {V, -1}},
};

// The default table range runs from "0" to "10" for either variable.
const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "0",
    .default_max_text = "10",
};

void evaluate(const double* values, int choice)
{
    // Choice 1 means the second kind, Hv(2;z); every other choice evaluates Hv(1;z). The text
    // arrays of the definition put the (2) strings at index 1 to match.
    evaluate_hankel(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

// The choice changes the superscript "(1)" / "(2)" of the heading and of the
// two result labels, so the heading line and both label spots are repainted.
const Rect choice_repaint[] = {{10, 5, 410, 45}, {11, 110, 53, 130}, {168, 110, 210, 130}};

}  // namespace

// result_left_x 58 and result_right_x 215 repeat the input boxes' x values. busy_rect begins at x
// 215 on the v row, y 50 to 70.
extern const CalcDefinition calx03_definition = {
    .exe_name = "CALX03.EXE",
    .short_name = "hankel",
    .title = {"Complex Hankel Function", "複素ハンケル関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Hv(2)(z) function", "Hv(2)(z) 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX HANKEL FUNCTION Hv(1;z)", "複素ハンケル関数 Hv(1;z)"},
               {"COMPLEX HANKEL FUNCTION Hv(2;z)", "複素ハンケル関数 Hv(2;z)"}},
    .result_lines = {{"   Re(Hv(1;z)) = ", "   Im(Hv(1;z)) = "},
                     {"   Re(Hv(2;z)) = ", "   Im(Hv(2;z)) = "}},
    .result_heads = {{" Re(Hv(1;z))", " Im(Hv(1;z))"}, {" Re(Hv(2;z))", " Im(Hv(2;z))"}},
    .layout = {.client_height = 204, .result_y = 110, .result_left_x = 58, .result_right_x = 215,
               .button_column_y = 50, .button_spacing = 30, .calculation = {302, 140},
               .choice_box = {15, 142}, .tabulation = {302, 170}},
    .busy_rect = {215, 50, 315, 70},
    .esc_line_origin = {15, 168},
    .topmost_during_calculation = true,
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
