// calx06: the Hurwitz zeta function Z(z,a) and its derivative dZ(z,a)/dz
// for 0 <= Re z <= 100, -100 <= Im z <= 100, 0 < a <= 10.
#include <iterator>

#include "shell/calc_definition.h"
#include "zeta.h"

namespace {

enum { A, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "a:", .name = "a", .low = 0, .high = 10, .low_open = true,
     .range_text = "0 < a <= 10", .initial_text = "", .file_label = "   a = ", .box = {55, 85}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 100, .range_text = "0 <= Re(z) <= 100",
     .initial_text = "", .file_label = "   Re(z) = ", .box = {55, 112}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 112}},
};

const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 0, .hi = 100, .column_re = RE_Z, .column_im = IM_Z, .preamble = {A, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {A, -1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "2",
    .default_max_text = "12",
};

void evaluate(const double* values, int choice)
{
    evaluate_zeta(values[A], values[RE_Z], values[IM_Z], choice == 1);
}

// Erased and repainted when the choice changes.
const Rect choice_repaint[] = {{9, 138, 51, 160}, {166, 138, 208, 160}};

}  // namespace

extern const CalcDefinition calx06_definition = {
    .exe_name = "CALX06.EXE",
    .short_name = "zeta",
    .title = {"Hurwitz Complex Zeta Function", "フルウィッツの複素ツェータ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"dZ(z,a)/dz function", "dZ(z,a)/dz 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"HURWITZ COMPLEX ZETA FUNCTION Z(z,a)", "フルウィッツの複素ツェータ関数 Z(z,a)"},
               {"DIFFERENTIATED HURWITZ COMPLEX ZETA FUNCTION dZ(z,a)/dz", "微分フルウィッツの複素ツェータ関数 dZ(z,a)/dz"}},
    .result_lines = {{"   Re(Z(z,a)) = ", "   Im(Z(z,a)) = "},
                     {"   Re(dZ(z,a)/dz) = ", "   Im(dZ(z,a)/dz) = "}},
    .result_heads = {{" Re(Z(z,a))", " Im(Z(z,a))"}, {" Re(dZ(z,a)/dz)", " Im(dZ(z,a)/dz)"}},
    .layout = {.client_height = 226, .result_y = 139, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 85, .button_spacing = 27, .calculation = {302, 166},
               .choice_box = {15, 168}, .tabulation = {302, 193}},
    .busy_rect = {212, 85, 312, 105},
    .esc_line_origin = {15, 191},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
