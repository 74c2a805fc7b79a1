// calx05: the modified Bessel functions Iv(z) and Kv(z) for
// -100 <= v <= 100, 0 <= Re z <= 100, -100 <= Im z <= 100.
#include <iterator>

#include "modified_bessel.h"
#include "shell/calc_definition.h"

namespace {

// Indices into values and into the inputs table; they must follow the entries' order.
enum { V, RE_Z, IM_Z };

// Only v and Im(z) are marked signed, since Re(z) cannot go below 0. Every box starts empty.
const InputDescription inputs[] = {
    {.label = "v:", .name = "v", .low = -100, .high = 100, .range_text = "-100 <= v <= 100",
     .is_signed = true, .initial_text = "", .file_label = "   v = ", .box = {55, 50}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 100, .range_text = "0 <= Re(z) <= 100",
     .initial_text = "", .file_label = "   Re(z) = ", .box = {55, 80}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Im(z) = ", .box = {212, 80}},
};

// Both sweeps hold v fixed in their preamble. Only the Im(z) sweep snaps to zero, across a range
// that runs from -100 to 100.
const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 0, .hi = 100, .column_re = RE_Z, .column_im = IM_Z, .preamble = {V, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {V, -1}},
};

// The count is taken from the array by std::size, so adding a variable needs no edit here. Sweeps
// default to 0 through 10.
const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "0",
    .default_max_text = "10",
};

void evaluate(const double* values, int choice)
{
    // Choice 1 is the ticked "Kv(z) function" box and selects Kv. Otherwise Iv is evaluated.
    evaluate_modified_bessel(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

// The choice changes the function letter of the heading and of the two
// result labels, so the heading line and both label spots are repainted.
const Rect choice_repaint[] = {{10, 5, 410, 45}, {8, 110, 50, 130}, {165, 110, 207, 130}};

}  // namespace

// The titles, result lines and result heads hold Iv at index 0 and Kv at index 1, matching the
// choice value passed to evaluate. The three choice_repaint rectangles cover the heading and both
// result labels, which name the chosen function.
extern const CalcDefinition calx05_definition = {
    .exe_name = "CALX05.EXE",
    .short_name = "modbessel",
    .title = {"Complex Modified Bessel Function", "複素変形ベッセル関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Kv(z) function", "Kv(z) 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX MODIFIED BESSEL FUNCTION Iv(z)", "複素変形ベッセル関数 Iv(z)"},
               {"COMPLEX MODIFIED BESSEL FUNCTION Kv(z)", "複素変形ベッセル関数 Kv(z)"}},
    .result_lines = {{"   Re(Iv(z)) = ", "   Im(Iv(z)) = "},
                     {"   Re(Kv(z)) = ", "   Im(Kv(z)) = "}},
    .result_heads = {{" Re(Iv(z))", " Im(Iv(z))"}, {" Re(Kv(z))", " Im(Kv(z))"}},
    .layout = {.client_height = 204, .result_y = 110, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 50, .button_spacing = 30, .calculation = {302, 140},
               .choice_box = {15, 142}, .tabulation = {302, 170}},
    .busy_rect = {212, 50, 312, 70},
    .esc_line_origin = {15, 168},
    .topmost_during_calculation = true,
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
