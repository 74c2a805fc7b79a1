// calx01: the complex beta function B(p,q) and the incomplete beta function
// B(x,p,q) for a real 0 <= x <= 1, with 0 < Re p, Re q <= 500 and
// -200 <= Im p, Im q <= 200.
#include <iterator>

#include "beta.h"
#include "shell/calc_definition.h"

namespace {

enum { X, RE_P, IM_P, RE_Q, IM_Q };

const InputDescription inputs[] = {
    {.label = "x:", .name = "x", .low = 0, .high = 1, .range_text = "0 <= x <= 1",
     .initial_text = "1", .dependent = true, .disabled_text = "1", .disabled_value = 1.0,
     .file_label = "   x = ", .box = {55, 80}},
    {.label = "Re(p):", .name = "Re(p)", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < Re(p) <= 500", .initial_text = "", .file_label = "   Re(p) = ",
     .box = {55, 110}},
    {.label = "Im(p):", .name = "Im(p)", .low = -200, .high = 200,
     .range_text = "-200 <= Im(p) <= 200", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(p) = ", .box = {212, 110}},
    {.label = "Re(q):", .name = "Re(q)", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < Re(q) <= 500", .initial_text = "", .file_label = "   Re(q) = ",
     .box = {55, 140}},
    {.label = "Im(q):", .name = "Im(q)", .low = -200, .high = 200,
     .range_text = "-200 <= Im(q) <= 200", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(q) = ", .box = {212, 140}},
};

// A part of p varies: the table lists x (incomplete function only) and q
// above it; a part of q varies: x and p.
const TabulationVariable variables[] = {
    {.input = RE_P, .lo = 1e-10, .hi = 500, .column_re = RE_P, .column_im = IM_P,
     .preamble = {X, RE_Q, IM_Q, -1}},
    {.input = IM_P, .lo = -200, .hi = 200, .snap_to_zero = true, .column_re = RE_P,
     .column_im = IM_P, .preamble = {X, RE_Q, IM_Q, -1}},
    {.input = RE_Q, .lo = 1e-10, .hi = 500, .column_re = RE_Q, .column_im = IM_Q,
     .preamble = {X, RE_P, IM_P, -1}},
    {.input = IM_Q, .lo = -200, .hi = 200, .snap_to_zero = true, .column_re = RE_Q,
     .column_im = IM_Q, .preamble = {X, RE_P, IM_P, -1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "1",
    .default_max_text = "11",
};

// With the complete function chosen the x box is disabled and gives x = 1,
// so B(1,p,q) = B(p,q) is computed as the complete function.
void evaluate(const double* values, int)
{
    evaluate_beta(values[X], values[RE_P], values[IM_P], values[RE_Q], values[IM_Q]);
}

// Erased and repainted when the choice changes.
const Rect choice_repaint[] = {{96, 3, 103, 15}};

}  // namespace

extern const CalcDefinition calx01_definition = {
    .exe_name = "CALX01.EXE",
    .short_name = "beta",
    .title = {"Complex Beta Function", "複素ベータ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Incomplete beta function", "不完全ベータ関数"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"COMPLEX BETA FUNCTION B(p,q)", "複素ベータ関数 B(p,q)"},
               {"INCOMPLETE COMPLEX BETA FUNCTION B(x,p,q)", "不完全複素ベータ関数 B(x,p,q)"}},
    .result_lines = {{"   Re(B(p,q)) = ", "   Im(B(p,q)) = "},
                     {"   Re(B(x,p,q)) = ", "   Im(B(x,p,q)) = "}},
    .result_heads = {{" Re(B(p,q))", " Im(B(p,q))"}, {" Re(B(x,p,q))", " Im(B(x,p,q))"}},
    .layout = {.client_height = 264, .result_y = 170, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 110, .button_spacing = 30, .calculation = {302, 200},
               .choice_box = {15, 202}, .tabulation = {302, 230}},
    .busy_rect = {212, 80, 312, 100},
    .esc_line_origin = {15, 228},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
