// calx12: the Anger function Jv(z) and the Weber function Ev(z) for
// -100 <= v <= 100, 0 <= Re z <= 1000, -100 <= Im z <= 100.
#include <iterator>

#include "anger_weber.h"
#include "shell/calc_definition.h"

namespace {

// Indices into inputs[] and into the values passed to evaluate, so their order must match the
// order of inputs[].
enum { V, RE_Z, IM_Z };

// The ranges bound what evaluate receives; Re(z) starts at 0 because evaluate_anger_weber takes
// only x >= 0, while v and Im(z) may be negative.
const InputDescription inputs[] = {
    {.label = "v:", .name = "v", .low = -100, .high = 100, .range_text = "-100 <= v <= 100",
     .is_signed = true, .initial_text = "", .file_label = "   v = ", .box = {55, 80}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1000, .range_text = "0 <= Re(z) <= 1000",
     .initial_text = "", .file_label = "   Re(z) = ", .box = {55, 110}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Im(z) = ", .box = {212, 110}},
};

// Either part of z may be tabulated over the same limits as its input box, and both sweeps show z
// as its Re(z) and Im(z) columns.
const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 0, .hi = 1000, .column_re = RE_Z, .column_im = IM_Z, .preamble = {V, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {V, -1}},
};

// A tabulation starts from 0 to 10 unless the user changes the limits.
const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "0",
    .default_max_text = "10",
};

void evaluate(const double* values, int choice)
{
    // Choice 1 selects the Weber function; any other choice gives the Anger function, matching
    // index 0 of titles and result_lines.
    evaluate_anger_weber(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

// The choice changes the heading's letter and integrand word and the two
// result labels, so the heading line and both label spots are repainted.
const Rect choice_repaint[] = {{10, 5, 410, 56}, {8, 140, 50, 160}, {165, 140, 207, 160}};

}  // namespace

// Declared extern const so the definition has external linkage; its titles, result_lines and
// result_heads are indexed by the same choice, 0 for Jv and 1 for Ev.
extern const CalcDefinition calx12_definition = {
    .exe_name = "CALX12.EXE",
    .short_name = "anger",
    .title = {"Anger Function and Weber Function", "アェンガー関数とウェーバー関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Weber function", "ウェーバー関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"ANGER FUNCTION Jv(z)", "アェンガー関数 Jv(z)"},
               {"WEBER FUNCTION Ev(z)", "ウェーバー関数 Ev(z)"}},
    .result_lines = {{"   Re(Jv(z)) = ", "   Im(Jv(z)) = "},
                     {"   Re(Ev(z)) = ", "   Im(Ev(z)) = "}},
    .result_heads = {{" Re(Jv(z))", " Im(Jv(z))"}, {" Re(Ev(z))", " Im(Ev(z))"}},
    .layout = {.client_height = 234, .result_y = 140, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 80, .button_spacing = 30, .calculation = {302, 170},
               .choice_box = {15, 172}, .tabulation = {302, 200}},
    .busy_rect = {212, 80, 312, 100},
    .esc_line_origin = {15, 198},
    .topmost_during_calculation = true,
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
