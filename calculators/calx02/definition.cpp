// calx02: the Bessel function Jv(z) and the Neumann function Nv(z) for
// -100 <= v <= 100, 0 <= Re z <= 1000, -100 <= Im z <= 100.
#include <iterator>

#include "bessel_neumann.h"
#include "shell/calc_definition.h"

namespace {

// Indexes the values array that evaluate receives: V = 0, RE_Z = 1, IM_Z = 2, the same order as
// the inputs array, so reordering either one alone would feed the wrong number to the function.
enum { V, RE_Z, IM_Z };

// The bounds match the domain that evaluate_bessel_neumann accepts. Re(z) has no is_signed flag
// because its range starts at 0.
const InputDescription inputs[] = {
    {.label = "v:", .name = "v", .low = -100, .high = 100, .range_text = "-100 <= v <= 100",
     .is_signed = true, .initial_text = "", .file_label = "   v = ", .box = {55, 50}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1000, .range_text = "0 <= Re(z) <= 1000",
     .initial_text = "", .file_label = "   Re(z) = ", .box = {55, 80}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Im(z) = ", .box = {212, 80}},
};

// Either Re(z) or Im(z) can be stepped in a table. Both write the real and imaginary parts into
// the RE_Z and IM_Z columns, and v is listed in the preamble.
const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 0, .hi = 1000, .column_re = RE_Z, .column_im = IM_Z, .preamble = {V, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {V, -1}},
};

// The table range defaults to the texts "0" to "10", which lie inside both variables' ranges.
const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "0",
    .default_max_text = "10",
};

void evaluate(const double* values, int choice)
{
    // Only choice 1 selects Nv(z); any other value gives Jv(z). Index 1 of titles, result_lines
    // and result_heads is the Nv text, so it agrees with this test.
    evaluate_bessel_neumann(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

// The choice changes the function letter of the heading and of the two
// result labels, so the heading line and both label spots are repainted.
const Rect choice_repaint[] = {{10, 5, 410, 45}, {8, 110, 50, 130}, {165, 110, 207, 130}};

}  // namespace

// result_left_x 55 and result_right_x 212 match the x of the Re(z) and Im(z) boxes. Their result_y
// of 110 sits inside the choice_repaint label rectangles.
extern const CalcDefinition calx02_definition = {
    .exe_name = "CALX02.EXE",
    .short_name = "bessel",
    .title = {"Complex Bessel Function", "複素ベッセル関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Nv(z) function", "Nv(z) 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX BESSEL FUNCTION Jv(z)", "複素ベッセル関数 Jv(z)"},
               {"COMPLEX NEUMANN FUNCTION Nv(z)", "複素ノイマン関数 Nv(z)"}},
    .result_lines = {{"   Re(Jv(z)) = ", "   Im(Jv(z)) = "},
                     {"   Re(Nv(z)) = ", "   Im(Nv(z)) = "}},
    .result_heads = {{" Re(Jv(z))", " Im(Jv(z))"}, {" Re(Nv(z))", " Im(Nv(z))"}},
    .layout = {.client_height = 204, .result_y = 110, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 50, .button_spacing = 30, .calculation = {302, 140},
               .choice_box = {15, 142}, .tabulation = {302, 170}},
    .busy_rect = {212, 50, 312, 70},
    .esc_line_origin = {15, 168},
    .topmost_during_calculation = true,
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
