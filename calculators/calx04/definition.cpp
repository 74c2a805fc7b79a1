// calx04: the complex gamma function G(z) and the incomplete gamma function
// G(p,z) for 0 <= p <= 10000, 0 < Re z <= 1000, -500 <= Im z <= 500.
#include <iterator>

#include "gamma.h"
#include "shell/calc_definition.h"

namespace {

enum { P, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "p:", .name = "p", .low = 0, .high = 10000, .range_text = "0 <= p <= 10000",
     .initial_text = "0", .dependent = true, .disabled_text = "0", .file_label = "   p = ",
     .box = {55, 80}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1000, .low_open = true,
     .range_text = "0 < Re(z) <= 1000", .initial_text = "", .file_label = "   Re(z) = ",
     .box = {55, 110}},
    {.label = "Im(z):", .name = "Im(z)", .low = -500, .high = 500,
     .range_text = "-500 <= Im(z) <= 500", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 110}},
};

const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 1e-10, .hi = 1000, .column_re = RE_Z, .column_im = IM_Z,
     .preamble = {P, -1}},
    {.input = IM_Z, .lo = -500, .hi = 500, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {P, -1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "1",
    .default_max_text = "11",
};

void evaluate(const double* values, int choice)
{
    evaluate_gamma(values[P], values[RE_Z], values[IM_Z], choice == 1);
}

// Erased and repainted when the choice changes.
const Rect choice_repaint[] = {{87, 37, 95, 51}};

}  // namespace

extern const CalcDefinition calx04_definition = {
    .exe_name = "CALX04.EXE",
    .short_name = "gamma",
    .title = {"Complex Gamma Function", "複素ガンマ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Incomplete gamma function", "不完全ガンマ関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX GAMMA FUNCTION G(z)", "複素ガンマ関数 G(z)"},
               {"INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)", "不完全複素ガンマ関数 G(p,z)"}},
    .result_lines = {{"   Re(G(z)) = ", "   Im(G(z)) = "},
                     {"   Re(G(p,z)) = ", "   Im(G(p,z)) = "}},
    .result_heads = {{" Re(G(z))", " Im(G(z))"}, {" Re(G(p,z))", " Im(G(p,z))"}},
    .layout = {.client_height = 234, .result_y = 140, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 80, .button_spacing = 30, .calculation = {302, 170},
               .choice_box = {15, 172}, .tabulation = {302, 200}},
    .busy_rect = {212, 80, 312, 100},
    .esc_line_origin = {15, 198},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
