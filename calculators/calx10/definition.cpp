// calx10: the lower incomplete gamma function g(z,p) with a complex upper
// limit, for 0 < p <= 1000, 0 < Re z <= 10000, -10000 <= Im z <= 10000.
#include <iterator>

#include "lower_gamma.h"
#include "shell/calc_definition.h"

namespace {

enum { P, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "p:", .name = "p", .low = 0, .high = 1000, .low_open = true,
     .range_text = "0 < p <= 1000", .initial_text = "", .file_label = "   p = ", .box = {55, 80}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 10000, .low_open = true,
     .range_text = "0 < Re(z) <= 10000", .initial_text = "", .file_label = "   Re(z) = ",
     .box = {55, 110}},
    {.label = "Im(z):", .name = "Im(z)", .low = -10000, .high = 10000,
     .range_text = "-10000 <= Im(z) <= 10000", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 110}},
};

const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 1e-10, .hi = 10000, .column_re = RE_Z, .column_im = IM_Z,
     .preamble = {P, -1}},
    {.input = IM_Z, .lo = -10000, .hi = 10000, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {P, -1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "1",
    .default_max_text = "11",
};

void evaluate(const double* values, int)
{
    evaluate_lower_gamma(values[P], values[RE_Z], values[IM_Z]);
}

}  // namespace

extern const CalcDefinition calx10_definition = {
    .exe_name = "CALX10.EXE",
    .short_name = "lowergamma",
    .title = {"Incomplete Complex Gamma Function", "不完全複素ガンマ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .choice_label = {"", ""},
    .titles = {{"INCOMPLETE COMPLEX GAMMA FUNCTION g(z,p)", "不完全複素ガンマ関数 g(z,p)"}, {"", ""}},
    .result_lines = {{"   Re(g(z,p)) = ", "   Im(g(z,p)) = "}, {"", ""}},
    .result_heads = {{" Re(g(z,p))", " Im(g(z,p))"}, {"", ""}},
    .layout = {.client_height = 208, .result_y = 140, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 80, .button_spacing = 30, .calculation = {302, 170},
               .choice_box = {0, 0}, .tabulation = {195, 170}},
    .busy_rect = {302, 30, 402, 50},
    .esc_line_origin = {10, 168},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
