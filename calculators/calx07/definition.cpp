// calx07: the Struve function Hv(z) and the modified Struve function Lv(z)
// for 0 <= v <= 100, -100 <= Re z <= 100, -100 <= Im z <= 100.
#include <iterator>

#include "shell/calc_definition.h"
#include "struve.h"

namespace {

// The enumerators index both the rows of inputs and the values passed to evaluate, so they have to
// follow the row order v, Re(z), Im(z).
enum { V, RE_Z, IM_Z };

// Fields left out of each designated initializer take their defaults. Only Re(z) and Im(z) set
// is_signed, because v runs from 0 to 100.
const InputDescription inputs[] = {
    {.label = "v:", .name = "v", .low = 0, .high = 100, .range_text = "0 <= v <= 100",
     .initial_text = "", .file_label = "   v = ", .box = {55, 115}},
    {.label = "Re(z):", .name = "Re(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Re(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Re(z) = ", .box = {55, 145}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Im(z) = ", .box = {212, 145}},
};

// Both sweeps span -100 to 100 and set snap_to_zero. Either one writes to the Re(z) and Im(z)
// columns, with v in the preamble.
const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {V, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {V, -1}},
};

// variable_count comes from std::size, so it stays in step with variables. The default range of a
// sweep is "0" to "10".
const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "0",
    .default_max_text = "10",
};

void evaluate(const double* values, int choice)
{
    // Choice 1 (the checked Lv(z) box) selects the modified function. Any other choice evaluates
    // Hv(z).
    evaluate_struve(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

// The choice changes the whole formula heading (the Hv integral or the Lv
// relation) and the two result labels, so the heading and both label spots
// are repainted.
const Rect choice_repaint[] = {{0, 0, 420, 110}, {8, 175, 50, 195}, {165, 175, 207, 195}};

}  // namespace

// The two label spots in choice_repaint lie just left of the result boxes at x 55 and 212 on
// result_y 175, so moving the results also means moving those rectangles.
extern const CalcDefinition calx07_definition = {
    .exe_name = "CALX07.EXE",
    .short_name = "struve",
    .title = {"Struve Function", "ストルーヴェ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Lv(z) function", "Lv(z) 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"STRUVE FUNCTION Hv(z)", "ストルーヴェ関数 Hv(z)"},
               {"STRUVE FUNCTION Lv(z)", "ストルーヴェ関数 Lv(z)"}},
    .result_lines = {{"   Re(Hv(z)) = ", "   Im(Hv(z)) = "},
                     {"   Re(Lv(z)) = ", "   Im(Lv(z)) = "}},
    .result_heads = {{" Re(Hv(z))", " Im(Hv(z))"}, {" Re(Lv(z))", " Im(Lv(z))"}},
    .layout = {.client_height = 269, .result_y = 175, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 115, .button_spacing = 30, .calculation = {302, 205},
               .choice_box = {15, 207}, .tabulation = {302, 235}},
    .busy_rect = {212, 115, 312, 135},
    .esc_line_origin = {15, 233},
    .topmost_during_calculation = true,
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
