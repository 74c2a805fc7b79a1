// calx14: the exponential integrals Ei(-z) and Ei_bar(z) (the principal
// value) for 0 < Re z <= 1000, -500 <= Im z <= 500.
#include <iterator>

#include "expint.h"
#include "shell/calc_definition.h"

namespace {

enum { RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1000, .low_open = true,
     .range_text = "0 < Re(z) <= 1000", .initial_text = "", .file_label = "   Re(z) = ",
     .box = {55, 88}},
    {.label = "Im(z):", .name = "Im(z)", .low = -500, .high = 500,
     .range_text = "-500 <= Im(z) <= 500", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 88}},
};

const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 1e-10, .hi = 1000, .column_re = RE_Z, .column_im = IM_Z,
     .preamble = {-1}},
    {.input = IM_Z, .lo = -500, .hi = 500, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {-1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "1",
    .default_max_text = "11", .enlarged_dialog = true,
};

void evaluate(const double* values, int choice)
{
    evaluate_expint(values[RE_Z], values[IM_Z], choice == 1);
}

// Erased and repainted when the choice changes.
const Rect choice_repaint[] = {{7, 117, 51, 139}, {164, 117, 208, 139}};

}  // namespace

extern const CalcDefinition calx14_definition = {
    .exe_name = "CALX14.EXE",
    .short_name = "expint",
    .title = {"Complex Exponential Integrals", "複素指数積分"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Ei(z) function", "Ei(z) 関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX EXPONENTIAL INTEGRAL Ei(-z)", "複素指数積分 Ei(-z)"},
               {"COMPLEX EXPONENTIAL INTEGRAL Ei_bar(z)", "複素指数積分 Ei_bar(z)"}},
    .result_lines = {{"   Re(Ei(-z)) = ", "   Im(Ei(-z)) = "},
                     {"   Re(Ei_bar(z)) = ", "   Im(Ei_bar(z)) = "}},
    .result_heads = {{" Re(Ei(-z))", " Im(Ei(-z))"}, {" Re(Ei_bar(z))", " Im(Ei_bar(z))"}},
    .layout = {.client_height = 212, .result_y = 118, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 58, .button_spacing = 30, .calculation = {302, 148},
               .choice_box = {15, 150}, .tabulation = {302, 178}},
    .busy_rect = {187, 148, 287, 168},
    .esc_line_origin = {15, 176},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
