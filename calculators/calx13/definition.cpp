// calx13: the unnormalised error function Erf(z) and its complement Erfc(z)
// for -100 <= Re z, Im z <= 100.
#include <iterator>

#include "erf.h"
#include "shell/calc_definition.h"

namespace {

enum { RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "Re(z):", .name = "Re(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Re(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Re(z) = ", .box = {55, 80}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 80}},
};

const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {-1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {-1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "0",
    .default_max_text = "10",
};

void evaluate(const double* values, int choice)
{
    evaluate_erf(values[RE_Z], values[IM_Z], choice == 1);
}

// Erased and repainted when the choice changes.
const Rect choice_repaint[] = {{14, 19, 60, 42}, {85, 6, 99, 15}, {83, 39, 93, 52},
    {1, 109, 51, 131}, {158, 109, 208, 131}};

}  // namespace

extern const CalcDefinition calx13_definition = {
    .exe_name = "CALX13.EXE",
    .short_name = "erf",
    .title = {"Complex Error Function", "複素誤差関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Erf(z) function", "Erfc(z) 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX ERROR FUNCTION Erf(z)", "複素誤差関数 Erf(z)"},
               {"COMPLEX ERROR FUNCTION Erfc(z)", "複素誤差関数 Erfc(z)"}},
    .result_lines = {{"   Re(Erf(z)) = ", "   Im(Erf(z)) = "},
                     {"   Re(Erfc(z)) = ", "   Im(Erfc(z)) = "}},
    .result_heads = {{" Re(Erf(z))", " Im(Erf(z))"}, {" Re(Erfc(z))", " Im(Erfc(z))"}},
    .layout = {.client_height = 204, .result_y = 110, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 50, .button_spacing = 30, .calculation = {302, 140},
               .choice_box = {10, 142}, .tabulation = {302, 170}},
    .busy_rect = {302, 20, 402, 40},
    .esc_line_origin = {15, 168},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
